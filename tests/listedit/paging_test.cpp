// Start-up, the page display, paging and leaving.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Credits and payments (screen 16): first entry row 6, date column at 18.
struct Paging : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  }
  // Not part of SetUp, because some tests need the list file to be absent: an empty list opens in
  // ADD instead of in view.
  void with(int n) { m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(n))); }
  // The entry numbers shown on the page rows (0 for an empty row).
  std::vector<int> shown() const {
    // Rows 6 to 15 are the ten entry rows of this screen. std::stoi skips the blank before a
    // one-digit number and throws on other text, so stray words in the number column fail the
    // test.
    std::vector<int> numbers;
    for (int r = 6; r <= 15; ++r) {
      const std::string t = trim_right(m.text(r, 1, 4));
      numbers.push_back(t.empty() ? 0 : std::stoi(t));
    }
    return numbers;
  }
  // Always ten numbers, to match shown(): range(21, 23) gives 21, 22, 23 and seven zeros, and
  // range(1, 0) gives ten zeros for an empty page. Numbers past the tenth are cut off.
  static std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    v.resize(10, 0);
    return v;
  }
};

TEST_F(Paging, OpensInViewWithPromptAndStatusLine) {
  with(3);
  m.run(zemb03::run);
  std::string row = " 1 ";
  place(row, 6, "SMITH     ");
  place(row, 18, "DAY1    ");
  place(row, 28, "CHECK");
  place(row, 38, "P");
  place(row, 45, "1      ");
  place(row, 55, "REMARK");
  EXPECT_EQ(m.trimmed(6), row);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.screen.cursor_row, 19);
  // The prompt has 14 characters and a blank follows it, so typing starts at column 16.
  EXPECT_EQ(m.screen.cursor_column, 16);
  EXPECT_EQ(m.text(24, 3, 7), "ACCT#: ");
  EXPECT_EQ(m.block.album_number, 1);
}

// Ten entries fill the page exactly. CTRL-N must not go on to an empty second page.
TEST_F(Paging, TenEntriesNextShowsTheSamePage) {
  with(10);
  m.ctrl('N');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(1, 10));
}

TEST_F(Paging, TwentyThreeEntriesForwardAndBack) {
  with(23);
  // The first two keys show 11 to 20 and 21 to 23; the third finds no further page and must change
  // nothing.
  m.ctrl('N').ctrl('N').ctrl('N');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(21, 23));
}

TEST_F(Paging, TwentyThreeEntriesBackFromTheEnd) {
  with(23);
  // One step back from the last page gives 11 to 20. Had the third CTRL-N moved the position past
  // the end, CTRL-P would land elsewhere.
  m.ctrl('N').ctrl('N').ctrl('N').ctrl('P');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(11, 20));
}

// The page slides instead of turning: it starts at 7, so that the new entry 16 stands on the last
// row, 15, with nine stored entries above it. The marker goes below it on row 16, as wide as the
// ten-character name field.
TEST_F(Paging, WhileAddingTheSixteenth) {
  with(15);
  m.ctrl('A');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), (std::vector<int>{7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(m.screen.cursor_row, 15);
  EXPECT_EQ(m.screen.cursor_column, 6);
  EXPECT_EQ(m.text(16, 6, 10), "^^^^^^^^^^");
}

// Paging gives up the half-typed entry: 16 and its marker disappear. The page still starts at 7,
// so nine entries and one empty row remain.
TEST_F(Paging, NextWhileAddingTheSixteenth) {
  with(15);
  m.ctrl('A').type("JO").ctrl('N');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(7, 15));
  EXPECT_EQ(m.trimmed(16), "");
}

// Ten back from 7 would be -3, so the page must stop at entry 1.
TEST_F(Paging, PreviousAfterNextWhileAddingTheSixteenth) {
  with(15);
  m.ctrl('A').type("JO").ctrl('N').ctrl('P');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(1, 10));
}

TEST_F(Paging, EmptyListPagingShowsNoRows) {
  m.ctrl('N');
  m.run(zemb03::run);
  EXPECT_EQ(shown(), range(1, 0));
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST_F(Paging, EmptyListOpensInAddOnTheFirstRow) {
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(6), " 1");
  EXPECT_EQ(m.screen.cursor_row, 6);
  EXPECT_EQ(m.screen.cursor_column, 6);
}

TEST_F(Paging, EscSavesAndReturnsToTheMenu) {
  with(2);
  // Values other than zero, so that the zeros expected below prove that leaving resets the queue.
  m.block.queue_item = 4;
  m.block.queue_pending = 3;
  m.block.queue_batch = 7;
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.text(10, 1, 59), blanks(25) + "DATA INIT/ENTRY FILES BEING SAVED ");
  EXPECT_EQ(m.block.account_number, 5);
  EXPECT_EQ(m.block.queue_item, 0);
  EXPECT_EQ(m.block.queue_pending, 0);
  EXPECT_EQ(m.block.queue_batch, 0);
  EXPECT_EQ(m.file("B:MDE05.ZEM"), list_bytes(kMde, mdes(2)));
}

// open_screen gives account 5 here, so the -1 afterwards comes from leaving. Screen 16 keeps its
// account number on the same key.
TEST(Leaving, StudioTablesCloseTheAccount) {
  for (int screen : {2, 3, 5}) {
    TestMachine m;
    open_screen(m, screen);
    m.esc();
    EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02) << screen;
    EXPECT_EQ(m.block.account_number, -1) << screen;
  }
}

// No key is queued, so the result shows that the editor leaves without waiting for one.
TEST(Leaving, UnknownScreenReturnsToTheMenuAtOnce) {
  TestMachine m;
  open_screen(m, 17);
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
}

// Screen 16 is a valid one, which leaves the machine type as the only cause of the refusal.
TEST(Leaving, MachineTypeZeroIsDenied) {
  TestMachine m;
  open_screen(m, 16);
  m.block.machine_type = 0;
  EXPECT_EQ(m.run(zemb03::run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
}

// Entries past the first page are made from their records only when asked for: a save
// without paging writes them all as they were.
TEST_F(Paging, LongListSavedWithoutPagingKeepsEveryEntry) {
  std::vector<Record> list = mdes(23);
  // Index 21 is entry 22, on the third page, so this run never shows it. Its purchaser number 2
  // must survive although only one name is stored.
  list[21] = mde(2, "DAY22", "22");  // a purchaser the list does not name
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, list));
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:MDE05.ZEM"), list_bytes(kMde, list));
}

// An entry saved as it was stored and the same entry made, shown and encoded again give
// the same bytes: a save without paging writes what a save after paging through writes.
TEST(UntouchedEntries, SaveAsIfEveryEntryHadBeenShown) {
  struct Case {
    int screen;
    std::string file;
    std::string bytes;
  };
  std::vector<Record> photos;
  std::vector<Record> payments;
  std::vector<Record> directory = proofs(25);
  for (int k = 1; k <= 25; ++k) {
    // Odd texts too: lower case, a control byte, a purchaser or size the tables lack.
    photos.push_back(fde(k % 4, k % 3, k % 2 ? "f" : "P", std::to_string(k % 12), "1\x02"));
    // Two names are stored, so number 0 from k % 3 matches none of them. The amounts are a
    // negative number and a text that is no number.
    payments.push_back(mde(k % 3, "day" + std::to_string(k), k % 2 ? "-1.5" : "x"));
  }
  // Entry 21 is on the third page, so only the paged run shows it before saving.
  directory[20] = record(kIde, {{"lower \x01 text"}, {"A"}, {""}, {"q"}, {"zz"}});
  const Case cases[] = {{11, "B:IDE05.ZEM", list_bytes(kIde, directory)},
                        {13, "B:FDE05.ZEM", list_bytes(kFde, photos)},
                        {16, "B:MDE05.ZEM", list_bytes(kMde, payments)}};
  for (const Case& c : cases) {
    std::string saved[2];
    for (const bool paged : {false, true}) {
      TestMachine m;
      open_screen(m, c.screen);
      m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH"), nde("JONES")}));
      m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
      // On screen 11 this file is the list under test, written by the line below from c.bytes.
      if (c.screen != 11) m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
      m.put_file(c.file, c.bytes);
      // Two steps show 11 to 20 and 21 to 25; with the opening page, all 25 entries have then been
      // shown.
      if (paged) m.ctrl('N').ctrl('N');
      m.esc();
      EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02) << c.screen;
      saved[paged ? 1 : 0] = m.file(c.file);
    }
    EXPECT_EQ(saved[0], saved[1]) << c.screen;
    // The check above would also pass if both runs changed the file in the same way. This one
    // holds them to the bytes that were stored.
    EXPECT_EQ(saved[0], c.bytes) << c.screen;
  }
}

}  // namespace
}  // namespace zembra::test
