#include "common/sort.h"

#include <cstdint>
#include <cstring>

namespace zembra {

namespace {

// A text's first 15 bytes and its length (16 for any longer text) as two big-endian words,
// zero-filled. Where two keys differ, they order as their texts do: at the first of the 15
// bytes that differs, a text that has ended there has a zero and the other a byte above
// it; where the bytes are equal and the lengths differ, the shorter text is a start of the
// longer one. Equal keys are equal texts, unless both are longer than 15 bytes: those are
// compared whole.
struct Key {
  static constexpr std::size_t kBytes = 15;
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  explicit Key(std::string_view text) {
    unsigned char bytes[kBytes + 1] = {};
    const std::size_t n = text.size() < kBytes ? text.size() : kBytes;
    if (n > 0) std::memcpy(bytes, text.data(), n);
    bytes[kBytes] = static_cast<unsigned char>(text.size() <= kBytes ? text.size() : kBytes + 1);
    for (std::size_t i = 0; i < 8; ++i) high = high << 8 | bytes[i];
    for (std::size_t i = 8; i <= kBytes; ++i) low = low << 8 | bytes[i];
  }
  bool long_text() const { return (low & 0xFF) > kBytes; }
};

}  // namespace

std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts) {
  // A text's position and key, moved together.
  struct Entry {
    Key key;
    int position;
  };
  const auto greater = [&](const Entry& a, const Entry& b) {
    if (a.key.high != b.key.high) return a.key.high > b.key.high;
    if (a.key.low != b.key.low) return a.key.low > b.key.low;
    return a.key.long_text() && texts[static_cast<std::size_t>(a.position)] >
                                    texts[static_cast<std::size_t>(b.position)];
  };
  const std::size_t n = texts.size();
  std::vector<Entry> entries;
  entries.reserve(n);
  for (std::size_t i = 0; i < n; ++i) entries.push_back({Key(texts[i]), static_cast<int>(i)});
  // The steps: the gap halved, a half rounding up, down to 1; at each gap every entry from
  // the gap on is swapped back past the greater ones a gap before it. Carried back in one
  // move, the entry meets the same entries in the same comparisons as swapped step by step.
  std::size_t g = n;
  while (g > 1) {
    g = (g + 1) / 2;
    for (std::size_t j = g; j < n; ++j) {
      if (!greater(entries[j - g], entries[j])) continue;
      const Entry moving = entries[j];
      std::size_t k = j;
      do {
        entries[k] = entries[k - g];
        k -= g;
      } while (k >= g && greater(entries[k - g], moving));
      entries[k] = moving;
    }
  }
  std::vector<int> order;
  order.reserve(n);
  for (const Entry& e : entries) order.push_back(e.position);
  return order;
}

std::vector<int> report_sort_order(const std::vector<std::string>& texts) {
  const std::vector<std::string_view> views(texts.begin(), texts.end());
  return report_sort_order_of_views(views);
}

}  // namespace zembra
