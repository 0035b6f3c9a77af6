#pragma once
// The menu program ZEMB02: menus, disc label, help pages, printout queue.

#include <cstdint>
#include <span>
#include <string_view>

#include "common/common.h"

namespace zembra::zemb02 {
ProgramName run(HandOverBlock& block, Machine& machine);

// The reports of the multiple summary printout queue, items 2 to 15 in menu order: what
// a batch run without the menu starts each item with.
struct QueueReport {
  std::string_view label;
  std::int16_t screen;
  ProgramName program;
};
inline constexpr int kFirstQueueItem = 2;
std::span<const QueueReport> queue_reports();
// Item i of a set of queue items (queue_pending, queue_batch) is 2 to the power (15 - i).
int queue_bit(int item);
}  // namespace zembra::zemb02
