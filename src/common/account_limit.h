#pragma once
// How many accounts a data disc's customer directory takes: the drive rule comes last.

#include "common/cursor.h"
#include "common/handover.h"

namespace zembra {

constexpr int account_limit(int data_drive, int machine_type) {
  if (data_drive == 3) return 10;
  return machine_layout(machine_type).disc_accounts;
}

inline int account_limit(const HandOverBlock& block) {
  return account_limit(block.data_drive, block.machine_type);
}

}  // namespace zembra
