#pragma once
// The screen set-up program ZEMB01 and the screen catalogue.

#include "common/common.h"

namespace zembra::zemb01 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb01
