// The start sequence, the main menu and the dispatch of menu items.

#include <gtest/gtest.h>

#include "menu_test_support.h"

namespace zembra::test {
namespace {

// Drives the menu program from its start to the point where it hands over, for both machine types.
// A test sets the shared block and the disc label, queues keys and calls run; no result means a
// menu is still waiting, a program name means the hand-over. The account number in the block
// decides which menu comes first, and the chosen item leaves its screen number in the block for
// the next program. As the block survives a run, a second run on the same machine shows what a
// return to the menus looks like.
class Both : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    m.block.machine_type = static_cast<std::int16_t>(GetParam());
    put_label(m);
  }
  TestMachine m;
};

TEST_P(Both, MainMenuShowsHeadingItemsAndLabel) {
  // Replaces the label from SetUp with a first line of 50 letters, which must appear uncut.
  put_label(m, std::string(50, 'A'), "SECOND LINE");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(3), std::string(18, ' ') + "M E R I D A N E      Version 1.23");
  EXPECT_EQ(m.trimmed(5), std::string(20, ' ') + "Software for Professional Photographers");
  EXPECT_EQ(m.trimmed(8), std::string(24, ' ') + "[X]   SYSTEM FAMILIARIZATION");
  EXPECT_EQ(m.trimmed(10), std::string(24, ' ') + "[ ]   DISPLAY CURRENT ACCOUNTS");
  EXPECT_EQ(m.trimmed(12), std::string(24, ' ') + "[ ]   INITIALIZE STUDIO DATA");
  EXPECT_EQ(m.trimmed(14), std::string(24, ' ') + "[ ]   SETUP DATA DISC LABEL");
  EXPECT_EQ(m.trimmed(16),
            std::string(24, ' ') +
                (GetParam() == 2 ? "[ ]   EXIT PROGRAM TO CP/M" : "[ ]   EXIT PROGRAM TO MS-DOS"));
  EXPECT_EQ(m.trimmed(19), std::string(9, ' ') + "DATA DISC LABEL:  " + std::string(50, 'A'));
  EXPECT_EQ(m.trimmed(20), std::string(27, ' ') + "SECOND LINE");
  // Ten rows are compared with their text and these fourteen must be blank, which accounts for all
  // 24 rows.
  for (int r : {1, 2, 4, 6, 7, 9, 11, 13, 15, 17, 18, 21, 22, 23}) {
    EXPECT_EQ(m.trimmed(r), "") << r;
  }
  EXPECT_EQ(m.trimmed(24),
            std::string(14, ' ') + "X CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE   ? HELP");
  EXPECT_EQ(m.block.album_number, 1);
}

// Both -1 and 0 count as no open account; from 1 on the account menu comes first.
TEST_P(Both, HomeMenuFollowsTheAccount) {
  for (const std::int16_t account :
       {std::int16_t{-1}, std::int16_t{0}, std::int16_t{1}, std::int16_t{7}}) {
    TestMachine t;
    t.block.machine_type = m.block.machine_type;
    t.block.account_number = account;
    put_label(t);
    EXPECT_FALSE(t.run(zemb02::run));
    if (account > 0) {
      EXPECT_EQ(t.text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << account;
    } else {
      EXPECT_EQ(t.text(3, 19, 15), "M E R I D A N E") << account;
    }
  }
}

TEST_P(Both, ExitReturnsToTheOperatingSystemWithoutClearing) {
  // Backspace on the first item wraps round to the fifth, on row 8 + 4 * 2 = 16. The menu must
  // still be on the screen afterwards.
  m.type("\b").type("X");
  EXPECT_EQ(m.run(zemb02::run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.text(16, 25, 3), "[X]");
  EXPECT_EQ(m.text(3, 19, 15), "M E R I D A N E");
}

TEST_P(Both, FamiliarizationHandsOverToTheTutorial) {
  // A small x chooses just as a capital one does.
  m.type("x");
  EXPECT_EQ(m.run(zemb02::run), ProgramName::ZEMB00);
}

TEST_P(Both, ColoursOfTheBlockAreSet) {
  // The block holds colours as fractions and they are rounded, not cut: 14.4 gives 14, and 0.6
  // gives 1 where cutting would give 0.
  m.block.foreground_colour = 14.4F;
  m.block.background_colour = 0.6F;
  m.block.border_colour = 3.0F;
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.screen.at(3, 19).fg, 14);
  EXPECT_EQ(m.screen.at(3, 19).bg, 1);
  EXPECT_EQ(m.screen.border, 3);
}

struct DispatchCase {
  std::int16_t account;
  const char* keys;
  std::int16_t screen;
};

// The keys are a path from the first menu: a return moves down one item, a backspace on the first
// item goes to the last, and X chooses. So \r\rX\bX opens the third item of the main menu and then
// takes the last item of the menu behind it.
const DispatchCase kDispatch[] = {
    {0, "\rX", 22},               // DISPLAY CURRENT ACCOUNTS
    {0, "\r\rX\rX", 3},           // PHOTOGRAPHS
    {0, "\r\rX\bX", 4},           // INVOICE COMMENTS/TAX-DISCOUNT RATES
    {0, "\r\rX\r\r\r\rX", 10},    // TASK TIMELINE LABEL IDENTIFIERS
    {2, "\r\rX", 19},             // CUSTOMER STATUS TIMELINE UPDATES
    {2, "\r\r\r\rX", 11},         // ROLL/FRAME NO., PROOF NO. DIRECTORY
    {2, "\bX", 16},               // CREDITS/PAYMENTS
    {2, "X\r\rX", 41},            // INDIVIDUAL ORDER SALES INVOICE
    {2, "X\r\r\r\r\r\r\rX", 33},  // PROOF ID DIRECTORY DUPLICATION SEARCH
    {2, "X\bX", 18},              // SCRATCH PAD NOTES
    {2, "XX\rX", 26},             // PHOTOGRAPH SALES (PROOF ID SORTED)
    {2, "XX\r\r\r\r\r\rX", 39},   // COLOR LAB 1 INVOICE
    {2, "XX\bX", 38},             // NET PROFIT SUMMARY (COLOR LAB 2)
};

TEST_P(Both, ItemsWithAScreenHandOverToSetUp) {
  for (const auto& c : kDispatch) {
    // A new machine for each path, because a run changes the block and would start the next path
    // from a different state.
    TestMachine t;
    t.block.machine_type = m.block.machine_type;
    t.block.account_number = c.account;
    put_label(t);
    t.type(c.keys);
    EXPECT_EQ(t.run(zemb02::run), ProgramName::ZEMB01) << c.keys;
    EXPECT_EQ(t.block.screen_number, c.screen) << c.keys;
    EXPECT_EQ(t.block.account_number, c.account) << c.keys;
  }
}

TEST_P(Both, ReturnToMainMenuClosesTheAccount) {
  // The help pages lead to the main menu with the account still open.
  m.block.account_number = 4;
  // The question mark and nine keys lead through the help to the main menu. Two returns and X open
  // the initialization menu, and the last X takes its first item, the way back, which closes the
  // account.
  m.type("?123456789").type("\r\rX").type("X");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.block.account_number, -1);
  EXPECT_EQ(m.text(3, 19, 15), "M E R I D A N E");
  EXPECT_TRUE(selector_on(m, 8));
}

TEST_P(Both, ExitAccountClosesItAndShowsTheMainMenu) {
  m.block.account_number = 4;
  m.type("\rX");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.block.account_number, -1);
  EXPECT_EQ(m.text(3, 19, 15), "M E R I D A N E");
  EXPECT_TRUE(selector_on(m, 8));
}

TEST_P(Both, ProductMenuLeadsBackToTheAccountMenu) {
  m.block.account_number = 4;
  // The first X opens the purchaser menu, the second the product menu, and the third takes that
  // menu's first item, which leads back to the account.
  m.type("XXX");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU");
  EXPECT_TRUE(selector_on(m, 3));
}

TEST_P(Both, PurchaserMenuClearsALeftoverBatch) {
  m.block.account_number = 4;
  // Counts from a batch that was not finished. Opening the purchaser menu has to zero them, or
  // they would be carried into the next choice.
  m.block.queue_pending = 5;
  m.block.queue_batch = 7;
  m.type("X");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.block.queue_item, 0);
  EXPECT_EQ(m.block.queue_pending, 0);
  EXPECT_EQ(m.block.queue_batch, 0);
}

TEST_P(Both, AfterAReportTheAccountMenuComesBack) {
  m.block.account_number = 4;
  m.type("X\r\r\r\rX");  // SEPARATE PHOTOGRAPH ORDER SUMMARY
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 36);
  // There are no keys left, so this run stops at its first menu. That is the account menu, not the
  // purchaser menu the report was chosen from.
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU");
}

// The check comes before any key is read, so the X is still waiting. No label was put on the disc
// either, so a master file there would mean the program had gone on too far.
TEST(StartGuard, MachineTypeZeroIsDenied) {
  TestMachine m;
  m.block.machine_type = 0;
  m.type("X");
  EXPECT_EQ(m.run(zemb02::run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
  EXPECT_EQ(m.keys.left(), 1U);
  EXPECT_FALSE(m.disc.exists("B:MASINT.ZEM"));
}

INSTANTIATE_TEST_SUITE_P(Machines, Both, ::testing::Values(1, 2), machine_name);

}  // namespace
}  // namespace zembra::test
