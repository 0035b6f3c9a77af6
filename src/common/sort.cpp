#include "common/sort.h"

#include <utility>

namespace zembra {

std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts) {
  // Positions 1 to n hold the order; position 0 is not used, so that the steps read as
  // they are prescribed, over 1-based positions.
  const int n = static_cast<int>(texts.size());
  std::vector<int> order(texts.size() + 1);
  for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i)] = i - 1;
  const auto greater = [&](int i, int j) {
    return texts[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] >
           texts[static_cast<std::size_t>(order[static_cast<std::size_t>(j)])];
  };
  const auto swap = [&](int i, int j) {
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  };
  int g = n;
  while (g > 1) {
    g = (g + 1) / 2;  // half, a half rounding up
    for (int i = 1; i + g <= n; ++i) {
      const int j = i + g;
      if (!greater(i, j)) continue;
      swap(i, j);
      for (int k = i; k - g >= 1 && greater(k - g, k); k -= g) swap(k - g, k);
    }
  }
  order.erase(order.begin());
  return order;
}

std::vector<int> report_sort_order(const std::vector<std::string>& texts) {
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return report_sort_order_of_views(views);
}

}  // namespace zembra
