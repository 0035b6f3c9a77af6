#pragma once
// The tutorial ZEMB00.

#include "common/common.h"

namespace zembra::zemb00 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb00
