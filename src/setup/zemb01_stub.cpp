// Stand-in until the program is built: the trampoline shows that it is missing.
#include "setup/setup.h"

namespace zembra::zemb01 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB01, machine); }
}  // namespace zembra::zemb01
