// Stand-in until the program is built: the trampoline shows that it is missing.
#include "tutorial/tutorial.h"

namespace zembra::zemb00 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB00, machine); }
}  // namespace zembra::zemb00
