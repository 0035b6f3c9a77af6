#include "common/sort.h"

#include <cstdint>
#include <cstring>
#include <utility>

namespace zembra {

namespace {

// A text's first 8 bytes as one big-endian word, zero-filled. Where two texts' words
// differ, they differ as the texts do: at the first byte that differs, a text that has
// ended there has a zero, and the other a byte above it or the words would not differ.
// Where the words are equal the texts are compared whole.
std::uint64_t first_word(std::string_view text) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, text.data(), text.size() < 8 ? text.size() : 8);
  std::uint64_t word = 0;
  for (const unsigned char b : bytes) word = word << 8 | b;
  return word;
}

}  // namespace

std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts) {
  // Positions 1 to n hold the order; position 0 is not used, so that the steps read as
  // they are prescribed, over 1-based positions.
  const int n = static_cast<int>(texts.size());
  std::vector<int> order(texts.size() + 1);
  for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i)] = i - 1;
  std::vector<std::uint64_t> words;
  words.reserve(texts.size());
  for (const std::string_view t : texts) words.push_back(first_word(t));
  const auto greater = [&](int i, int j) {
    const auto a = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    const auto b = static_cast<std::size_t>(order[static_cast<std::size_t>(j)]);
    if (words[a] != words[b]) return words[a] > words[b];
    return texts[a] > texts[b];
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
