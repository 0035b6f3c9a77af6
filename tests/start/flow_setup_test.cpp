// A new data disc and the studio's own data, through the whole program family.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

constexpr std::string_view kStudioForm = "PHOTO ART STUDIO<CR>12 MAIN ST<CR><ESC>";
constexpr std::string_view kLabel = "FIRST LINE<CR>SECOND<CR>";

using flow::script;

TEST(FlowNewDisc, StartsWithTheStudioIdentificationForm) {
  auto m = run_system("", false);
  EXPECT_EQ(m->block.screen_number, 1);
  EXPECT_EQ(m->text(1, 26, 21), "STUDIO IDENTIFICATION") << dump(*m);
  EXPECT_EQ(m->text(4, 9, 12), "STUDIO NAME:") << dump(*m);
  // The form editor is on the first field: its carets under it.
  EXPECT_EQ(m->text(5, 36, 35), std::string(35, '^')) << dump(*m);
}

TEST(FlowNewDisc, EscSavesTheStudioFormAndAsksForTheLabel) {
  auto m = run_system(kStudioForm, false);
  EXPECT_EQ(m->trimmed(1), "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)") << dump(*m);
  EXPECT_EQ(m->row(2).substr(0, 12), "LINE  1   : ") << dump(*m);
  const std::string master = m->file("B:MASINT.ZEM");
  ASSERT_GE(master.size(), 81U * 31) << "studio identification not saved";
  EXPECT_EQ(master[81 * 30], 9);
  EXPECT_EQ(master.substr(81 * 30 + 1, 16), "PHOTO ART STUDIO");
  // The label is not there yet: record 3 is not live.
  EXPECT_NE(master[81 * 2], 9);
}

TEST(FlowNewDisc, LabelLinesThenTheMainMenuShowsTheLabel) {
  auto m = run_system(script({kStudioForm, kLabel}), false);
  EXPECT_EQ(m->text(3, 19, 33), "M E R I D A N E      Version 1.23") << dump(*m);
  EXPECT_EQ(m->text(19, 10, 28), "DATA DISC LABEL:  FIRST LINE") << dump(*m);
  EXPECT_EQ(m->text(20, 28, 7), "SECOND ") << dump(*m);
  EXPECT_EQ(m->text(8, 25, 3), "[X]");
  const std::string master = m->file("B:MASINT.ZEM");
  EXPECT_EQ(master[81 * 2], 9);
  EXPECT_EQ(master.substr(81 * 2 + 1, 50), "FIRST LINE" + std::string(40, ' '));
  EXPECT_EQ(master.substr(81 * 3 + 1, 50), "SECOND" + std::string(44, ' '));
  // Studio identification and label live together in the master file.
  EXPECT_EQ(master.substr(81 * 30 + 1, 16), "PHOTO ART STUDIO");
  EXPECT_EQ(m->block.account_number, 0);
}

TEST(FlowNewDisc, OnTheKayproToo) {
  {
    auto m = run_system("PHOTO ART STUDIO<CR>12 MAIN ST<CR>", false, 2);
    // The form stands one row lower; the typed values land in its fields.
    EXPECT_EQ(m->text(2, 26, 21), "STUDIO IDENTIFICATION") << dump(*m);
    EXPECT_EQ(m->text(5, 36, 16), "PHOTO ART STUDIO") << dump(*m);
    EXPECT_EQ(m->text(7, 36, 10), "12 MAIN ST") << dump(*m);
    EXPECT_EQ(m->text(10, 36, 35), std::string(35, '^')) << dump(*m);
  }
  auto m = run_system(script({kStudioForm, kLabel}), false, 2);
  EXPECT_EQ(m->text(19, 10, 28), "DATA DISC LABEL:  FIRST LINE") << dump(*m);
  EXPECT_EQ(m->text(16, 31, 20), "EXIT PROGRAM TO CP/M") << dump(*m);
  EXPECT_EQ(m->file("B:MASINT.ZEM").substr(81 * 30 + 1, 16), "PHOTO ART STUDIO");
}

TEST(FlowNewDisc, TheStudioNameHeadsLaterScreensAndPrintouts) {
  // Main menu > INITIALIZE STUDIO DATA > PHOTOGRAPHS, then CTRL-L on the empty table.
  auto m = run_system(script({kStudioForm, kLabel, "<CR><CR>X<CR>X<^L>"}), false);
  EXPECT_EQ(m->block.screen_number, 3);
  EXPECT_EQ(m->text(24, 39, 16), "PHOTO ART STUDIO") << dump(*m);
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  EXPECT_EQ(flow::job_line(job, 1).substr(0, 48), std::string(25, ' ') + "PRINT SIZE DEFINITIONS ");
  EXPECT_EQ(flow::job_line(job, 4), "* NAME: STUDIO INIT" + std::string(18, ' ') +
                                        "PHOTO ART STUDIO" + std::string(24, ' ') + " *");
  EXPECT_EQ(flow::job_line(job, 5),
            "* ACCT: N/A" + std::string(26, ' ') + "12 MAIN ST" + std::string(30, ' ') + " *");
  EXPECT_EQ(flow::job_line(job, 7).substr(0, 18), "* DATE: 12/22/2026");
}

TEST(FlowNewDisc, TheStudioNameForNegativeLabelsHeadsEveryLabel) {
  // All seven studio fields, then an order and CTRL-G on the photograph sales: no test
  // label, labels are in the printer, one label a row, from entry 1.
  const std::string keys = script(
      {"PHOTO ART STUDIO<CR>12 MAIN ST<CR>ANYTOWN<CR>555-1234<CR>6.5<CR>5<CR>PHOTO ART<CR><ESC>",
       kLabel, flow::kTwoSizes, flow::kNewAccount, flow::kFactSheet, flow::kTwelveProofs,
       flow::kOpenPurchases, flow::kThreePurchases, "<ESC>", "XX<CR>X<^G>NY11<CR>"});
  auto m = run_system(keys, false);
  EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  using flow::job_line;
  EXPECT_EQ(job_line(job, 1), "PHOTO ART           PR#: 1   HORIZ");
  EXPECT_EQ(job_line(job, 2), "1001 /SMITH    R-F: 1-    MASK:   ");
  EXPECT_EQ(job_line(job, 4), "   2-5X7 / ");
  EXPECT_EQ(job_line(job, 13), "PHOTO ART           PR#: 12  HORIZ");
  EXPECT_EQ(job_line(job, 16), "   1-8X10 / ");
}

TEST(FlowNewDisc, AStartOnAReadyDiscGoesStraightToTheMainMenu) {
  auto m = run_system("");
  EXPECT_EQ(m->text(19, 10, 31), "DATA DISC LABEL:  WEDDINGS 1987") << dump(*m);
  EXPECT_EQ(m->text(20, 28, 8), "DISC TWO");
}

std::string machine_type_name(const ::testing::TestParamInfo<int>& param) {
  return "MachineType" + std::to_string(param.param);
}

TEST(FlowNewDisc, SetupDataDiscLabelReplacesTheLabel) {
  // Sixty characters on line 1: the menu shows the first fifty.
  const std::string sixty = std::string(50, 'A') + "BBBBBBBBBB";
  auto m = run_system(script({"<CR><CR><CR>X", sixty, "<CR>", "<CR>"}));
  EXPECT_EQ(m->text(19, 10, 18), "DATA DISC LABEL:  ") << dump(*m);
  EXPECT_EQ(m->text(19, 28, 51), std::string(50, 'A') + " ") << dump(*m);
  EXPECT_EQ(m->text(20, 28, 8), std::string(8, ' ')) << dump(*m);
  EXPECT_EQ(m->text(8, 25, 3), "[X]");
  EXPECT_EQ(m->block.account_number, 0);
}

// Two print sizes on screen 3; both machine types keep the same table.
class FlowPrintSizes : public ::testing::TestWithParam<int> {};

TEST_P(FlowPrintSizes, TwoSizesAreSavedAndTheAccountIsClosed) {
  const int machine_type = GetParam();
  auto m = run_system(flow::kTwoSizes, true, machine_type);
  const Layout& fint = kFint;
  const std::string expected = test::list_bytes(
      fint,
      {test::record(fint, {{"5X7"}, {"12.50"}, {"3.00"}, {"3.25"}, {"9.00"}, {"2"}, {"2.25"}}),
       test::record(fint, {{"8X10"}, {"20"}, {"5"}, {"5.50"}, {"15"}, {"4"}, {"4.5"}})});
  EXPECT_EQ(m->file("B:FINT.ZEM"), expected);
  EXPECT_EQ(m->block.account_number, -1);
  // Back at the main menu, with the label.
  EXPECT_EQ(m->text(8, 25, 3), "[X]") << dump(*m);
  EXPECT_EQ(m->text(19, 10, 31), "DATA DISC LABEL:  WEDDINGS 1987") << dump(*m);
  EXPECT_EQ(m->text(16, 31, 20),
            machine_type == 1 ? "EXIT PROGRAM TO MS-D" : "EXIT PROGRAM TO CP/M")
      << dump(*m);
}

TEST_P(FlowPrintSizes, GoingBackShowsTheSizes) {
  const int machine_type = GetParam();
  // Back into PHOTOGRAPHS: the table is shown, not added to.
  auto m = run_system(script({flow::kTwoSizes, "<CR><CR>X<CR>X"}), true, machine_type);
  const int shift = machine_type == 2 ? 1 : 0;  // CP/M's clear screen ends with a line end
  EXPECT_EQ(m->text(1 + shift, 26, 22), "PRINT SIZE DEFINITIONS") << dump(*m);
  EXPECT_NE(m->screen.row_text(7 + shift).find("5X7"), std::string::npos) << dump(*m);
  EXPECT_NE(m->screen.row_text(8 + shift).find("8X10"), std::string::npos) << dump(*m);
  if (machine_type == 1) {
    EXPECT_EQ(m->row(7).substr(0, 26), " 1     5X7          12.50 ") << dump(*m);
    EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
  }
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, FlowPrintSizes, ::testing::Values(1, 2), machine_type_name);

// The menus on both machine types: the selector moves the same way and the studio menu
// is reached and left.
class FlowMenus : public ::testing::TestWithParam<int> {};

TEST_P(FlowMenus, SelectorWalksTheMainMenuAndTheInitializationMenu) {
  const int machine_type = GetParam();
  {
    auto m = run_system("<CR><CR>", true, machine_type);
    EXPECT_EQ(m->text(8, 25, 3), "[ ]") << dump(*m);
    EXPECT_EQ(m->text(12, 25, 3), "[X]") << dump(*m);
  }
  {
    // Backspace on item 1 wraps to the last item.
    auto m = run_system("<BS>", true, machine_type);
    EXPECT_EQ(m->text(16, 25, 3), "[X]") << dump(*m);
  }
  {
    auto m = run_system("<CR><CR>X", true, machine_type);
    EXPECT_EQ(m->text(1, 23, 29), "INITIALIZATION SELECTION MENU") << dump(*m);
    EXPECT_EQ(m->text(5, 25, 25), "[X]   RETURN TO MAIN MENU") << dump(*m);
    EXPECT_EQ(m->text(19, 31, 35), "INVOICE COMMENTS/TAX-DISCOUNT RATES");
  }
  {
    // RETURN TO MAIN MENU closes the account and shows the main menu again.
    auto m = run_system("<CR><CR>XX", true, machine_type);
    EXPECT_EQ(m->block.account_number, -1);
    EXPECT_EQ(m->text(3, 19, 15), "M E R I D A N E") << dump(*m);
  }
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, FlowMenus, ::testing::Values(1, 2), machine_type_name);

}  // namespace
}  // namespace zembra
