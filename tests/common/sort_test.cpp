// The report sort's keys: packed texts must order as the texts do, ties and all.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/sort_views.h"

namespace zembra {
namespace {

// The gap sort's steps on the texts themselves, compared by character code.
std::vector<int> sorted_by_texts(const std::vector<std::string>& texts) {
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
  for (int g = n; g > 1;) {
    g = (g + 1) / 2;
    for (int i = 1; i + g <= n; ++i) {
      if (!greater(i, i + g)) continue;
      swap(i, i + g);
      for (int k = i; k - g >= 1 && greater(k - g, k); k -= g) swap(k - g, k);
    }
  }
  order.erase(order.begin());
  return order;
}

// Texts for either key width and too long for a key; equal texts, texts that begin
// others, and the bytes at the ends of the code (0 and 255).
TEST(ReportSort, PackedKeysOrderAsTheTexts) {
  std::mt19937 random(6);
  const char alphabet[] = {'A', 'B', ' ', '.', '0', '1', '\0', '\x7f', '\xff'};
  for (int round = 0; round < 300; ++round) {
    const std::size_t longest = 1 + random() % 40;
    std::vector<std::string> texts(random() % 200);
    for (std::string& t : texts) {
      t.resize(random() % (longest + 1));
      for (char& c : t) c = alphabet[random() % sizeof alphabet];
      if (random() % 4 == 0 && !texts.empty()) t = texts[random() % texts.size()];
    }
    const std::vector<std::string_view> views(texts.begin(), texts.end());
    ASSERT_EQ(report_sort_order_of_views(views), sorted_by_texts(texts)) << round;
  }
}

}  // namespace
}  // namespace zembra
