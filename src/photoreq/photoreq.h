#pragma once
// The photograph requirements report ZEMB07.

#include "common/common.h"

namespace zembra::zemb07 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb07
