// Stand-in until the program is built: the trampoline shows that it is missing.
#include "listedit/listedit.h"

namespace zembra::zemb03 {
ProgramName run(HandOverBlock&, Machine& machine) { return program_missing(ProgramName::ZEMB03, machine); }
}  // namespace zembra::zemb03
