// Every data entry screen of the initialization and account menus: the set-up draws it,
// its editor serves it, and ESC comes back to the menu the operator started from.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;
using flow::script;

struct EntryScreen {
  const char* name;
  const char* keys;  // from the menu named by `studio`
  int screen;
  const char* title;
  bool studio;  // on the initialization menu (else on the account menu)
};

constexpr EntryScreen kScreens[] = {
    {"Photographs", "<CR><CR>X<CR>X", 3, "PRINT SIZE DEFINITIONS", true},
    {"GiftFolios", "<CR><CR>X<CR><CR>X", 5, "FOLIO INITIALIZATION", true},
    {"Packages", "<CR><CR>X<CR><CR><CR>X", 2, "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION", true},
    {"TaskNames", "<CR><CR>X<CR><CR><CR><CR>X", 10, "TRACKING STATUS TIMELINE DEFINITIONS", true},
    {"ColorLab1", "<CR><CR>X<CR><CR><CR><CR><CR>X", 7, "COLOR LAB IDENTIFICATION", true},
    {"ColorLab2", "<CR><CR>X<CR><CR><CR><CR><CR><CR>X", 8, "COLOR LAB IDENTIFICATION", true},
    {"InvoiceRates", "<CR><CR>X<CR><CR><CR><CR><CR><CR><CR>X", 4,
     "INVOICE COMMENTS / TAX-DISCOUNT RATES INITIALIZATION", true},
    {"Timeline", "<CR><CR>X", 19, "CUSTOMER STATUS TRACKING TIMELINE", false},
    {"FactSheet", "<CR><CR><CR>X", 20, "CUSTOMER ACCOUNT FACT SHEET", false},
    {"Proofs", "<CR><CR><CR><CR>X", 11, "PROOF ID DEFINITIONS", false},
    {"Photographs", "<CR><CR><CR><CR><CR>X", 13, "INDIVIDUAL ORDER ENTRY", false},
    {"Album", "<CR><CR><CR><CR><CR><CR>X", 23, "ALBUM DATA ENTRY SUMMARY", false},
    {"Cover", "<CR><CR><CR><CR><CR><CR><CR>X", 21, "ALBUM COVER/PAGE DATA ENTRY", false},
    {"GiftFolios", "<CR><CR><CR><CR><CR><CR><CR><CR>X", 15, "GIFT FOLIO DATA ENTRY", false},
    {"Packages", "<CR><CR><CR><CR><CR><CR><CR><CR><CR>X", 12,
     "PACKAGE/MISC/STUDIO EXPENSES DATA ENTRY", false},
    {"Payments", "<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>X", 16, "CREDIT/PAYMENT DATA ENTRY",
     false},
};

// Studio screens from the main menu; account screens in an account with a proof set, so
// that no screen is sent to the proof directory.
std::string before(const EntryScreen& s) {
  return s.studio ? std::string() : script({flow::kNewAccount, flow::kTwelveProofs});
}

class FlowEntryScreen : public ::testing::TestWithParam<EntryScreen> {};

TEST_P(FlowEntryScreen, OpensWithItsTitleAndEscReturnsToItsMenu) {
  const EntryScreen& s = GetParam();
  auto m = run_system(script({before(s), s.keys}));
  EXPECT_EQ(m->block.screen_number, s.screen);
  EXPECT_NE(m->row(1).find(s.title), std::string::npos) << dump(*m);
  // The editor left the set-up's dashed line and legend alone.
  const int dashes = m->text(20, 1, 3) == "---" ? 20 : 22;
  EXPECT_EQ(m->text(dashes, 1, 79), std::string(79, '-')) << dump(*m);
  EXPECT_EQ(m->text(dashes + 1, 1, 5), "<ESC>") << dump(*m);
  auto back = run_system(script({before(s), s.keys, "<ESC>"}));
  if (s.studio) {
    // Studio screens close the account and the main menu follows.
    EXPECT_EQ(back->text(3, 19, 15), "M E R I D A N E") << dump(*back);
    EXPECT_LE(back->block.account_number, 0);
  } else {
    EXPECT_EQ(back->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*back);
    EXPECT_EQ(back->block.account_number, 1);
  }
  EXPECT_EQ(back->block.queue_item, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, FlowEntryScreen, ::testing::ValuesIn(kScreens),
                         [](const ::testing::TestParamInfo<EntryScreen>& param) {
                           return std::string(param.param.studio ? "Studio" : "Account") +
                                  param.param.name + std::to_string(param.param.screen);
                         });

}  // namespace
}  // namespace zembra
