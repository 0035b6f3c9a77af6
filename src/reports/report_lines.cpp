#include "reports/report_lines.h"

#include <algorithm>
#include <cstdint>

#include "reports/account_data.h"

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

namespace {

constexpr std::size_t kMoneyWidth = 8;  // "$IIII.II"

// The amount as a signed decimal: "-1000.00", "0.05".
std::string amount_text(Cents amount) {
  const bool negative = amount < 0;
  // In unsigned arithmetic, so that the most negative amount has a magnitude too.
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string cents = std::to_string(magnitude % 100);
  if (cents.size() < 2) cents.insert(0, 1, '0');
  return (negative ? "-" : "") + std::to_string(magnitude / 100) + "." + cents;
}

}  // namespace

std::string money_cell(Cents amount) {
  const std::string text = amount_text(amount);
  if (text.size() < kMoneyWidth)
    return "$" + std::string(kMoneyWidth - 1 - text.size(), ' ') + text;
  if (text.size() == kMoneyWidth) return text;
  return std::string(kMoneyWidth, '*');
}

bool money_fits(Cents amount) {
  return amount_text(amount).size() <= kMoneyWidth;
}

std::string amount_line(const Mask& mask, long quantity, int text_field, std::string_view text,
                        std::initializer_list<Amount> amounts) {
  std::vector<Cell> cells;
  cells.reserve(amounts.size() + 2);
  bool too_large = false;
  if (quantity != kNoQuantity) {
    const std::string q = number_in_mask(quantity, mask.column(0).width);
    too_large = q.find('*') != std::string::npos;
    cells.emplace_back(0, q);
  }
  for (const Amount& a : amounts) {
    too_large = too_large || !money_fits(a.cents);
    cells.emplace_back(a.field, money_cell(a.cents));
  }
  std::string shown(text);
  if (too_large) {
    const auto width = static_cast<std::size_t>(mask.column(text_field).width);
    const std::size_t room = width > kTooLargeMark.size() ? width - kTooLargeMark.size() : 0;
    shown = trim_right(shown.substr(0, std::min(shown.size(), room)));
    shown += kTooLargeMark;
  }
  cells.emplace_back(text_field, std::move(shown));
  return line_of(mask, cells);
}

}  // namespace zembra::reports
