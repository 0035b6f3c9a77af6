// Stand-in until the program is built: the trampoline shows that it is missing.
#include "formedit/formedit.h"

namespace zembra::zemb04 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB04, machine); }
}  // namespace zembra::zemb04
