// Stand-in until the program is built: the trampoline shows that it is missing.
#include "photosummary/photosummary.h"

namespace zembra::zemb06 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB06, machine); }
}  // namespace zembra::zemb06
