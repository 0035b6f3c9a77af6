// The report sort: the prescribed steps, ties and all.
#include "common/sort.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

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

// Short texts and long ones; equal texts, texts that begin others, and the bytes at the
// ends of the code (0 and 255).
TEST(ReportSort, OrdersAsTheStepsOnTheTexts) {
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

// Orders worked out by hand from the steps: equal texts do not keep their places (the
// first gap's swap carries the second "B" before the first), a text that begins another
// comes first, and the bytes compare unsigned.
TEST(ReportSort, TableOfOrdersByHand) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<int> order;
  };
  const Case cases[] = {
      {{}, {}},
      {{"X"}, {0}},
      {{"B", "B", "A"}, {2, 1, 0}},
      {{"B", "A", "B", "A"}, {1, 3, 0, 2}},
      {{"AB", "A", "A "}, {1, 2, 0}},
      {{"\xff", "\x7f", std::string(1, '\0')}, {2, 1, 0}},
      {{"C", "B", "A", "B", "C"}, {2, 1, 3, 0, 4}},
  };
  for (const Case& c : cases) {
    const std::vector<std::string_view> views(c.texts.begin(), c.texts.end());
    EXPECT_EQ(report_sort_order_of_views(views), c.order) << c.texts.size();
    EXPECT_EQ(report_sort_order(c.texts), c.order) << c.texts.size();
    EXPECT_EQ(sorted_by_texts(c.texts), c.order) << c.texts.size();
  }
}

}  // namespace
}  // namespace zembra
