// The studio's rounding and rates.

#include "common/pricing.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/test_machine.h"

namespace zembra {
namespace {

TEST(Pricing, PercentToTheCentHalfUp) {
  struct Case {
    Cents amount;
    std::int64_t rate;
    Cents part;
  };
  const Case cases[] = {
      {1000, 625, 63},    // 0.625 rounds up
      {1000, 624, 62},    // 0.624 rounds down
      {12690, 625, 793},  // 7.93125
      {-1000, 625, -63},  // a half away from zero for credits too
      {0, 1000, 0},      {99999999, 10000, 99999999},
  };
  for (const Case& c : cases) EXPECT_EQ(percent_of(c.amount, c.rate), c.part) << c.amount;
}

TEST(Pricing, RateTextAndPrintKind) {
  EXPECT_EQ(rate_text(625), "6.25%");
  EXPECT_EQ(rate_text(1000), "10.00%");
  EXPECT_EQ(print_kind("f"), PrintKind::First);
  EXPECT_EQ(print_kind("P"), PrintKind::Package);
  EXPECT_EQ(print_kind(" "), PrintKind::Duplicate);
  EXPECT_EQ(print_kind("D"), PrintKind::Duplicate);
}

}  // namespace
}  // namespace zembra

namespace zembra {
namespace {

// The rates in force: the rates screen's record once written, else the studio
// identification's; a stored rate outside 0 to 100.00% counts as the nearest.
TEST(Pricing, TheRatesInForce) {
  struct Case {
    const char* what;
    std::optional<std::string> rates_record, studio_record;
    Rates rates;
  };
  const Case cases[] = {
      {"neither written", std::nullopt, std::nullopt, {0, 0}},
      {"the rates screen's", "  6.25    10.00", "  7.00    5.00", {625, 1000}},
      {"the studio identification's alone", std::nullopt, "7.25      5", {725, 500}},
      {"above 100% and below 0", "999.99    -5", std::nullopt, {10000, 0}},
  };
  for (const Case& c : cases) {
    test::TestMachine m;
    RecordFile master(m.disc, master_file(m.block), kFormRecordLength);
    for (const auto& [r, text] : {std::pair{master::kRates, c.rates_record},
                                  std::pair{kStudioFormRates, c.studio_record}}) {
      if (!text) continue;
      FormRecord record;
      record.text = fit(*text, 80);
      write_form_record(master, r, record);
    }
    ASSERT_TRUE(master.close());
    const Rates rates = read_rates(m.disc, m.block);
    EXPECT_EQ(rates.tax, c.rates.tax) << c.what;
    EXPECT_EQ(rates.discount, c.rates.discount) << c.what;
  }
}

}  // namespace
}  // namespace zembra
