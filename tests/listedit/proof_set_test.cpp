// CTRL-G on the proof directory (screen 11): the generic set of proofs.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

struct ProofSet : ::testing::Test {
  TestMachine m;
  void SetUp() override { open_screen(m, 11); }
  // Reads the file on the disc, not the editor's list, so it shows a new set only after ESC has
  // saved it.
  std::vector<Record> saved() { return read_list(m.disc, "B:IDE05.ZEM", kIde, 1, 300); }
};

TEST_F(ProofSet, FullSetOf265) {
  // The answers are two confirmations, the number of proofs and the format letter. The directory
  // is empty and so opens in ADD, from where CTRL-G must work too.
  m.ctrl('G').type("Y\rY\r265\rV\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const auto list = saved();
  ASSERT_EQ(list.size(), 265U);
  EXPECT_EQ(list[264].fields[ide::roll].text, "265");
  EXPECT_EQ(list[264].fields[ide::format].text, "V");
}

TEST_F(ProofSet, SevenReplaceTwenty) {
  auto twenty = proofs(20);
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, twenty));
  // A deleted entry before the set is made, to show that the new set does not inherit the mark.
  m.ctrl('D').type("2\r");
  m.ctrl('G').type("y\ry\r7\rh\r");
  m.run(zemb03::run);
  // Entry 5 of the set: proof number, blanks, the format letter as typed.
  std::string row5 = " 5 ";
  place(row5, 9, blanks(20));
  place(row5, 34, "5  ");
  place(row5, 44, "  ");
  place(row5, 54, "h");
  place(row5, 62, "  ");
  // Entries start on row 6, so entry 5 is on row 10. The same count puts entry 2 on row 7 and
  // entry 8 on row 13.
  EXPECT_EQ(m.text(10, 1, 63), row5);
  EXPECT_EQ(m.text(7, 20, 5), blanks(5));  // entry 2 is live again
  EXPECT_EQ(m.trimmed(13), "");            // 8 and later are gone
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  m.esc();
  // A second machine repeats the set without the deletion and with ESC queued before the run, to
  // check the file as well as the screen: exactly seven records, nothing left of the twenty.
  TestMachine n;
  open_screen(n, 11);
  n.put_file("B:IDE05.ZEM", list_bytes(kIde, twenty));
  n.ctrl('G').type("y\ry\r7\rh\r").esc();
  n.run(zemb03::run);
  const auto list = read_list(n.disc, "B:IDE05.ZEM", kIde, 1, 300);
  ASSERT_EQ(list.size(), 7U);
  EXPECT_EQ(list[4].fields[ide::roll].text, "5  ");
  EXPECT_EQ(list[4].fields[ide::description].text, blanks(20));
}

struct Declined {
  std::string keys;
};
class ProofSetDeclined : public ::testing::TestWithParam<Declined> {};

// ESC saves in every case, so equal bytes mean that the refused set changed nothing in the list.
TEST_P(ProofSetDeclined, LeavesTheListUntouched) {
  TestMachine m;
  open_screen(m, 11);
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(3)));
  m.ctrl('G').type(GetParam().keys).esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:IDE05.ZEM"), list_bytes(kIde, proofs(3)));
}

// Each case stops at a different answer: the first question takes neither N, an empty line nor
// YES, the second neither n nor an empty line, and 0 and 266 lie just outside the range of 1 to
// 265.
INSTANTIATE_TEST_SUITE_P(Answers, ProofSetDeclined,
                         ::testing::Values(Declined{"N\r"}, Declined{"\r"}, Declined{"YES\r"},
                                           Declined{"Y\rn\r"}, Declined{"Y\r\r"},
                                           Declined{"Y\rY\r0\rN\r"}, Declined{"Y\rY\r266\rX\r"}));

TEST_F(ProofSet, DeclinedKeepsAddingOnCr) {
  // An empty directory opens in ADD; a declined set returns to the prompt and CR resumes.
  m.ctrl('G').type("N\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  m.enter();
  // A fresh machine with all its keys queued before the run; the last CR is the one that resumes
  // adding. Column 9 is the start of the first field.
  TestMachine n;
  open_screen(n, 11);
  n.ctrl('G').type("N\r\r");
  n.run(zemb03::run);
  EXPECT_EQ(n.trimmed(6), " 1");
  EXPECT_EQ(n.screen.cursor_column, 9);
}

TEST_F(ProofSet, NotANumberIsAskedAgainAndABadLetterShowsUdf) {
  m.ctrl('G').type("Y\rY\rTEN\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(19), "HOW MANY PROOFS IN SET? (1-265):");
  TestMachine n;
  open_screen(n, 11);
  n.ctrl('G').type("Y\rY\r4\rQ\r");
  n.run(zemb03::run);
  EXPECT_EQ(n.trimmed(19), "ALL PROOFS HORIZ, VERT, OR SQUARE? (H/V/S):");
  // The question has 43 characters and a blank, so column 45 means that it waits for a new answer
  // after the Q.
  EXPECT_EQ(n.screen.cursor_column, 45);
}

TEST_F(ProofSet, DittoPrimedFromTheLastGeneratedEntry) {
  // The set makes three entries, so the added one is number 4, on row 9. Its description is typed,
  // and the bare CR in the next field copies the 3 from generated entry 3.
  m.ctrl('G').type("Y\rY\r3\rS\r").ctrl('A').type("ROLL\r\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(9, 34, 3), "3  ");
}

TEST(ProofSetElsewhere, CtrlGIsAnOrdinaryKeyOnOtherScreens) {
  TestMachine m;
  open_screen(m, 16);
  // Two payments make the screen open at the command prompt; an empty list would open in ADD and
  // hide whether CTRL-G had asked anything.
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(2)));
  m.ctrl('G');
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.screen.cursor_column, 16);
}

}  // namespace
}  // namespace zembra::test
