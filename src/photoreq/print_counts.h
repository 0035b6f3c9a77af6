#pragma once
// Print counts for the colour lab invoices (screens 39, 40) and the net profit summaries
// (37, 38): first and duplicate prints per size, written to the work file for ZEMB05.

#include <array>
#include <cstdint>
#include <vector>

#include "common/common.h"
#include "photoreq/requirements.h"

namespace zembra::zemb07 {

// first[c][s] and duplicate[c][s] for categories c = 0 (F), 1 (D), 2 (P) and sizes s = 1 to
// 15 (index 0 unused). The invoices use category 0 only.
struct PrintCounts {
  std::array<std::array<long, kMaxSizes + 1>, 3> first{};
  std::array<std::array<long, kMaxSizes + 1>, 3> duplicate{};
};

PrintCounts count_prints(int screen, const std::vector<SummaryLine>& lines);

// Records of 6 bytes (invoices, 1 to 15) or 9 bytes (net profit, 1 to 30) over the work
// file as it stands; every count is 2 bytes, low byte first, and a blank.
void write_print_counts(RecordFile& work, int screen, const PrintCounts& counts);

}  // namespace zembra::zemb07
