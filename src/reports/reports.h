#pragma once
// The report programs ZEMB05, ZEMB08 and ZEMB09.

#include "common/common.h"

namespace zembra::zemb05 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb05

namespace zembra::zemb08 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb08

namespace zembra::zemb09 {
ProgramName run(HandOverBlock& block, Machine& machine);
}  // namespace zembra::zemb09
