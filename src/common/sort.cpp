#include "common/sort.h"

#include <utility>

namespace zembra {

std::vector<int> report_sort_order(const std::vector<std::string>& texts) {
  const int n = static_cast<int>(texts.size());
  std::vector<int> order(static_cast<std::size_t>(n) + 1);  // 1-based positions
  for (int i = 1; i <= n; ++i) order[i] = i - 1;
  auto text = [&](int position) -> const std::string& { return texts[order[position]]; };
  int g = n;
  while (g > 1) {
    g = (g + 1) / 2;  // half, a half rounding up
    for (int i = 1; i + g <= n; ++i) {
      const int j = i + g;
      if (!(text(i) > text(j))) continue;
      std::swap(order[i], order[j]);
      int k = i;
      for (;;) {
        const int k2 = k;
        k -= g;
        if (k < 1 || !(text(k) > text(k2))) break;
        std::swap(order[k], order[k2]);
      }
    }
  }
  order.erase(order.begin());
  return order;
}

}  // namespace zembra
