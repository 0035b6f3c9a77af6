#pragma once
// What the shared code offers every program. Two rules hold across it:
//  - Failures the operator may meet (a refused save, a print job that did not go out) come
//    back as a [[nodiscard]] Status or Result (result.h): the text to show, and the system's
//    error number when there is one. Exceptions only end a session.
//  - The cursor is moved through cursor.h, the one place that knows each machine's control
//    bytes and how its screens lie (a picture one row lower on the KAYPRO).

#include "common/clock.h"
#include "common/console.h"
#include "common/disc.h"
#include "common/file_names.h"
#include "common/form_files.h"
#include "common/handover.h"
#include "common/header_file.h"
#include "common/keys.h"
#include "common/line_input.h"
#include "common/list_files.h"
#include "common/machine.h"
#include "common/page_header.h"
#include "common/printer.h"
#include "common/program.h"
#include "common/record_file.h"
#include "common/records.h"
#include "common/result.h"
#include "common/screen.h"
#include "common/sort.h"
#include "common/text.h"
