// The studio's rounding and rates.

#include "common/pricing.h"

#include <gtest/gtest.h>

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
