// Stand-in until the program is built: the trampoline shows that it is missing.
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB07, machine); }
}  // namespace zembra::zemb07
