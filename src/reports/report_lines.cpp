#include "reports/report_lines.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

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
constexpr std::size_t kMaxCells = 8;    // a quantity, a text and six amounts at most

using MoneyText = std::array<char, kMoneyWidth>;

// The cell of money_cell; false when it is all asterisks.
bool money_into(Cents amount, MoneyText& cell) {
  const std::string text = cents_text(amount);
  const std::size_t n = text.size();
  if (n > kMoneyWidth) {
    cell.fill('*');
    return false;
  }
  // The dollar sign when there is room for it, else the amount takes its place.
  cell.fill(' ');
  if (n < kMoneyWidth) cell[0] = '$';
  std::copy(text.begin(), text.end(), cell.begin() + static_cast<std::ptrdiff_t>(kMoneyWidth - n));
  return true;
}

}  // namespace

std::string money_cell(Cents amount) {
  MoneyText cell;
  money_into(amount, cell);
  return std::string(cell.data(), cell.size());
}

bool money_fits(Cents amount) {
  return cents_text(amount).size() <= kMoneyWidth;
}

std::string amount_line(const Mask& mask, long quantity, int text_field, std::string_view text,
                        std::initializer_list<Amount> amounts) {
  // The cells' texts stay here while the line is put together.
  std::array<MoneyText, kMaxCells> money;
  std::array<CellText, kMaxCells> cells;
  std::size_t n = 0;
  bool too_large = false;
  std::string count;
  if (quantity != kNoQuantity) {
    count = number_in_mask(quantity, mask.column(0).width);
    too_large = count.find('*') != std::string::npos;
    cells[n++] = {0, count};
  }
  for (const Amount& a : amounts) {
    if (n + 1 >= kMaxCells) break;
    too_large = !money_into(a.cents, money[n]) || too_large;
    cells[n] = {a.field, std::string_view(money[n].data(), money[n].size())};
    ++n;
  }
  std::string marked;
  if (too_large) {
    const auto width = static_cast<std::size_t>(mask.column(text_field).width);
    const std::size_t room = width > kTooLargeMark.size() ? width - kTooLargeMark.size() : 0;
    marked = trim_right(text.substr(0, std::min(text.size(), room)));
    marked += kTooLargeMark;
    text = marked;
  }
  cells[n++] = {text_field, text};
  return line_by(mask, std::span<const CellText>(cells.data(), n));
}

}  // namespace zembra::reports
