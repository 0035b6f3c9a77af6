#include "common/sort_views.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace zembra {

namespace {

// Step for step the loop of report_sort_order over 1-based positions: greater(i, j) says
// the text at position i is greater than the one at j, swap(i, j) swaps them.
template <class Greater, class Swap>
void gap_sort(int n, Greater greater, Swap swap) {
  int g = n;
  while (g > 1) {
    g = (g + 1) / 2;  // half, a half rounding up
    for (int i = 1; i + g <= n; ++i) {
      const int j = i + g;
      if (!greater(i, j)) continue;
      swap(i, j);
      int k = i;
      for (;;) {
        const int k2 = k;
        k -= g;
        if (k < 1 || !greater(k, k2)) break;
        swap(k, k2);
      }
    }
  }
}

// Positions 1 to n hold what a caller sorts; what stands at position 0 is not used.
std::vector<int> identity_order(std::size_t n) {
  std::vector<int> order(n + 1);
  for (std::size_t i = 1; i <= n; ++i) order[i] = static_cast<int>(i - 1);
  return order;
}

// A short text as big-endian words, zero-filled, its length in the last byte: comparing
// the words in turn orders texts as comparing them by character code does (a text that
// begins a longer one, even one going on with zero bytes, comes first, by its length).
template <std::size_t Words>
struct Packed {
  static constexpr std::size_t kMaxLength = 8 * Words - 1;
  std::array<std::uint64_t, Words> words{};

  // The bytes copied at once into a zeroed block, the length in its last byte, the block
  // read back as big-endian words.
  explicit Packed(std::string_view text) {
    std::array<unsigned char, 8 * Words> bytes{};
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    bytes[8 * Words - 1] = static_cast<unsigned char>(text.size());
    for (std::size_t w = 0; w < Words; ++w) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes.data() + 8 * w, 8);
      if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
      words[w] = word;
    }
  }
  bool operator>(const Packed& other) const {
    for (std::size_t w = 0; w < Words; ++w) {
      if (words[w] != other.words[w]) return words[w] > other.words[w];
    }
    return false;
  }
};

// The keys move with the positions, so that a comparison reads them in place.
template <std::size_t Words>
std::vector<int> packed_sort_order(const std::vector<std::string_view>& texts) {
  std::vector<int> order = identity_order(texts.size());
  std::vector<Packed<Words>> keys;
  keys.reserve(texts.size() + 1);
  keys.emplace_back(std::string_view());
  for (const std::string_view t : texts) keys.emplace_back(t);
  const auto at = [](auto& v, int i) -> auto& {
    return v[static_cast<std::size_t>(i)];
  };
  gap_sort(
      static_cast<int>(texts.size()), [&](int i, int j) { return at(keys, i) > at(keys, j); },
      [&](int i, int j) {
        std::swap(at(keys, i), at(keys, j));
        std::swap(at(order, i), at(order, j));
      });
  order.erase(order.begin());
  return order;
}

}  // namespace

std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts) {
  std::size_t longest = 0;
  for (const std::string_view t : texts) longest = std::max(longest, t.size());
  if (longest <= Packed<2>::kMaxLength) return packed_sort_order<2>(texts);
  if (longest <= Packed<4>::kMaxLength) return packed_sort_order<4>(texts);
  std::vector<int> order = identity_order(texts.size());
  const auto text = [&](int i) {
    return texts[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
  };
  gap_sort(
      static_cast<int>(texts.size()), [&](int i, int j) { return text(i) > text(j); },
      [&](int i, int j) {
        std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
      });
  order.erase(order.begin());
  return order;
}

SortTexts::SortTexts(std::size_t count, std::size_t bytes_each) {
  block_.reserve(count * bytes_each);
  starts_.reserve(count);
}

std::vector<std::string_view> SortTexts::views() const {
  std::vector<std::string_view> out;
  out.reserve(starts_.size());
  const std::string_view all(block_.data(), block_.size());
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : all.size();
    out.push_back(all.substr(starts_[i], end - starts_[i]));
  }
  return out;
}

}  // namespace zembra
