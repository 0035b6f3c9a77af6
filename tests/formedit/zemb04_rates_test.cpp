// The sales tax and discount rate: refused above 100.00 where typed, on either screen that
// takes them, and one truth for both screens and the invoices.

#include <gtest/gtest.h>

#include "common/pricing.h"
#include "formedit/form_fixtures.h"
#include "formedit/formedit.h"

namespace zembra::test {
namespace {

std::string master_record(const TestMachine& m, int r) {
  return record_at(m.file("B:MASINT.ZEM"), r);
}

// Screen 4: tax is field 1, discount field 2. Screen 1: tax is field 5, discount field 6.
struct RateCase {
  int screen;
  bool discount;
  const char* typed;
  bool accepted;
};

TEST(FormRates, ARateAbove100IsRefusedWhereItIsTyped) {
  const RateCase cases[] = {
      {4, false, "100.01", false}, {4, false, "999.99", false}, {4, false, "100", true},
      {4, true, "150", false},     {4, true, "100.00", true},   {4, true, "0", true},
      {1, false, "999.9", false},  {1, true, "100.1", false},   {1, true, "99.99", true},
  };
  for (const RateCase& c : cases) {
    TestMachine m;
    m.block.screen_number = static_cast<std::int16_t>(c.screen);
    put_form_file(m, "B:MASINT.ZEM", {{7, fit("5", 10) + "7"}});
    const int skip = (c.screen == 1 ? 4 : 0) + (c.discount ? 1 : 0);
    for (int n = 0; n < skip; ++n) m.enter();
    m.type(c.typed).enter();
    const std::string what = std::to_string(c.screen) + " " + c.typed;
    ASSERT_FALSE(m.run(zemb04::run)) << what;
    const int row = c.screen == 1 ? (c.discount ? 14 : 12) : 3;
    const int column = c.screen == 1 ? 36 : (c.discount ? 70 : 30);
    if (c.accepted) {
      EXPECT_EQ(m.trimmed(21), "") << what;
      continue;
    }
    EXPECT_EQ(m.trimmed(21), "RATE CANNOT BE ABOVE 100.00 %") << what;
    // The field shows the rate in force again, the cursor on it, waiting for another.
    EXPECT_EQ(m.text(row, column, 6), fit(c.discount ? "7" : "5", 6)) << what;
    EXPECT_EQ(m.screen.cursor_row, row) << what;
    EXPECT_EQ(m.screen.cursor_column, column) << what;
  }
  // After a refusal a rate it can take is typed and saved.
  TestMachine m;
  m.block.screen_number = 4;
  m.type("250").enter().type("8.5").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(m, 7).substr(1, 10), fit("8.5", 10));
}

TEST(FormRates, EitherScreenWritesBothPlacesAndShowsTheRatesInForce) {
  // Screen 4 saved: record 37 gets the rates and keeps the label name of screen 1.
  TestMachine m;
  m.block.screen_number = 4;
  put_form_file(m, "B:MASINT.ZEM", {{37, fit("1", 10) + fit("2", 10) + "NEG NAME"}});
  m.type("6.25").enter().type("10").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(m, 7), form_bytes(fit("6.25", 10) + fit("10", 10)));
  EXPECT_EQ(master_record(m, 37), form_bytes(fit("6.25", 10) + fit("10", 10) + "NEG NAME"));
  // Screen 1 then shows them.
  m.block.screen_number = 1;
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(12, 36, 6), "6.25  ");
  EXPECT_EQ(m.text(14, 36, 6), "10    ");

  // Screen 1 saved: record 7 gets its rates, and the invoices take them.
  TestMachine n;
  n.block.screen_number = 1;
  put_form_file(n, "B:MASINT.ZEM", {{7, fit("1", 10) + fit("2", 10)}});
  n.enter().enter().enter().enter().type("7.25").enter().type("5").enter().esc();
  ASSERT_EQ(n.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(n, 7), form_bytes(fit("7.25", 10) + fit("5", 10)));
  EXPECT_EQ(master_record(n, 37).substr(1, 20), fit("7.25", 10) + fit("5", 10));
  const Rates rates = read_rates(n.disc, n.block);
  EXPECT_EQ(rates.tax, 725);
  EXPECT_EQ(rates.discount, 500);
  n.block.screen_number = 4;
  ASSERT_FALSE(n.run(zemb04::run));
  EXPECT_EQ(n.text(3, 30, 6), "7.25  ");
  EXPECT_EQ(n.text(3, 70, 6), "5     ");
}

}  // namespace
}  // namespace zembra::test
