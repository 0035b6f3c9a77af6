// The help pages: nine pages, any key turns one, then the main menu.

#include <gtest/gtest.h>

#include <utility>

#include "menu_test_support.h"

namespace zembra::test {
namespace {

// Pages through the help by queueing one question mark and then a key for each page to turn. A run
// ends when the keys are used up, so the last page reached is the one left on the screen; that is
// why looking at another page takes a new machine with a longer queue. The machine type and data
// drive in the block change the limits shown on page 7. After page 9 the main menu appears, even
// with an account open, and the account number stays in the block.
class Help : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    m.block.machine_type = static_cast<std::int16_t>(GetParam());
    put_label(m);
  }
  TestMachine m;
};

TEST_P(Help, PagesInTurn) {
  m.type("?");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(1), "");
  // The first 69 columns are compared untrimmed, so the blank at the end of the line counts too.
  EXPECT_EQ(m.row(2).substr(0, 69),
            "   The MERIDANE    is designed to help the professional photographer ");
  EXPECT_EQ(m.trimmed(6), "photo lab usage.");
  EXPECT_EQ(m.trimmed(8), "   The selection menus are designated by a list of options.");
  EXPECT_EQ(m.trimmed(17), "  Press any key to continue.");
  EXPECT_EQ(m.trimmed(18), "");

  TestMachine p2;
  p2.block = m.block;
  put_label(p2);
  p2.type("?").ctrl('C');  // a control key turns a page
  EXPECT_FALSE(p2.run(zemb02::run));
  EXPECT_EQ(p2.trimmed(1), "   THE MERIDANE IS DIVIDED INTO 3 SECTIONS:");
  EXPECT_EQ(p2.trimmed(14), "* INITIALIZATION * --> *   DATA ENTRY    * --> *   SUMMARIES   *");
  // The drawing is the same above and below its middle row 14, so row 17 mirrors row 11 and row 16
  // mirrors row 12.
  EXPECT_EQ(p2.trimmed(17), p2.trimmed(11));
  EXPECT_EQ(p2.trimmed(16), p2.trimmed(12));
  // Page 2 ends in a drawing: it asks for a key as page 1 does.
  EXPECT_EQ(p2.trimmed(18), "");
  EXPECT_EQ(p2.trimmed(19), "");
  EXPECT_EQ(p2.trimmed(20), "  Press any key to continue.");
  EXPECT_EQ(p2.screen.cursor_row, 20);
  // The prompt has two blanks and 26 letters and signs, so it ends in column 28 and the cursor
  // waits in the next one.
  EXPECT_EQ(p2.screen.cursor_column, 29);

  TestMachine p4;
  p4.block = m.block;
  put_label(p4);
  // Three keys after the question mark turn three pages, which gives page 4. Letters serve as well
  // as digits.
  p4.type("?abc");
  EXPECT_FALSE(p4.run(zemb02::run));
  EXPECT_EQ(p4.trimmed(1), "  The DATA ENTRY phase is divided into 9 segments:");
  EXPECT_EQ(p4.trimmed(19), "     9)  Scratch Pad Notes");
  EXPECT_EQ(p4.row(22).substr(0, 73),
            "  Customer orders are input via multiple data categories.  A single order");
  // This page fills the screen to the bottom. A scroll would have moved the heading off row 1,
  // which is checked above.
  EXPECT_NE(p4.trimmed(24), "");  // the last row is written without scrolling
}

TEST_P(Help, RestrictionsFollowTheMachine) {
  // Six keys after the question mark give page 7, the table of limits.
  m.type("?").type("123456");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(2), "            CURRENT MERIDANE    PROGRAM RESTRICTIONS");
  // The accounts the directory of drive B: takes on this machine.
  if (GetParam() == 2) {
    EXPECT_EQ(m.trimmed(6), "             1.  Max # Accounts                    -  15");
    EXPECT_EQ(m.trimmed(7), "             2.  Max # Tracking Tasks              -  20");
  } else {
    EXPECT_EQ(m.trimmed(6), "             1.  Max # Accounts                    -   4");
    EXPECT_EQ(m.trimmed(7), "             2.  Max # Tracking Tasks              -  30");
  }
  // The figures the list editor enforces.
  const std::pair<int, const char*> rows[] = {
      {8, "             3.  Max # Package/Studio Exp. Items   -  80"},
      {9, "             4.  Max # Gift Folio Types            -  25"},
      {12, "  PER ACCOUNT :"},
      {14, "             1.  Max # Proofs                      - 265"},
      {15, "             2.  Max # Photograph Entries          - 150"},
      {16, "             3.  Max # Albums                      -   3"},
      {17, "             4.  Max # Gift Folios                 -  75"},
      {18, "             5.  Max # Purchasers                  -  50"},
      {19, "             6.  Max # Package/Studio Exp. Entries -  80"},
      {20, "             7.  Max # Credit/Payment Entries      -  50"},
      {21, "             8.  Max # Different Negative Labels"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(m.trimmed(row), text) << row;
  for (int row : {1, 3, 4, 10, 11, 13, 23, 24}) EXPECT_EQ(m.trimmed(row), "") << row;
  // The eighth limit runs over two rows, and its figure stands on the second, so row 21 has a
  // label without a number.
  EXPECT_EQ(m.trimmed(22), "                   Generated                       - 250");
}

TEST_P(Help, AccountsOnDriveCAreTen) {
  // Drive number 3 is C, so the labelled master file has to be there as well. The limit is then 10
  // for both machine types, unlike on drive B.
  m.block.data_drive = 3;
  m.put_file("C:MASINT.ZEM", labelled_master("SMITH STUDIO DISC 1", "WEDDINGS"));
  m.type("?").type("123456");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(6), "             1.  Max # Accounts                    -  10");
}

TEST_P(Help, LastPageThenMainMenuWithTheAccountStillOpen) {
  m.block.account_number = 5;
  // The return moves the selector to the second item before the help is opened. Eight keys then
  // stop at page 9.
  m.type("\r?").type("12345678");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(10), "                Refer to the 'MERIDANE    USER'S GUIDE'");

  TestMachine t;
  t.block = m.block;
  put_label(t);
  t.type("\r?").type("123456789");
  EXPECT_FALSE(t.run(zemb02::run));
  EXPECT_EQ(t.text(3, 19, 15), "M E R I D A N E");
  // The ninth key leads to the main menu with its selector on the first item, although the help
  // was opened from the second item of another menu.
  EXPECT_TRUE(selector_on(t, 8));
  EXPECT_EQ(t.block.account_number, 5);

  // The next start shows the account's menu again.
  EXPECT_FALSE(t.run(zemb02::run));
  EXPECT_EQ(t.text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU");
}

TEST_P(Help, QuestionMarkWorksInEveryMenu) {
  // A leading A is a mark for this loop, not a key: it stands for an open account. The X keys
  // behind it lead on to the purchaser and product menus.
  for (const char* reach : {"", "\r\rX", "A", "AX", "AXX"}) {
    TestMachine t;
    t.block.machine_type = m.block.machine_type;
    put_label(t);
    std::string keys = reach;
    if (!keys.empty() && keys[0] == 'A') {
      t.block.account_number = 2;
      // Takes the mark out so that it is not typed into the menu.
      keys.erase(0, 1);
    }
    t.type(keys).type("?123456789");
    EXPECT_FALSE(t.run(zemb02::run));
    EXPECT_EQ(t.text(3, 19, 15), "M E R I D A N E") << reach;
    EXPECT_TRUE(selector_on(t, 8)) << reach;
  }
}

INSTANTIATE_TEST_SUITE_P(Machines, Help, ::testing::Values(1, 2), machine_name);

}  // namespace
}  // namespace zembra::test
