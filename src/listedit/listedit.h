#pragma once
// The column editor ZEMB03.

#include "common/common.h"

namespace zembra::zemb03 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb03
