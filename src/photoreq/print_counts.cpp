#include "photoreq/print_counts.h"

#include <algorithm>
#include <limits>

namespace zembra::zemb07 {

PrintCounts count_prints(int screen, const std::vector<SummaryLine>& lines) {
  PrintCounts counts;
  const bool split = splits_categories(screen);
  for (const SummaryLine& line : lines) {
    // Within one roll/frame line only the first print of a size is a first print.
    std::array<long, kMaxSizes + 1> seen{};
    for (const SizeDetail& d : line.details) {
      int category = 0;
      int size = d.size;
      if (split) {
        if (d.size > 30) {
          category = 2;
          size = d.size - 30;
        } else if (d.size >= 16) {
          category = 1;
          size = d.size - 15;
        }
      }
      if (size < 1 || size > kMaxSizes) continue;
      const auto s = static_cast<std::size_t>(size);
      const auto c = static_cast<std::size_t>(category);
      // One first print of a size a line, however its prints fall into details (two sizes
      // of one name can sort between each other's).
      if (seen[s] == 0) {
        ++counts.first[c][s];
        counts.duplicate[c][s] += d.quantity - 1;
      } else {
        counts.duplicate[c][s] += d.quantity;
      }
      seen[s] += d.quantity;
    }
  }
  return counts;
}

namespace {

// A count as the work file holds it; one too large for 16 bits is held at the limit.
std::string count_field(long count) {
  const long held = std::clamp<long>(count, std::numeric_limits<std::int16_t>::min(),
                                     std::numeric_limits<std::int16_t>::max());
  return int16_bytes(static_cast<std::int16_t>(held)) + " ";
}

}  // namespace

void write_print_counts(RecordFile& work, int screen, const PrintCounts& counts) {
  if (!splits_categories(screen)) {
    for (std::size_t s = 1; s <= kMaxSizes; ++s) {
      work.write(static_cast<int>(s),
                 count_field(counts.first[0][s]) + count_field(counts.duplicate[0][s]));
    }
    return;
  }
  for (std::size_t s = 1; s <= kMaxSizes; ++s) {
    std::string firsts;
    std::string duplicates;
    for (std::size_t c = 0; c < 3; ++c) {
      firsts += count_field(counts.first[c][s]);
      duplicates += count_field(counts.duplicate[c][s]);
    }
    work.write(static_cast<int>(s), firsts);
    work.write(static_cast<int>(s + kMaxSizes), duplicates);
  }
}

}  // namespace zembra::zemb07
