// The data disc label: asked for on a disc without one, typed anew from the main menu.

#include <gtest/gtest.h>

#include "menu_test_support.h"

namespace zembra::test {
namespace {

const std::string kMaster = "B:MASINT.ZEM";

// Record n of the master file: status byte and the 50 characters of the label.
std::string label_record(const TestMachine& m, int n) {
  const std::string bytes = m.file(kMaster);
  // Records are numbered from 1, so record 3 starts after two whole record lengths.
  const auto start = static_cast<std::size_t>(n - 1) * kFormRecordLength;
  // A file too short for the whole record gives "", which fails the comparison in the test instead
  // of letting substr throw.
  if (bytes.size() < start + kFormRecordLength) return "";
  return bytes.substr(start, 51);
}

// Each test runs once per machine type. The keys typed into m drive the program, and a run that
// uses them up while the program still waits gives an empty result.
class Label : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override { m.block.machine_type = static_cast<std::int16_t>(GetParam()); }
  TestMachine m;
};

TEST_P(Label, DiscWithoutLabelAsksForOneFirst) {
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(1), "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)");
  // The thirteenth character is the first cell of the entry field, where the cursor waits.
  EXPECT_EQ(m.row(2).substr(0, 13), "LINE  1   :  ");
  EXPECT_EQ(m.screen.cursor_row, 2);
  EXPECT_EQ(m.screen.cursor_column, 13);
  EXPECT_EQ(m.trimmed(24), "");
}

TEST_P(Label, BothLinesAreStoredAndShown) {
  m.type("SMITH STUDIO\r").type("DISC 2\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(label_record(m, 3), '\x09' + fit("SMITH STUDIO", 50));
  EXPECT_EQ(label_record(m, 4), '\x09' + fit("DISC 2", 50));
  // Records 1 and 2 take up space in the new file although only 3 and 4 hold the label.
  EXPECT_EQ(m.file(kMaster).size(), 4U * kFormRecordLength);
  // The caption and its two blanks take 18 columns from column 10, so the label itself starts in
  // column 28 on both rows.
  EXPECT_EQ(m.text(19, 10, 30), "DATA DISC LABEL:  SMITH STUDIO");
  EXPECT_EQ(m.text(20, 28, 7), "DISC 2 ");
  EXPECT_TRUE(selector_on(m, 8));
}

TEST_P(Label, SecondPromptOnTheNextRow) {
  // The second line gets no return, since finishing it would replace the dialogue with the main
  // menu.
  m.type("ONE\r").type("TW");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(2), "LINE  1   : ONE");
  EXPECT_EQ(m.trimmed(3), "LINE  2   : TW");
}

// Status byte 9 marks a record as filled even when its text is all blanks, so the second run does
// not ask again.
TEST_P(Label, EmptyLinesStillLabelTheDisc) {
  m.type("\r\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(label_record(m, 3), '\x09' + std::string(50, ' '));
  EXPECT_EQ(label_record(m, 4), '\x09' + std::string(50, ' '));

  EXPECT_FALSE(m.run(zemb02::run));  // labelled now: straight to the main menu
  EXPECT_EQ(m.text(3, 19, 15), "M E R I D A N E");
}

TEST_P(Label, SixtyCharactersKeepTheFirstFifty) {
  // 26 capitals, 10 digits and 14 small letters make fifty, so the stored text ends with "n".
  const std::string sixty = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789abcdefghijklmnopqrstuvwx";
  ASSERT_EQ(sixty.size(), 60U);
  m.type(sixty + "\r").type("\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(label_record(m, 3), '\x09' + sixty.substr(0, 50));
  EXPECT_EQ(m.trimmed(19), std::string(9, ' ') + "DATA DISC LABEL:  " + sixty.substr(0, 50));
}

TEST_P(Label, BackspaceAtTheStartDoesNothingAfterThreeLeavesTwo) {
  m.type("\b\bABC\b");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.trimmed(2), "LINE  1   : AB");
  // The field starts in column 13 and two characters are left, so the cursor rests in column 15.
  EXPECT_EQ(m.screen.cursor_column, 15);

  TestMachine t;
  t.block = m.block;
  t.type("\b\bABC\b\r").type("\b\r");
  EXPECT_FALSE(t.run(zemb02::run));
  EXPECT_EQ(label_record(t, 3), '\x09' + fit("AB", 50));
  EXPECT_EQ(label_record(t, 4), '\x09' + std::string(50, ' '));
}

TEST_P(Label, ControlKeysStayOutOfTheLabel) {
  // The arrow key is two bytes beginning with a null, hence the explicit length. Taken byte by
  // byte, its H would turn the label into "AHB".
  m.type("A").esc().ctrl('Z').key(std::string("\0H", 2)).type("B\r\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(label_record(m, 3), '\x09' + fit("AB", 50));
}

TEST_P(Label, SetupFromTheMainMenuReplacesTheLabel) {
  put_label(m, "OLD ONE", "OLD TWO");
  // Three returns bring the selector to the setup item and X chooses it. The empty second line
  // must wipe out "OLD TWO" as well.
  m.type("\r\r\rX").type("NEW ONE\r").type("\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(19, 28, 8), "NEW ONE ");
  EXPECT_EQ(m.text(20, 28, 8), "        ");
  EXPECT_TRUE(selector_on(m, 8));
}

TEST_P(Label, SetupReturnsToTheAccountMenuWhileAnAccountIsOpen) {
  put_label(m);
  // With an account number in the block, setup ends in the account menu instead of the main menu.
  m.block.account_number = 3;
  m.type("?123456789").type("\r\r\rX").type("A\rB\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU");
  EXPECT_EQ(label_record(m, 3), '\x09' + fit("A", 50));
}

TEST_P(Label, OtherBytesOfTheRecordsAreKept) {
  std::string master = labelled_master("OLD", "OLD");
  // The offset skips records 1 and 2, then the status byte and 50 label characters of record 3, so
  // the Z's lie just behind the label.
  master.replace(2 * kFormRecordLength + 51, 30, std::string(30, 'Z'));
  m.put_file(kMaster, master);
  m.type("\r\r\rX").type("N\rM\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.file(kMaster).substr(2 * kFormRecordLength + 51, 30), std::string(30, 'Z'));
  EXPECT_EQ(m.file(kMaster).substr(0, 2 * kFormRecordLength),
            std::string(2 * kFormRecordLength, '\0'));
}

TEST_P(Label, FailedSaveIsShownAndTheLabelAskedForAgain) {
  // The fault hits the first save only: the second run below stores its label with no change to
  // the faults.
  m.faults().fail_write = 1;
  m.type("FIRST\r").type("TRY\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_FALSE(m.disc.exists(kMaster));
  EXPECT_EQ(m.trimmed(1), "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)");
  EXPECT_EQ(m.text(2, 1, 13), "LINE  1   :  ");
  EXPECT_EQ(m.screen.cursor_row, 2);
  EXPECT_EQ(m.screen.cursor_column, 13);
  // The message stands on row 4, below both entry rows, so the renewed prompt does not cover it.
  EXPECT_NE(m.trimmed(4).find("CANNOT WRITE"), std::string::npos) << m.trimmed(4);

  m.type("SECOND\r").type("TRY\r");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(label_record(m, 3), '\x09' + fit("SECOND", 50));
  EXPECT_EQ(m.text(19, 28, 7), "SECOND ");
}

INSTANTIATE_TEST_SUITE_P(Machines, Label, ::testing::Values(1, 2), machine_name);

}  // namespace
}  // namespace zembra::test
