// Stand-in until the program is built: the trampoline shows that it is missing.
#include "reports/reports.h"

namespace zembra::zemb09 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB09, machine); }
}  // namespace zembra::zemb09
