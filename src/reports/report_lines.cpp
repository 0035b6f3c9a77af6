#include "reports/report_lines.h"

namespace zembra::reports {

std::string line_of(const std::string& mask, const std::vector<Cell>& cells) {
  std::string line;
  for (const auto& [field, text] : cells) {
    const Column column = mask_column(mask, field);
    place(line, column.start, fit(text, static_cast<std::size_t>(column.width)));
  }
  return trim_right(line);
}

std::string money_cell(Cents amount) {
  const std::string text = money_in_mask(amount, "IIII.II");
  if (text.find('*') != std::string::npos) return repeat('*', 8);
  return "$" + text;
}

}  // namespace zembra::reports
