// Stand-in until the program is built: the trampoline shows that it is missing.
#include "menu/menu.h"

namespace zembra::zemb02 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB02, machine); }
}  // namespace zembra::zemb02
