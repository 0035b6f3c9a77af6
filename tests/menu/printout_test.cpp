// The multiple summary printout menu: preselection, a batch handed from report to report
// through the hand-over block, and the status column, on both machines.

#include <gtest/gtest.h>

#include "menu_test_support.h"

namespace zembra::test {
namespace {

// Items 2 to 15 stand on rows 6 to 19, so item 3 is on row 7. Items 1 and 16 are set apart by rows
// 5 and 20, which hold no item.
int item_row(int item) {
  return item == 1 ? 4 : item == 16 ? 21 : item + 4;
}

// SetUp already types the keys that lead to the printout menu, so whatever a test types afterwards
// starts on item 1.
class Printout : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    m.block.machine_type = static_cast<std::int16_t>(GetParam());
    m.block.account_number = 6;
    // On a disc without a label the prompt for one would swallow the keys typed below.
    put_label(m);
    m.type("X\rX");  // purchaser menu, then item 2
  }
  // Carriage returns from item 1 down to item.
  void down_to(int item) { m.type(std::string(static_cast<std::size_t>(item - 1), '\r')); }
  // The status field is ten columns wide, so expected words are padded, as in "DONE      ".
  std::string status(int item) const { return m.text(item_row(item), 10, 10); }
  TestMachine m;
};

TEST_P(Printout, MenuLayout) {
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(1), std::string(22, ' ') + "MULTIPLE SUMMARY PRINTOUT SELECTION MENU");
  // 9 blanks, STATUS and 9 more blanks fill 24 columns. The bracket therefore opens in column 25
  // and the selector stands in column 26, which is why marks are read with text(row, 25, 3).
  EXPECT_EQ(m.trimmed(4), std::string(9, ' ') + "STATUS" + std::string(9, ' ') +
                              "[X]  RETURN TO SALES SUMMARY MENU");
  EXPECT_EQ(m.trimmed(5), std::string(9, ' ') + "------");
  EXPECT_EQ(m.trimmed(6), std::string(24, ' ') + "[ ]  INDIVIDUAL ORDER SALES INVOICE");
  EXPECT_EQ(m.trimmed(14), std::string(24, ' ') + "[ ]  ALBUM PAGE REQUIREMENTS");
  EXPECT_EQ(m.trimmed(19), std::string(24, ' ') + "[ ]  NET PROFIT SUMMARY (COLOR LAB 2)");
  EXPECT_EQ(m.trimmed(20), "");
  EXPECT_EQ(m.trimmed(21), std::string(24, ' ') + "[ ]  EXECUTE SELECTED PRINTOUTS");
  EXPECT_TRUE(selector_on(m, 4));
  // Opening the menu must not start or resume a batch.
  EXPECT_EQ(m.block.queue_item, 0);
}

TEST_P(Printout, KeysOnTheBottomRowAndTheArrowsMove) {
  const std::string down("\0P", 2);
  const std::string up("\0H", 2);
  m.key(down).key(down).key("X").key(up);  // item 3 marked, then back to item 3
  EXPECT_FALSE(m.run(zemb02::run));
  // 14 blanks, 52 characters of text and 14 blanks fill the 80 columns.
  EXPECT_EQ(m.row(24), std::string(14, ' ') +
                           "X MARKS OR CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE" +
                           std::string(14, ' '));
  EXPECT_TRUE(selector_on(m, item_row(3)));
  // Item 2 was only passed over, so it stays unmarked.
  EXPECT_EQ(m.text(item_row(2), 25, 3), "[ ]");
  // The up arrow has to be the first key in the menu to show the wrap from item 1 to item 16,
  // hence a second machine.
  TestMachine wrap;
  wrap.block = m.block;
  put_label(wrap);
  wrap.type("X\rX").key(up);
  EXPECT_FALSE(wrap.run(zemb02::run));
  EXPECT_TRUE(selector_on(wrap, item_row(16)));
}

TEST_P(Printout, BackspaceOnTheFirstItemGoesToExecute) {
  m.key("\b");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_TRUE(selector_on(m, 21));
}

TEST_P(Printout, ReturnOnExecuteGoesToTheFirstItem) {
  // Fifteen returns reach item 16; the one after them wraps to item 1 without executing anything.
  down_to(16);
  m.enter();
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_TRUE(selector_on(m, 4));
  EXPECT_EQ(m.text(21, 25, 3), "[ ]");
}

TEST_P(Printout, BackspaceFromExecuteGoesToTheLastReport) {
  // The first backspace wraps from item 1 to 16, the second crosses the empty row 20 to item 15.
  m.type("\b\b");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_TRUE(selector_on(m, 19));
  EXPECT_EQ(m.text(21, 25, 3), "[ ]");
}

TEST_P(Printout, XTogglesTheMarkAndMovesOn) {
  down_to(15);
  m.type("X");
  EXPECT_FALSE(m.run(zemb02::run));
  // The P can be read here because X moved the selector on to item 16.
  EXPECT_EQ(m.text(19, 25, 3), "[P]");
  EXPECT_TRUE(selector_on(m, 21));

  // Back up onto it, the selector covers the P; toggled again the mark goes.
  TestMachine t;
  t.block = m.block;
  put_label(t);
  // Fourteen returns reach item 15. X marks it and moves to 16, the backspace returns to 15, and
  // the small x clears the mark and moves on again.
  t.type("X\rX").type(std::string(14, '\r')).type("X\bx");
  EXPECT_FALSE(t.run(zemb02::run));
  EXPECT_EQ(t.text(19, 25, 3), "[ ]");
  EXPECT_TRUE(selector_on(t, 21));
}

TEST_P(Printout, MarksShowWhenTheSelectorPasses) {
  m.type("\rX").type("\b\b\r\r");  // mark item 2, back over it to 1, down to 3
  EXPECT_FALSE(m.run(zemb02::run));
  // The selector has covered this mark twice since it was set, so the P must be redrawn each time
  // the selector leaves.
  EXPECT_EQ(m.text(6, 25, 3), "[P]");
  EXPECT_EQ(m.text(4, 25, 3), "[ ]");
  EXPECT_TRUE(selector_on(m, 7));
}

TEST_P(Printout, ReturnItemShowsThePurchaserMenu) {
  // On item 1, X leaves the menu at once instead of setting a mark.
  m.type("X");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(1, 23, 38), "PURCHASER SALES SUMMARY SELECTION MENU");
  EXPECT_TRUE(selector_on(m, 5));
}

TEST_P(Printout, ExecutingWithNothingPreselectedRedrawsTheMenu) {
  down_to(16);
  m.type("X");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(21, 25, 3), "[ ]");
  EXPECT_TRUE(selector_on(m, 4));
  // Columns 1 to 24 lie left of the brackets and include the status column, so no report may have
  // left a word there.
  for (int item = 2; item <= 15; ++item)
    EXPECT_EQ(m.text(item_row(item), 1, 24), std::string(24, ' '));
  EXPECT_EQ(m.block.queue_item, 0);
  EXPECT_EQ(m.block.queue_batch, 0);
}

// Items 14 and 3 marked in that order print 3 first, then 14; the second report finds no
// data; afterwards both keep their marks and a second execute blanks the status first.
TEST_P(Printout, BatchRunsInMenuOrderAndCanRunAgain) {
  down_to(14);
  m.type("X");                              // item 14, selector now on 15
  m.type(std::string(12, '\b')).type("X");  // up to item 3, mark it
  m.type(std::string(12, '\r')).type("X");  // down to item 16: execute
  // The result names the program to start next. Later steps build on this state, so the test stops
  // here if it is wrong.
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB05);
  EXPECT_EQ(m.block.queue_item, 3);
  EXPECT_EQ(m.block.screen_number, 42);
  // Each item has the bit 1 << (15 - item): 2 for item 14, 4096 for item 3. queue_pending holds
  // only reports not yet started, while queue_batch keeps the whole selection.
  EXPECT_EQ(m.block.queue_pending, 2);       // item 14
  EXPECT_EQ(m.block.queue_batch, 2 + 4096);  // items 14 and 3
  EXPECT_EQ(status(3), "PRINTING  ");
  EXPECT_EQ(status(14), "          ");

  // The report printed; the menu program starts item 14.
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB07);
  // queue_item still held 3 when the menu came back; a positive number counts as printed. The menu
  // then took item 14 out of queue_pending, leaving 0.
  EXPECT_EQ(status(3), "DONE      ");
  EXPECT_EQ(status(14), "PRINTING  ");
  EXPECT_EQ(m.block.queue_item, 14);
  EXPECT_EQ(m.block.screen_number, 37);
  EXPECT_EQ(m.block.queue_pending, 0);

  // Item 14 found no data.
  m.block.queue_item = -14;
  // The test plays the report's part here: a negative item number tells the menu that the report
  // found no data. With nothing pending, the run ends in the menu.
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(status(3), "DONE      ");
  EXPECT_EQ(status(14), "NO DATA   ");
  EXPECT_EQ(m.text(7, 25, 3), "[P]");
  EXPECT_EQ(m.text(18, 25, 3), "[P]");
  EXPECT_EQ(m.trimmed(1), std::string(22, ' ') + "MULTIPLE SUMMARY PRINTOUT SELECTION MENU");
  EXPECT_EQ(m.text(4, 10, 6), "STATUS");
  EXPECT_TRUE(selector_on(m, 4));
  // The sign is gone again, and the batch keeps both bits although nothing is pending.
  EXPECT_EQ(m.block.queue_item, 14);
  EXPECT_EQ(m.block.queue_batch, 2 + 4096);

  // Execute again: the marks were restored, the status column is blanked first.
  m.key("\b").type("X");
  // One backspace went from item 1 to item 16 and X executed, with no item marked anew.
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB05);
  EXPECT_EQ(status(3), "PRINTING  ");
  EXPECT_EQ(status(14), "          ");
  EXPECT_EQ(m.block.queue_item, 3);
  EXPECT_EQ(m.block.queue_pending, 2);
  EXPECT_EQ(m.text(7, 25, 3), "[P]");
  EXPECT_EQ(m.text(18, 25, 3), "[P]");
}

TEST_P(Printout, NoDataAndTheBatchGoesOn) {
  down_to(4);
  m.type("XXX");  // items 4, 5 and 6
  // Each X also moves down, so the selector stands on item 7 and nine returns reach item 16.
  m.type(std::string(9, '\r')).type("X");
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB06);
  EXPECT_EQ(m.block.screen_number, 36);
  // Missing data for item 4 must not stop items 5 and 6.
  m.block.queue_item = -4;
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB08);
  EXPECT_EQ(status(4), "NO DATA   ");
  EXPECT_EQ(status(5), "PRINTING  ");
  EXPECT_EQ(m.block.screen_number, 28);
  // Items 5 and 6 use the same program, so only the screen number, 28 or 29, tells them apart.
  ASSERT_EQ(m.run(zemb02::run), ProgramName::ZEMB08);
  EXPECT_EQ(status(5), "DONE      ");
  EXPECT_EQ(m.block.screen_number, 29);
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(status(6), "DONE      ");
  EXPECT_TRUE(selector_on(m, 4));
}

TEST_P(Printout, EveryReportItemStartsItsProgram) {
  struct Report {
    int item;
    std::int16_t screen;
    ProgramName program;
  };
  // Screen numbers do not follow the menu order: item 9 has 31 and item 10 has 30.
  const Report reports[] = {
      {2, 41, ProgramName::ZEMB05},  {3, 42, ProgramName::ZEMB05},  {4, 36, ProgramName::ZEMB06},
      {5, 28, ProgramName::ZEMB08},  {6, 29, ProgramName::ZEMB08},  {7, 26, ProgramName::ZEMB07},
      {8, 27, ProgramName::ZEMB07},  {9, 31, ProgramName::ZEMB09},  {10, 30, ProgramName::ZEMB09},
      {11, 32, ProgramName::ZEMB09}, {12, 39, ProgramName::ZEMB07}, {13, 40, ProgramName::ZEMB07},
      {14, 37, ProgramName::ZEMB07}, {15, 38, ProgramName::ZEMB07},
  };
  // A fresh machine for each row keeps every batch to a single report.
  for (const auto& r : reports) {
    TestMachine t;
    t.block = m.block;
    put_label(t);
    t.type("X\rX").type(std::string(static_cast<std::size_t>(r.item - 1), '\r')).type("X");
    // Marking has moved the selector to item + 1, so 15 - item returns reach item 16: thirteen for
    // item 2, none for item 15.
    t.type(std::string(static_cast<std::size_t>(15 - r.item), '\r')).type("X");
    EXPECT_EQ(t.run(zemb02::run), r.program) << r.item;
    EXPECT_EQ(t.block.screen_number, r.screen) << r.item;
    EXPECT_EQ(t.block.queue_item, r.item);
    EXPECT_EQ(t.block.queue_batch, 1 << (15 - r.item));
  }
}

TEST_P(Printout, LeavingAfterABatchClearsTheQueue) {
  // These values describe a finished batch of item 5 alone: its bit is 1 << 10, or 1024, and
  // nothing is pending.
  m.block.queue_item = 5;
  m.block.queue_pending = 0;
  m.block.queue_batch = 1024;
  // The fixture's machine already holds keys for the way through the menus. A nonzero queue_item
  // opens the printout menu directly, so this one needs a single X.
  TestMachine t;
  t.block = m.block;
  put_label(t);
  t.type("X");  // the batch is over; item 1 leads to the purchaser menu
  EXPECT_FALSE(t.run(zemb02::run));
  EXPECT_EQ(t.text(1, 23, 38), "PURCHASER SALES SUMMARY SELECTION MENU");
  // A queue item left over would bring the next run back to the printout menu.
  EXPECT_EQ(t.block.queue_item, 0);
  EXPECT_EQ(t.block.queue_batch, 0);
}

INSTANTIATE_TEST_SUITE_P(Machines, Printout, ::testing::Values(1, 2), machine_name);

}  // namespace
}  // namespace zembra::test
