// The money column of the invoices: every amount an invoice can carry shows whole.

#include <gtest/gtest.h>

#include "reports/report_lines.h"

namespace zembra::reports {
namespace {

TEST(MoneyCell, EveryAmountShowsWholeOrAllAsterisks) {
  struct Case {
    Cents amount;
    const char* cell;
  };
  const Case cases[] = {
      {0, "$   0.00"},        {1, "$   0.01"},         {99999, "$ 999.99"},
      {100000, "$1000.00"},   {999999, "$9999.99"},    {-1, "$  -0.01"},
      {-99999, "$-999.99"},   {-100000, "-1000.00"},   {-999999, "-9999.99"},
      {1000000, "10000.00"},  {9999999, "99999.99"},   {10000000, "********"},
      {-1000000, "********"}, {-12345678, "********"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(money_cell(c.amount), c.cell) << c.amount;
    EXPECT_EQ(money_fits(c.amount), c.cell[0] != '*') << c.amount;
  }
}

// A line of the invoice mask: quantity, text, unit and total at their columns.
std::string row(std::string_view qty, std::string_view text, std::string_view unit,
                std::string_view total) {
  std::string line;
  place(line, 4, qty);
  place(line, 12, text);
  place(line, 59, unit);
  place(line, 72, total);
  return trim_right(line);
}

TEST(MoneyCell, ALineWithAsterisksSaysSoOnce) {
  const Mask mask(
      "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II");
  struct Case {
    long quantity;
    std::string text;
    Cents unit, total;
    std::string line;
  };
  const Case cases[] = {
      {2, "FRAME", 4000, 8000, row("  2", "FRAME", "$  40.00", "$  80.00")},
      {60, "MURAL", 187600, 11256000,
       row(" 60", "MURAL (TOO LARGE TO SHOW)", "$1876.00", "********")},
      {1200, "WALLET", 100, 120000,
       row("***", "WALLET (TOO LARGE TO SHOW)", "$   1.00", "$1200.00")},
      // A text too long for the mark is cut before it, the mark never.
      {5, std::string(40, 'X'), -2000000, -10000000,
       row("  5", std::string(20, 'X') + " (TOO LARGE TO SHOW)", "********", "********")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(amount_line(mask, c.quantity, 1, c.text, {{2, c.unit}, {3, c.total}}), c.line)
        << c.text;
  }
  EXPECT_EQ(amount_line(mask, kNoQuantity, 1, "BALANCE DUE", {{3, -999999}}),
            row("", "BALANCE DUE", "", "-9999.99"));
}

}  // namespace
}  // namespace zembra::reports
