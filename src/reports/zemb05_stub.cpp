// Stand-in until the program is built: the trampoline shows that it is missing.
#include "reports/reports.h"

namespace zembra::zemb05 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB05, machine); }
}  // namespace zembra::zemb05
