/*
 * Reads text out of the cell array and blanks or shifts its cells; the cursor fields are left
 * alone throughout.
 */
#include "common/screen.h"

#include <algorithm>

namespace zembra {

std::string Screen::row_text(int row) const {
  return text(row, 1, kColumns);
}

std::string Screen::text(int row, int column, int length) const {
  std::string out;
  // Stops at column 80: column 78 with length 10 gives end 81, so three characters. The sum is
  // made in long so a large length cannot overflow.
  const long end = std::min(static_cast<long>(column) + length, static_cast<long>(kColumns) + 1);
  if (end <= column) return out;
  out.resize(static_cast<std::size_t>(end - column));
  const Cell* cell = &at(row, column);
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = cell[k].ch;
  return out;
}

void Screen::fill(std::uint8_t fg, std::uint8_t bg) {
  std::fill(cells_.begin(), cells_.end(), Cell{' ', fg, bg});
}

void Screen::scroll_up(std::uint8_t fg, std::uint8_t bg) {
  // Copying forwards is right for this overlap, as the destination lies before the source.
  std::copy(cells_.begin() + kColumns, cells_.end(), cells_.begin());
  std::fill(cells_.end() - kColumns, cells_.end(), Cell{' ', fg, bg});
}

}  // namespace zembra
