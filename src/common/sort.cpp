#include "common/sort.h"

#include <string_view>

#include "common/sort_views.h"

namespace zembra {

// One sort loop for the whole system: the view sort gives the same order.
std::vector<int> report_sort_order(const std::vector<std::string>& texts) {
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return report_sort_order_of_views(views);
}

}  // namespace zembra
