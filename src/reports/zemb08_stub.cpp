// Stand-in until the program is built: the trampoline shows that it is missing.
#include "reports/reports.h"

namespace zembra::zemb08 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB08, machine); }
}  // namespace zembra::zemb08
