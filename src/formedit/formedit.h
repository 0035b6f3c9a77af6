#pragma once
// The form editor ZEMB04.

#include "common/common.h"

namespace zembra::zemb04 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb04
