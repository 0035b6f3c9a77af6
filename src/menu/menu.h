#pragma once
// The menu program ZEMB02: menus, disc label, help pages, printout queue.

#include "common/common.h"

namespace zembra::zemb02 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb02
