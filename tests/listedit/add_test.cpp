// Add, insert, delete and edit on the credits and payments list, and what the save writes.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Bytes per record of the MDE file. As the checks below read it, byte 0 is the status, bytes 1 and
// 2 the purchaser's number, 3 to 10 the date, and the next column starts at 11.
constexpr int kMdeLength = 49;

// Each test writes a list of n entries, queues the keys and then runs the program. Nothing is
// typed until run, so the order of the calls on m is the order in which the keys are read. Tests
// that end with an escape mostly look at the file; the others look at the screen as the last key
// left it.
struct Changes : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  }
  void with(int n) { m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(n))); }
  // One whole credit entry.
  void type_entry(const std::string& date) {
    // Six columns, each closed by a return. SMITH is already in the purchaser file, so the entry
    // refers to number 1.
    m.type("SMITH\r").type(date + "\r").type("CASH\rP\r5\rOK\r");
  }
  std::string number_at(int row) const {
    const std::string t = trim_right(m.text(row, 1, 4));
    // For a blank row find_first_not_of gives npos; taking the smaller of it and the size gives an
    // empty string instead of an exception from substr.
    return t.substr(std::min(t.find_first_not_of(' '), t.size()));
  }
  std::string saved(int r) const { return record_at(m.file("B:MDE05.ZEM"), kMdeLength, r); }
  // The record that with() wrote for entry k, for telling whether it was kept or moved.
  std::string original(int k) const {
    return encode(kMde, mde(1, "DAY" + std::to_string(k), std::to_string(k)));
  }
};

TEST_F(Changes, AddingToThreeTypesOnTheFourthRowWithoutRedrawing) {
  with(3);
  m.ctrl('A');
  type_entry("D4");
  m.run(zemb03::run);
  // Entry k stands on row k + 5 while the page starts at 1: entry 3 on row 8, the new one on row
  // 9, and the empty entry 5 waits on row 10.
  EXPECT_EQ(number_at(8), "3");
  EXPECT_EQ(m.text(9, 18, 2), "D4");
  EXPECT_EQ(number_at(10), "5");
  EXPECT_EQ(m.screen.cursor_row, 10);
  EXPECT_EQ(m.screen.cursor_column, 6);
}

TEST_F(Changes, AddingTheTenthScrollsThePage) {
  with(3);
  m.ctrl('A');
  for (int k = 4; k <= 10; ++k) type_entry("D" + std::to_string(k));
  m.run(zemb03::run);
  // Rows 6 to 15 show ten entries. The empty entry 11 needs the last row, so entry 1 leaves the
  // page and 2 comes to the top.
  EXPECT_EQ(number_at(6), "2");
  EXPECT_EQ(number_at(14), "10");
  EXPECT_EQ(number_at(15), "11");
  EXPECT_EQ(m.screen.cursor_row, 15);
}

TEST_F(Changes, AddingToTwelve) {
  with(12);
  m.ctrl('A');
  m.run(zemb03::run);
  // Adding goes straight to the end of the list: entry 13 waits on row 15, with 4 to 12 above it.
  EXPECT_EQ(number_at(6), "4");
  EXPECT_EQ(number_at(14), "12");
  EXPECT_EQ(number_at(15), "13");
}

TEST_F(Changes, DeletedEntryShowsTheDeletedText) {
  with(5);
  m.ctrl('D').type("3\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(8), " 3" + blanks(17) + "* * *  D E L E T E D  * * *");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST_F(Changes, AddingToTwelveScrollsOneEntryAtATime) {
  with(12);
  m.ctrl('A');
  type_entry("D13");
  m.run(zemb03::run);
  // One more entry moves the page by one, from 4 to 13 to 5 to 14.
  EXPECT_EQ(number_at(6), "5");
  EXPECT_EQ(number_at(14), "13");
  EXPECT_EQ(m.text(14, 18, 3), "D13");
  EXPECT_EQ(number_at(15), "14");
}

TEST_F(Changes, AddedEntriesAreSavedAbandonedOnesAreNot) {
  with(1);
  m.ctrl('A');
  type_entry("D2");
  // The escape comes in the first column of entry 3, so that entry is dropped and the end record
  // takes its place.
  m.type("SMI").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(saved(1), original(1));
  EXPECT_EQ(saved(2),
            encode(kMde, record(kMde, {{"", 1}, {"D2"}, {"CASH"}, {"P"}, {"5"}, {"OK"}})));
  EXPECT_EQ(static_cast<unsigned char>(saved(3)[0]), kEndRecord);
  EXPECT_EQ(saved(3).substr(1, 2), "LR");
}

TEST_F(Changes, InsertBeforeTheSecondOfFive) {
  with(5);
  m.ctrl('I').type("2\r");
  m.run(zemb03::run);
  EXPECT_EQ(number_at(6), "1");
  // The new entry takes number 2 and the old 2 to 4 move down a row. The old 5 is now 6 and lies
  // outside the page, which still ends at 5.
  EXPECT_EQ(number_at(7), "2");
  EXPECT_EQ(m.text(7, 6, 10), blanks(10));
  EXPECT_EQ(number_at(8), "3");
  EXPECT_EQ(m.text(8, 18, 4), "DAY2");
  EXPECT_EQ(number_at(10), "5");
  EXPECT_EQ(number_at(11), "");  // the page bounds are not widened
  EXPECT_EQ(m.screen.cursor_row, 7);
  EXPECT_EQ(m.screen.cursor_column, 6);
}

TEST_F(Changes, InsertedEntryIsTypedAndSavedInItsPlace) {
  with(5);
  m.ctrl('I').type("2\r");
  type_entry("NEW");
  m.esc();
  m.run(zemb03::run);
  EXPECT_EQ(saved(1), original(1));
  EXPECT_EQ(saved(2).substr(3, 8), "NEW     ");
  // Old entry k is now record k + 1, so the end record moves from 6 to 7.
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(saved(k + 1), original(k)) << k;
  EXPECT_EQ(static_cast<unsigned char>(saved(7)[0]), kEndRecord);
}

TEST_F(Changes, InsertOutsideThePageAsksAgain) {
  with(5);
  m.ctrl('I').type("7\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(18, 1, 65), "INSERT BEFORE WHICH ENTRY? 7        ENTRY OUTSIDE DISPLAY BOUNDS ");
  EXPECT_EQ(m.screen.cursor_row, 18);
  // The question with its blank is 27 characters long, so the cursor is back at the start of the
  // answer in column 28.
  EXPECT_EQ(m.screen.cursor_column, 28);
}

TEST_F(Changes, DeleteThirdOfFiveWritesFourRecords) {
  with(5);
  const std::string before = m.file("B:MDE05.ZEM");
  m.ctrl('D').type("3\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const std::string after = m.file("B:MDE05.ZEM");
  // Entries 4 and 5 move up to close the gap, and the end record follows as the fifth. The file
  // itself is not shortened.
  EXPECT_EQ(after.substr(0, 4 * kMdeLength), original(1) + original(2) + original(4) + original(5));
  EXPECT_EQ(static_cast<unsigned char>(saved(5)[0]), kEndRecord);
  // The record after the end record keeps what it held.
  EXPECT_EQ(saved(6), record_at(before, kMdeLength, 6));
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(Changes, DeleteThenEditKeepsTheEntry) {
  with(5);
  // Choosing a deleted entry for editing takes the deletion back, even though the escape comes
  // before any column is typed.
  m.ctrl('D').type("3\r").ctrl('E').type("3\r").esc();
  m.run(zemb03::run);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(saved(k), original(k)) << k;
}

TEST_F(Changes, DeleteOutsideThePageReturnsToTheView) {
  with(5);
  m.ctrl('D').type("9\r");
  // Unlike insert and edit, which ask again, delete drops the question when the number is outside
  // the page.
  m.run(zemb03::run);
  EXPECT_EQ(m.text(18, 1, 57), blanks(57));
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST_F(Changes, EditKeepsValuesOnEmptyReturnAndMovesOn) {
  with(3);
  // Six answers for six columns: the bare returns keep the old values and only the third column
  // changes.
  m.ctrl('E').type("2\r").type("\r\rBANK\r\r\r\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 28, 5), "BANK ");
  EXPECT_EQ(m.screen.cursor_row, 8);  // on to entry 3
  EXPECT_EQ(m.screen.cursor_column, 6);
  EXPECT_EQ(m.text(9, 6, 10), "^^^^^^^^^^");
}

TEST_F(Changes, EditWrapsToTheFirstEntryOfThePage) {
  with(2);
  // Entry 2 is the last of the page, so after its six columns the cursor goes to entry 1 on row 6.
  m.ctrl('E').type("2\r").type("\r\r\r\r\r\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.screen.cursor_row, 6);
  EXPECT_EQ(m.text(7, 6, 10), "^^^^^^^^^^");
}

TEST_F(Changes, EditAbandonedKeepsTheColumnsAlreadyTyped) {
  with(3);
  // Two columns are closed with a return and the third is broken off, so JONES and NEWDAY are
  // saved while CHECK stays.
  m.ctrl('E').type("2\r").type("JONES\rNEWDAY\rCAR").esc();
  m.run(zemb03::run);
  // Purchaser records are 11 bytes long. JONES was not in the file, so it is added as the second
  // record, at offset 11, and the entry now refers to number 2.
  EXPECT_EQ(m.file("B:NDE05.ZEM").substr(11, 11), encode(kNde, nde("JONES")));
  EXPECT_EQ(saved(2).substr(1, 2), int16_bytes(2));
  EXPECT_EQ(saved(2).substr(3, 8), "NEWDAY  ");
  EXPECT_EQ(saved(2).substr(11, 5), "CHECK");
}

TEST_F(Changes, EditOutsideThePageAsksAgain) {
  with(3);
  m.ctrl('E').type("4\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(18), "EDIT WHICH ENTRY? 4        ENTRY OUTSIDE DISPLAY BOUNDS");
  EXPECT_EQ(m.screen.cursor_column, 19);
}

TEST(FullList, PhotoSizesAtFifteenRefuseAddAtOnce) {
  TestMachine m;
  open_screen(m, 3);
  std::vector<Record> sizes;
  // Fifteen sizes fill this list, so CTRL-A is answered with the message and one beep instead of
  // an empty entry.
  for (int k = 1; k <= 15; ++k) sizes.push_back(fint("S" + std::to_string(k)));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, sizes));
  m.ctrl('A');
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(18), "MAX. ENTRY COUNT REACHED  -  NO MORE ADDITIONS");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.screen.beeps, 1);
  m.enter();  // CR in ADD resumes adding: the full list again
  m.run(zemb03::run);
}

TEST(FullList, ReachingTheMaximumWhileAdding) {
  TestMachine m;
  open_screen(m, 3);
  std::vector<Record> sizes;
  for (int k = 1; k <= 14; ++k) sizes.push_back(fint("S" + std::to_string(k)));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, sizes));
  // The entry takes the last free place, 15. The return after it tries to go on adding to the full
  // list, which gives the second beep, and the escape then leaves and saves.
  m.ctrl('A').type("LAST\r1\r1\r1\r1\r1\r1\r").enter().esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const auto saved = read_list(m.disc, "B:FINT.ZEM", kFint, 1, 20);
  ASSERT_EQ(saved.size(), 15U);
  // Index 14 is the fifteenth entry; its name is filled with blanks to 10 characters.
  EXPECT_EQ(saved[14].fields[0].text, "LAST      ");
  EXPECT_EQ(m.screen.beeps, 2);
}

}  // namespace
}  // namespace zembra::test
