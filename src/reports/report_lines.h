#pragma once
// Report lines put together column by column, in the places the mask line shows.

#include <string>
#include <utility>
#include <vector>

#include "reports/pricing.h"
#include "reports/report_screens.h"

namespace zembra::reports {

// A cell: the mask field it goes into (from 0) and its text (cut to the field's width).
using Cell = std::pair<int, std::string>;
std::string line_of(const std::string& mask, const std::vector<Cell>& cells);

// An amount in a "$IIII.II" field: the dollar sign and the amount, or all asterisks when
// the amount does not fit.
std::string money_cell(Cents amount);

}  // namespace zembra::reports
