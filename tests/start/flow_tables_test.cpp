// A studio table changed after an account has ordered from it: the account's invoice still
// names the print size it was ordered in.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;
using flow::script;

// From the account data entry selection menu: EXIT ACCOUNT, then INITIALIZE STUDIO DATA >
// PHOTOGRAPHS.
constexpr std::string_view kPrintSizes = "<CR>X<CR><CR>X<CR>X";
// From the main menu: DISPLAY CURRENT ACCOUNTS, account 1, INDIVIDUAL ORDER SALES INVOICE.
constexpr std::string_view kInvoiceOfAccountOne = "<CR>X<^E>1<CR>X<CR><CR>X";

struct TableChange {
  const char* name;
  std::string_view keys;  // on the print sizes, before ESC
  const char* message;    // on the message row after them
};
class OrderedSizes : public ::testing::TestWithParam<TableChange> {};

TEST_P(OrderedSizes, TheInvoiceNamesWhatWasOrdered) {
  const TableChange c = GetParam();
  auto shown = run_system(script({flow::order_script(), kPrintSizes, c.keys}));
  EXPECT_EQ(shown->block.screen_number, 3) << dump(*shown);
  EXPECT_EQ(shown->trimmed(19), c.message) << dump(*shown);
  auto m = run_system(
      script({flow::order_script(), kPrintSizes, c.keys, "<ESC>", kInvoiceOfAccountOne}));
  EXPECT_EQ(m->block.screen_number, 41) << dump(*m);
  EXPECT_EQ(m->trimmed(3), "PURCHASER: SMITH") << dump(*m);
  std::string all;
  for (int r = 7; r <= 18; ++r) all += m->row(r) + "\n";
  // SMITH ordered 5X7 only.
  EXPECT_NE(all.find("5X7 FIRST PRINT"), std::string::npos) << dump(*m);
  EXPECT_EQ(all.find("4X5"), std::string::npos) << dump(*m);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OrderedSizes,
    ::testing::Values(TableChange{"InsertBeforeTheOrderedSizes",
                                  "<^I>1<CR>4X5<CR>1<CR>1<CR>1<CR>1<CR>1<CR>1<CR>",
                                  "IN USE BY ACCOUNT 1 SMITH  -  NOT INSERTED"},
                      TableChange{"AddedAtTheEnd", "<^A>4X5<CR>1<CR>1<CR>1<CR>1<CR>1<CR>1<CR><^P>",
                                  "ENTER COMMAND?"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zembra
