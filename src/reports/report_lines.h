#pragma once
// Report lines put together column by column, in the places the mask line shows.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/pricing.h"
#include "reports/report_screens.h"

namespace zembra::reports {

// A cell: the mask field it goes into (from 0) and its text (cut to the field's width).
using Cell = std::pair<int, std::string>;
using CellText = std::pair<int, std::string_view>;

// A mask line with its fields found once, for a report that places many lines by it.
class Mask {
 public:
  explicit Mask(std::string_view mask);
  // The k-th field (from 0); a field the mask does not have is {1, 0}.
  Column column(int k) const {
    if (k < 0 || k >= static_cast<int>(columns_.size())) return {};
    return columns_[static_cast<std::size_t>(k)];
  }

 private:
  std::vector<Column> columns_;
};

std::string line_of(const Mask& mask, std::initializer_list<CellText> cells);
std::string line_of(const Mask& mask, const std::vector<Cell>& cells);
std::string line_of(const std::string& mask, const std::vector<Cell>& cells);

// An amount in a "$IIII.II" field: the dollar sign and the amount; an amount that needs
// the dollar sign's place too (five whole places, or four and a minus sign) takes it; one
// that does not fit even so is all asterisks.
std::string money_cell(Cents amount);
bool money_fits(Cents amount);

// What a line that shows asterisks says once, after its text.
inline constexpr std::string_view kTooLargeMark = " (TOO LARGE TO SHOW)";

// A line of amounts: a quantity in field 0 (none when negative), a text in text_field and
// each amount in its field. When the quantity or an amount does not fit its field, the
// text ends in the mark, cut short before the mark is.
struct Amount {
  int field;
  Cents cents;
};
std::string amount_line(const Mask& mask, long quantity, int text_field, std::string_view text,
                        std::initializer_list<Amount> amounts);
inline constexpr long kNoQuantity = -1;

}  // namespace zembra::reports
