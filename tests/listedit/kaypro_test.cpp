// Machine type 2 moves the cursor with control codes: the same keys give the same picture,
// which stands one row lower there, as the set-up drew it.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// One case of the comparison: the keys are typed on the given screen number. The name becomes part
// of the test's name, so it must be unique and hold only letters, digits or underscores.
struct Script {
  const char* name;
  int screen;
  std::string keys;
};

// One set of files serves screens 11, 13 and 16, so every script can share it. The 05 in the file
// names matches account 5, the default of open_screen.
void fixture(TestMachine& m, int screen) {
  open_screen(m, screen);
  std::vector<Record> names = {nde("SMITH")};
  // SMITH is purchaser 1 and the loop adds P2 to P50, which makes 50 names. The TooManyPurchasers
  // script depends on that count: its NEWNAME would be the 51st.
  for (int k = 2; k <= 50; ++k) names.push_back(nde("P" + std::to_string(k)));
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, names));
  // 23 payments fill two pages of ten and part of a third, so the Paging script (next, next,
  // previous) has somewhere to go: 11 to 20, then 21 to 23, then back to 11 to 20.
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(23)));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(1, 1, "F", "1", "3"), fde(1, 2, "D", "2", "4")}));
}

class BothMachines : public ::testing::TestWithParam<Script> {};

TEST_P(BothMachines, SamePicture) {
  TestMachine pc;
  TestMachine kaypro;
  // Set before the loop, because draw_list_picture passes the machine type on to the console
  // before it clears the screen.
  kaypro.block.machine_type = 2;
  // Pointers, so that the loop works on the two machines themselves and their screens can be
  // compared afterwards.
  for (TestMachine* m : {&pc, &kaypro}) {
    fixture(*m, GetParam().screen);
    // Drawn before the run, so the comparison also covers the rows that the editor should leave
    // alone, such as headings and legend.
    draw_list_picture(*m);
    m->type(GetParam().keys);
    m->run(zemb03::run);
  }
  // The picture starts on row 2 here. Text on row 1 would mean that something was written without
  // the shift.
  EXPECT_EQ(kaypro.row(1), blanks(80));
  // Rows 1 to 22 of the picture; the third legend line is under the status line there.
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(kaypro.row(picture_row(2, r)), pc.row(r)) << "row " << r;
  // The account line does not move with the picture: both machines are read at the same row
  // number, without picture_row.
  EXPECT_EQ(kaypro.row(kAccountRow), pc.row(kAccountRow));
  EXPECT_EQ(kaypro.screen.cursor_row, picture_row(2, pc.screen.cursor_row));
  EXPECT_EQ(kaypro.screen.cursor_column, pc.screen.cursor_column);
}

// The keys are raw control codes: \x01 is CTRL-A, \x04 CTRL-D, \x05 CTRL-E, \x07 CTRL-G, \x0e
// CTRL-N and \x10 CTRL-P. Where a digit follows a code the literal is split, because a hex escape
// takes in every hex digit after it: "\x052" would be one character, not CTRL-E and a 2. A letter
// from A to F after a code needs the same split.
INSTANTIATE_TEST_SUITE_P(Scripts, BothMachines,
                         ::testing::Values(Script{"Opening", 16, ""},
                                           Script{"Paging", 16, "\x0e\x0e\x10"},
                                           Script{"Adding", 13, "\x01SMITH\r5X7\rF\r1\r3\rJO"},
                                           Script{"Undefined", 13, "\x01\r9X9\r"},
                                           Script{"BadProof", 13, "\x01\r\r\r\r13\r"},
                                           Script{"BadLetter", 13, "\x01\r\rQ\r"},
                                           Script{"Editing", 13,
                                                  "\x05"
                                                  "2\r\r\r"},
                                           Script{"Deleting", 13,
                                                  "\x04"
                                                  "1\r"},
                                           Script{"TooManyPurchasers", 13, "\x01NEWNAME\r"},
                                           Script{"EditAboveADeleted", 13,
                                                  "\x04"
                                                  "2\r\x05"
                                                  "1\r\r\r\r\r"},
                                           Script{"KeptAfterABadLetter", 13,
                                                  "\x05"
                                                  "1\r\r\rQ\r\r"},
                                           Script{"CommandMidField", 13,
                                                  "\x05"
                                                  "1\r\r8X\x05"},
                                           Script{"ProofSet", 11, "\x07Y\rY\r12\rV\r"}),
                         [](const auto& script) { return std::string(script.param.name); });

// A save that failed draws the picture again, one row lower on machine type 2: the page
// and the message follow it there.
TEST(Kaypro, AFailedSaveDrawsThePictureAgainUnderTheEntries) {
  TestMachine pc;
  TestMachine kaypro;
  kaypro.block.machine_type = 2;
  for (TestMachine* m : {&pc, &kaypro}) {
    fixture(*m, 16);
    m->faults().fail_write = 1;
    // The six answers fill one payment in field order: purchaser, date, kind, P, amount and
    // remark. ESC then starts the save that meets the fault.
    m->ctrl('A').type("SMITH\rD4\rCASH\rP\r9\rNEW\r").esc();
    // No value means that the run ended without naming a next program: after a failed save the
    // editor stays on its screen.
    EXPECT_EQ(m->run(zemb03::run), std::nullopt);
  }
  // Only the first 17 columns are compared, the fixed part of the message. The loop below then
  // holds row 20 of the other machine to the whole of this row.
  EXPECT_EQ(pc.text(19, 1, 17), "FILES NOT SAVED  ");
  EXPECT_EQ(kaypro.row(1), blanks(80));
  for (int r = 1; r <= 22; ++r) EXPECT_EQ(kaypro.row(picture_row(2, r)), pc.row(r)) << "row " << r;
  EXPECT_EQ(kaypro.row(kAccountRow), pc.row(kAccountRow));
}

// No picture is drawn first, so both texts checked here come from the editor itself. Writing the
// status line on row 24 must not disturb the prompt, which belongs on row 20.
TEST(Kaypro, StatusLineLeavesTheCursorOnTheMessageRow) {
  TestMachine m;
  m.block.machine_type = 2;
  fixture(m, 16);
  m.run(zemb03::run);
  EXPECT_EQ(m.text(24, 3, 7), "ACCT#: ");
  EXPECT_EQ(m.trimmed(picture_row(2, 19)), "ENTER COMMAND?");
}

// The account directory under the set-up's picture: the first entry under the headings'
// underline, the entry prompt and its marker on the two empty rows above the dashed line.
class UnderTheHeadings : public ::testing::TestWithParam<int> {};

// The picture has its title on row 1 and the six headings on rows 3 to 8. This screen keeps
// headings up to row 6, so entries 1 and 2 replace HEADING FIVE and HEADING SIX on rows 7 and 8,
// and row 9 stays empty.
TEST_P(UnderTheHeadings, EntriesAndPromptsKeepThePicture) {
  const int machine = GetParam();
  TestMachine m;
  m.block.machine_type = static_cast<std::int16_t>(machine);
  open_screen(m, 22, -1);
  const Record smith =
      record(kCusdir, {{"SMITH"}, {"1001"}, {"N"}, {""}, {""}, {""}, {""}, {""}, {""}});
  m.put_file("B:CUSDIR.ZEM", list_bytes(kCusdir, {smith, smith}));
  draw_list_picture(m);
  m.ctrl('E');
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  // Rows below are given as on machine type 1; this moves them for the machine under test.
  const auto at = [&](int row) { return picture_row(machine, row); };
  EXPECT_EQ(m.trimmed(at(1)), "TEST LIST");
  EXPECT_EQ(m.trimmed(at(6)), kHeadings[3]);
  EXPECT_EQ(m.text(at(7), 1, 9), " 1   SMIT");
  EXPECT_EQ(m.text(at(8), 1, 9), " 2   SMIT");
  EXPECT_EQ(m.trimmed(at(9)), "");
  EXPECT_EQ(m.trimmed(at(18)), "EDIT WHICH ENTRY?");
  // The marker shares the row with the older command prompt. Its 14 characters and four blanks put
  // ^^^ at column 19, right under the cursor, which waits after the 18 characters of the question
  // and its blank.
  EXPECT_EQ(m.trimmed(at(19)), "ENTER COMMAND?    ^^^");
  EXPECT_EQ(m.row(at(20)), std::string(79, '-') + " ");
  EXPECT_EQ(m.text(at(21), 1, 23), "<ESC>    RETURN TO MENU");
  EXPECT_EQ(m.text(24, 3, 7), "ACCT#: ");
  EXPECT_EQ(m.screen.cursor_row, at(18));
  EXPECT_EQ(m.screen.cursor_column, 19);
}

INSTANTIATE_TEST_SUITE_P(Machines, UnderTheHeadings, ::testing::Values(1, 2),
                         [](const auto& p) { return "Type" + std::to_string(p.param); });

// With 14 accounts stored, CTRL-A takes number 15 and hands over to ZEMB02 at once, with no field
// typed. The new number reaches the next program in the block.
TEST(Kaypro, DirectoryHoldsFifteenAccounts) {
  TestMachine m;
  m.block.machine_type = 2;
  open_screen(m, 22, -1);
  std::vector<Record> r;
  for (int k = 1; k <= 14; ++k) {
    r.push_back(record(kCusdir, {{"C"}, {"1"}, {"N"}, {""}, {""}, {""}, {""}, {""}, {""}}));
  }
  m.put_file("B:CUSDIR.ZEM", list_bytes(kCusdir, r));
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 15);
}

}  // namespace
}  // namespace zembra::test
