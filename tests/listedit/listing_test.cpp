// CTRL-L: the list on the printer under the boxed header.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Screen 16 with one purchaser. The payments are left to each test, which must call with() before
// it runs the editor.
struct Listing : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  }
  void with(int n) { m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(n))); }
};

TEST_F(Listing, HeaderEntriesAndEndLine) {
  with(2);
  // Entry 2 is deleted first to show that a deleted entry keeps its number and its line on paper,
  // with a notice in place of its fields.
  m.ctrl('D').type("2\r").ctrl('L');
  m.run(zemb03::run);
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  const auto lines = job_lines(m.printer.jobs[0]);
  ASSERT_EQ(lines.size(), 19U);
  EXPECT_EQ(lines[0], fit("TEST LIST", 79));
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], repeat('*', 79));
  EXPECT_EQ(lines[3].substr(0, 23), "* NAME: " + blanks(15));
  EXPECT_EQ(lines[7].substr(0, 10), "* PAGE: 1 ");
  EXPECT_EQ(lines[8], repeat('*', 79));
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], fit("HEADING ONE", 79));
  EXPECT_EQ(lines[12], fit("HEADING THREE", 79));
  // Columns count from 1: the ten-wide name at column 6 ends at column 15, hence the 15 characters
  // compared.
  std::string first = " 1 ";
  place(first, 6, "SMITH     ");
  EXPECT_EQ(lines[13].substr(0, 15), first);
  EXPECT_EQ(lines[14], " 2" + blanks(17) + "* * *  D E L E T E D  * * *");
  EXPECT_EQ(lines[15], "");
  // 29 dashes, 21 characters of text and 29 dashes give the full width of 79.
  EXPECT_EQ(lines[16], repeat('-', 29) + "  END OF INPUT DATA  " + repeat('-', 29));
  EXPECT_EQ(lines[17], "\f");
  EXPECT_EQ(lines[18], "");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST_F(Listing, FortyFourEntriesAPageAndPageNumbersCarryOn) {
  with(45);
  // Two listings in one run, to show that the page number is not reset between them: the first
  // uses pages 1 and 2, so the second starts at 3.
  m.ctrl('L').ctrl('L');
  m.run(zemb03::run);
  ASSERT_EQ(m.printer.jobs.size(), 2U);
  const auto lines = job_lines(m.printer.jobs[0]);
  // Title, empty, box (7), empty, 3 heading lines, 44 entries, then the next page.
  EXPECT_EQ(lines[13].substr(0, 3), " 1 ");
  // Entry 1 is at index 13, so entry 44 is at 13 + 43 = 56. Page 2 starts at 57 with the form
  // feed, which puts its page number at 57 + 7 and entry 45 at 57 + 13.
  EXPECT_EQ(lines[56].substr(0, 4), " 44 ");
  EXPECT_EQ(lines[57], "\f" + fit("TEST LIST", 79));
  EXPECT_EQ(lines[64].substr(0, 10), "* PAGE: 2 ");
  EXPECT_EQ(lines[70].substr(0, 4), " 45 ");
  const auto second = job_lines(m.printer.jobs[1]);
  EXPECT_EQ(second[7].substr(0, 10), "* PAGE: 3 ");
}

// Account -1 stands for no open account, so both the box and the status line show N/A. This screen
// prints four heading lines, which moves the first entry to index 14.
TEST(ListingStudio, StudioTablesShowStudioInit) {
  TestMachine m;
  open_screen(m, 3, -1);
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7")}));
  m.ctrl('L');
  m.run(zemb03::run);
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  const auto lines = job_lines(m.printer.jobs[0]);
  EXPECT_EQ(lines[3].substr(0, 23), "* NAME: STUDIO INIT    ");
  EXPECT_EQ(lines[4].substr(0, 13), "* ACCT: N/A  ");
  // Heading lines 3 to 6 (first entry row 7).
  EXPECT_EQ(lines[13], fit("HEADING FOUR", 79));
  EXPECT_EQ(lines[14].substr(0, 17), " 1     5X7       ");
  EXPECT_EQ(m.text(24, 3, 36), "ACCT#: N/A     NAME: STUDIO INIT    ");
}

TEST(ListingStudio, EmptyListPrintsHeaderAndEndLine) {
  TestMachine m;
  open_screen(m, 5, -1);
  m.ctrl('L');
  m.run(zemb03::run);
  // at() throws when nothing was printed, so a missing job fails the test instead of reading past
  // the end.
  const auto lines = job_lines(m.printer.jobs.at(0));
  EXPECT_EQ(lines[13], "");
  // Skips the 29 dashes on the left and takes the 21 characters of text.
  EXPECT_EQ(lines[14].substr(29, 21), "  END OF INPUT DATA  ");
}

}  // namespace
}  // namespace zembra::test
