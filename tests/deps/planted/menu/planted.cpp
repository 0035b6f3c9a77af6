// A program reaching into another program's folder, and one reaching out by a relative path:
// the dependency check must refuse both.
#include "common/screen.h"
#include "listedit/listedit.h"
#include "../reports/report.h"
