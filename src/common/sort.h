#pragma once
// The report sort: a gap sort over an index permutation, comparing texts by character
// code (a text that begins a longer one sorts first). Equal texts keep whatever order
// these steps give, so every report that sorts gives the same order for the same data.

#include <string>
#include <vector>

namespace zembra {

// Positions (0-based) of texts in ascending order.
std::vector<int> report_sort_order(const std::vector<std::string>& texts);

}  // namespace zembra
