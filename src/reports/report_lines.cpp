#include "reports/report_lines.h"

#include <algorithm>

namespace zembra::reports {

namespace {

// The text cut to the field's width and filled with blanks to it, at the field's column.
void put(std::string& line, const Column& column, std::string_view text) {
  const auto at = static_cast<std::size_t>(column.start - 1);
  const auto width = static_cast<std::size_t>(column.width);
  const std::size_t n = std::min(text.size(), width);
  std::copy_n(text.data(), n, line.begin() + static_cast<std::ptrdiff_t>(at));
  std::fill_n(line.begin() + static_cast<std::ptrdiff_t>(at + n), width - n, ' ');
}

template <typename Cells>
std::string line_by(const Mask& mask, const Cells& cells) {
  // The line is as long as its last field; blanks between the fields.
  std::size_t length = 0;
  for (const auto& cell : cells) {
    const Column column = mask.column(cell.first);
    length = std::max(length, static_cast<std::size_t>(column.start - 1 + column.width));
  }
  std::string line(length, ' ');
  for (const auto& [field, text] : cells) put(line, mask.column(field), text);
  const std::size_t end = line.find_last_not_of(' ');
  line.resize(end == std::string::npos ? 0 : end + 1);
  return line;
}

}  // namespace

Mask::Mask(std::string_view mask) {
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < mask.size() && mask[i] != ' ') ++i;
    columns_.push_back({static_cast<int>(start) + 1, static_cast<int>(i - start)});
  }
}

std::string line_of(const Mask& mask, std::initializer_list<CellText> cells) {
  return line_by(mask, cells);
}

std::string line_of(const Mask& mask, const std::vector<Cell>& cells) {
  return line_by(mask, cells);
}

std::string line_of(const std::string& mask, const std::vector<Cell>& cells) {
  return line_by(Mask(mask), cells);
}

std::string money_cell(Cents amount) {
  // "$IIII.II": four places for the whole part and its sign, else asterisks.
  const bool negative = amount < 0;
  Cents magnitude = negative ? -amount : amount;
  if (magnitude >= (negative ? 100000 : 1000000)) return std::string(8, '*');
  std::string text = "$    .00";
  text[7] = static_cast<char>('0' + magnitude % 10);
  text[6] = static_cast<char>('0' + magnitude / 10 % 10);
  magnitude /= 100;
  std::size_t at = 4;
  do {
    text[at--] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  if (negative) text[at] = '-';
  return text;
}

}  // namespace zembra::reports
