/*
 * Pins with fixed inputs how numbers, money in cents and 16-bit integers become text or bytes and
 * are read back, and how the report sort orders a small list.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "common/common.h"

namespace zembra {
namespace {

TEST(Text, NumbersAsText) {
  // The sign's place stays, blank for 5 and "-" for -1.
  EXPECT_EQ(decimal_text(5), " 5");
  EXPECT_EQ(decimal_text(-1), "-1");
  EXPECT_EQ(printed_number(12), " 12 ");
}

TEST(Text, NumericValue) {
  EXPECT_EQ(numeric_value("5  "), 5);
  EXPECT_EQ(numeric_value(" 12"), 12);
  // Blank or non-numeric text reads as 0.
  EXPECT_EQ(numeric_value("   "), 0);
  EXPECT_EQ(numeric_value("AB"), 0);
  EXPECT_DOUBLE_EQ(numeric_value("2.5"), 2.5);
  EXPECT_EQ(round_whole(2.5), 3);
  EXPECT_EQ(whole_part("9.9"), 9);
}

TEST(Text, MoneyCents) {
  EXPECT_EQ(money_cents("12.50"), 1250);
  EXPECT_EQ(money_cents(" 9999.9"), 999990);
  EXPECT_EQ(money_cents(".5"), 50);
  EXPECT_EQ(money_cents("      "), 0);
  // Digits past the cents are cut, not rounded: 399, not 400.
  EXPECT_EQ(money_cents("3.999"), 399);
}

TEST(Text, MoneyInMask) {
  EXPECT_EQ(money_in_mask(1250, "IIII.II"), "  12.50");
  EXPECT_EQ(money_in_mask(5, "IIII.II"), "   0.05");
  EXPECT_EQ(money_in_mask(999999, "IIII.II"), "9999.99");
  // 10000.00 needs eight characters and the mask has seven, so asterisks fill the width.
  EXPECT_EQ(money_in_mask(1000000, "IIII.II"), "*******");
  EXPECT_EQ(money_in_mask(-1250, "IIII.II"), " -12.50");
}

// The one signed decimal text of cents, which the invoices' cells and the exports share.
TEST(Text, CentsText) {
  EXPECT_EQ(cents_text(0), "0.00");
  EXPECT_EQ(cents_text(5), "0.05");
  EXPECT_EQ(cents_text(1250), "12.50");
  EXPECT_EQ(cents_text(-100000), "-1000.00");
  EXPECT_EQ(cents_text(-7), "-0.07");
  // INT64_MIN has no positive int64_t counterpart, so plain negation would overflow.
  EXPECT_EQ(cents_text(INT64_MIN), "-92233720368547758.08");
}

TEST(Text, Int16LittleEndian) {
  // 258 is 1 * 256 + 2, so the low byte 2 comes first.
  EXPECT_EQ(int16_bytes(258), std::string("\x02\x01", 2));
  EXPECT_EQ(int16_from(int16_bytes(-2)), -2);
}

TEST(Sort, AscendingWithPrefixFirst) {
  const std::vector<std::string> texts = {"B", "AB", "A", "C", "AB", "A "};
  std::vector<std::string> sorted;
  for (int i : report_sort_order(texts)) sorted.push_back(texts[static_cast<std::size_t>(i)]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"A", "A ", "AB", "AB", "B", "C"}));
  EXPECT_TRUE(report_sort_order({}).empty());
  EXPECT_EQ(report_sort_order({"x"}), std::vector<int>{0});
}

}  // namespace
}  // namespace zembra
