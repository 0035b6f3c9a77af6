// Every report of the two summary menus and of the printout queue, on an account with
// data of every kind and on an empty one.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

using flow::script;

struct MenuReport {
  const char* name;
  const char* keys;  // from the account data entry selection menu
  int screen;
  const char* title;
};

// X opens the purchaser sales summary menu; XX the account product sales summary menu.
constexpr MenuReport kReports[] = {
    {"IndividualInvoice", "X<CR><CR>X", 41, "CUSTOMER ORDER COST SUMMARY"},
    {"TotalInvoice", "X<CR><CR><CR>X", 42, "TOTAL ORDER COST SUMMARY"},
    {"OrderSummary", "X<CR><CR><CR><CR>X", 36, "SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)"},
    {"AlbumAnalysis", "X<CR><CR><CR><CR><CR>X", 28, "ALBUM PAGE FORMAT SUMMARY"},
    {"FolioAnalysis", "X<CR><CR><CR><CR><CR><CR>X", 29, "GIFT FOLIO PRINT FORMAT ANALYSIS"},
    {"ProofSorted", "XX<CR>X", 26, "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"},
    {"RollFrameSorted", "XX<CR><CR>X", 27, "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)"},
    {"FolioRequirements", "XX<CR><CR><CR>X", 31, "GIFT FOLIO ORDER REQUIREMENTS"},
    {"AlbumInserts", "XX<CR><CR><CR><CR>X", 30, "ALBUM INSERT ORDER REQUIREMENTS"},
    {"PaperFolders", "XX<CR><CR><CR><CR><CR>X", 32, "PAPER FOLDER ORDER REQUIREMENTS"},
    {"ColorLab1", "XX<CR><CR><CR><CR><CR><CR>X", 39, "COLOR LAB INVOICE SUMMARY"},
    {"ColorLab2", "XX<CR><CR><CR><CR><CR><CR><CR>X", 40, "COLOR LAB INVOICE SUMMARY"},
    {"NetProfit1", "XX<CR><CR><CR><CR><CR><CR><CR><CR>X", 37, "NET PROFIT SUMMARY"},
    {"NetProfit2", "XX<CR><CR><CR><CR><CR><CR><CR><CR><CR>X", 38, "NET PROFIT SUMMARY"},
};

std::string everything() {
  return script({flow::full_order(), flow::kAlbum});
}

class FlowEveryReport : public ::testing::TestWithParam<MenuReport> {};

TEST_P(FlowEveryReport, ShowsListsAndReturnsOnAnAccountWithData) {
  const MenuReport& report = GetParam();
  auto m = run_system(script({everything(), report.keys, "<^L>"}));
  EXPECT_EQ(m->block.screen_number, report.screen);
  EXPECT_NE(m->row(1).find(report.title), std::string::npos) << dump(*m);
  EXPECT_EQ(m->text(19, 1, 14), "ENTER COMMAND?") << dump(*m);
  EXPECT_EQ(m->text(20, 1, 79), std::string(79, '-')) << "the set-up's frame survives" << dump(*m);
  EXPECT_EQ(m->text(24, 3, 30), "ACCT#: 1001    NAME: SMITH    ") << dump(*m);
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  EXPECT_EQ(flow::job_line(job, 3), std::string(79, '*'));
  EXPECT_EQ(flow::job_line(job, 5).substr(0, 12), "* ACCT: 1001");
  EXPECT_EQ(flow::job_line(job, 7).substr(0, 18), "* DATE: 12/22/2026");
  auto back = run_system(script({everything(), report.keys, "<ESC>"}));
  EXPECT_EQ(back->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*back);
}

TEST_P(FlowEveryReport, GoesBackToTheAccountMenuOnAnEmptyAccount) {
  const MenuReport& report = GetParam();
  auto m = run_system(script({flow::kTwoSizes, flow::kNewAccount, report.keys}));
  EXPECT_EQ(m->block.screen_number, report.screen);
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
  EXPECT_TRUE(m->printer.jobs.empty());
  EXPECT_EQ(m->block.account_number, 1);
}

// Machine type 2 shows the same report one row lower: the set-up's picture stands there
// and every report program writes into it, from the first page and after paging on. Only
// the account line keeps row 24, over the last legend line; nothing scrolls.
TEST_P(FlowEveryReport, KayproShowsTheSameScreenOneRowLower) {
  const MenuReport& report = GetParam();
  for (const char* more : {"", "<^N>", "<^N><^P>"}) {
    SCOPED_TRACE(more);
    const std::string keys = script({everything(), report.keys, more});
    auto ibm = run_system(keys, true, 1);
    auto kaypro = run_system(keys, true, 2);
    EXPECT_EQ(kaypro->trimmed(1), "") << dump(*kaypro);
    for (int r = 1; r <= 22; ++r) {
      EXPECT_EQ(kaypro->row(r + 1), ibm->row(r)) << "row " << r << dump(*kaypro) << dump(*ibm);
    }
    EXPECT_EQ(kaypro->row(24), ibm->row(24)) << dump(*kaypro);
    EXPECT_EQ(kaypro->text(24, 1, 32), "  ACCT#: 1001    NAME: SMITH    ") << dump(*kaypro);
    EXPECT_EQ(kaypro->screen.cursor_row, ibm->screen.cursor_row + 1);
    EXPECT_EQ(kaypro->screen.cursor_column, ibm->screen.cursor_column);
  }
}

INSTANTIATE_TEST_SUITE_P(Reports, FlowEveryReport, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<MenuReport>& param) {
                           return std::string(param.param.name);
                         });

// All fourteen items of the printout queue.
constexpr std::string_view kMarkAll = "<CR>XXXXXXXXXXXXXXX";  // items 2 to 15, then EXECUTE

TEST(FlowPrintoutQueue, AllFourteenReportsOnAFullAccount) {
  auto m = run_system(script({everything(), "X<CR>X", kMarkAll}));
  for (int item = 2; item <= 15; ++item) {
    EXPECT_EQ(m->text(item + 4, 10, 10), "DONE      ") << "item " << item << dump(*m);
    EXPECT_EQ(m->text(item + 4, 25, 3), "[P]") << "item " << item << dump(*m);
  }
  EXPECT_EQ(m->printer.jobs.size(), 14U);
  // The menu is still the one drawn before the batch: no report drew on the screen.
  EXPECT_EQ(m->text(1, 23, 40), "MULTIPLE SUMMARY PRINTOUT SELECTION MENU") << dump(*m);
  EXPECT_EQ(m->text(6, 30, 30), "INDIVIDUAL ORDER SALES INVOICE") << dump(*m);
  EXPECT_EQ(m->text(19, 30, 32), "NET PROFIT SUMMARY (COLOR LAB 2)") << dump(*m);
  EXPECT_EQ(m->text(21, 25, 31), "[ ]  EXECUTE SELECTED PRINTOUTS") << dump(*m);
  for (int r = 22; r <= 23; ++r) EXPECT_EQ(m->trimmed(r), "") << "row " << r << dump(*m);
  EXPECT_EQ(m->trimmed(24),
            std::string(14, ' ') + "X MARKS OR CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE")
      << dump(*m);
  for (const std::string& job : m->printer.jobs) {
    EXPECT_EQ(flow::job_line(job, 5).substr(0, 12), "* ACCT: 1001") << job.substr(0, 200);
  }
}

TEST(FlowPrintoutQueue, AllFourteenReportsOnAnEmptyAccount) {
  auto m = run_system(script({flow::kNewAccount, "X<CR>X", kMarkAll}));
  for (int item = 2; item <= 15; ++item) {
    EXPECT_EQ(m->text(item + 4, 10, 10), "NO DATA   ") << "item " << item << dump(*m);
  }
  EXPECT_TRUE(m->printer.jobs.empty());
  EXPECT_EQ(m->text(4, 25, 3), "[X]") << dump(*m);
}

}  // namespace
}  // namespace zembra
