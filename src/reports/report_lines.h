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

// An amount in a "$IIII.II" field: the dollar sign and the amount, or all asterisks when
// the amount does not fit.
std::string money_cell(Cents amount);

}  // namespace zembra::reports
