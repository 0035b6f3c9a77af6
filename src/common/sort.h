#pragma once
// The report sort, the one sort of the system: a gap sort over an index permutation,
// comparing texts by character code (a text that begins a longer one sorts first). Equal
// texts keep whatever order these steps give, so every report that sorts gives the same
// order for the same data; no other sort may stand in for it.

#include <string>
#include <string_view>
#include <vector>

namespace zembra {

// Positions (0-based) of texts in ascending order.
std::vector<int> report_sort_order(const std::vector<std::string>& texts);
// The same for texts held as views (a report that keeps its texts in the file's bytes).
std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts);

}  // namespace zembra
