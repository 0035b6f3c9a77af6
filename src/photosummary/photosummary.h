#pragma once
// The separate photograph order summary ZEMB06.

#include "common/common.h"

namespace zembra::zemb06 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb06
