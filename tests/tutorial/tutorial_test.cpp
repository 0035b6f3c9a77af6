// The tutorial: twenty pages, any key turns one, then back to the menu program.

#include "tutorial/tutorial.h"

#include <gtest/gtest.h>

#include "support/test_machine.h"

namespace zembra::test {
namespace {

// Runs the tutorial program on a simulated machine with keys queued in advance and examines the
// screen it leaves. Page n is reached with n - 1 keys; when the keys run out the run ends with no
// following program, and the twentieth key makes it name ZEMB02. The tables give a fixed line and
// the used rows for each page, and the tests walk through them with a new machine per page. The
// parameterised tests run once for each machine type, and the last test starts from a block of
// zeros.
struct Mark {
  int page;
  int row;
  int column;
  const char* text;
};

// One fixed line of each page, where it stands.
const Mark kMarks[] = {
    {1, 13, 5, "commands.   There are currently 17 unique data entry screen displays"},
    {2, 2, 5, "The MERIDANE   is structured in block diagram form as follows:"},
    {3, 6, 10, "Carriage Return/    -  Moves the selection cursor 'X' from"},
    {4, 1, 5, "One of the selection menus allows the preselection of many different"},
    {5, 5, 20, "STUDIO INITIALIZATION DATA ENTRY FUNCTIONS"},
    {6, 14, 22, "11.  Scratch Pad Notes"},
    {7, 22, 27, "e)  Paper Folders Required"},
    {8, 1, 5, "A typical screen looks like this:"},
    {9, 1, 5, "There are 2 types of data entry displays:  STATIC and COLUMN DYNAMIC"},
    {10, 13, 10, "LIST OUTPUT TO PRINTER (CTRL-L),  GENERATE ORDER LABELS (CTRL-G)"},
    {11, 1, 5, "Every data entry made by you requires a carriage return to complete"},
    {12, 1, 5, "Every field has the column size defined by a series of tilde symbols"},
    {13, 13, 5, "currently executing after retyping 'ZEMBRA'."},
    {14, 1, 5, "ADDING NEW DATA (CTRL-A) has a time saving 'repeat/ditto' feature."},
    {15, 1, 5, "EDIT/MODIFY EXISTING DATA (CTRL-E) allows you to modify an existing"},
    {16, 1, 5, "INSERT NEW DATA BETWEEN EXISTING DATA (CTRL-I) allows you to place"},
    {17, 1, 5, "DELETE EXISTING ENTRY (CTRL-D) allows you to remove an entry from "},
    {18, 1, 5, "SAVE SCREEN DATA/RETURN TO MENU (ESC) exits the current mode and"},
    {19, 22, 45, "-  (L)eft, (C)enter, (R)ight"},
    {20, 8, 10, "2.  IBM PC Double Sided Formatted Disc (MS-DOS Operating System)"},
};

class Tutorial : public ::testing::TestWithParam<int> {
 protected:
  // Only the machine type is set here; tests add colours or an account number to the block before
  // they run the program.
  void SetUp() override { m.block.machine_type = static_cast<std::int16_t>(GetParam()); }
  TestMachine m;
};

TEST_P(Tutorial, EachKeyTurnsToTheNextPage) {
  for (const auto& mark : kMarks) {
    TestMachine t;
    // Copies the block so that the new machine has the machine type under test. A machine for each
    // page gives it an empty key queue and a clean screen.
    t.block = m.block;
    // Keys of every kind turn the pages before this one.
    for (int k = 1; k < mark.page; ++k) {
      // The keys alternate between an extended key, a letter and CTRL-C, which here turns the page
      // like any other and does not end the program.
      if (k % 3 == 0) {
        t.ctrl('C');
      } else if (k % 3 == 1) {
        // The extended key is two bytes and the first is zero. The length must be given, or the
        // string would end at that zero and be empty.
        t.key(std::string("\0;", 2));
      } else {
        t.type("q");
      }
    }
    // False means that no program was named to follow: the tutorial is still waiting for a key on
    // this page.
    EXPECT_FALSE(t.run(zemb00::run)) << mark.page;
    const std::string text = mark.text;
    EXPECT_EQ(t.text(mark.row, mark.column, static_cast<int>(text.size())), text) << mark.page;
    // Everything left of the text must be blank, so a line that stands too far left or has stray
    // characters before it fails.
    EXPECT_EQ(t.text(mark.row, 1, mark.column - 1), std::string(mark.column - 1, ' ')) << mark.page;
  }
}

// The rows each page uses: its first and last written rows, with nothing above or below.
struct PageRows {
  int page;
  int first;
  int last;
};

// First and last are the outer rows with text; blank rows between them are allowed. Page 18, for
// example, uses rows 1 to 5, so rows 6 to the bottom must be empty. Text left over from a longer
// page before it would show up there.
constexpr PageRows kPageRows[] = {
    {1, 3, 22},  {2, 2, 23},  {3, 1, 20},  {4, 1, 22},  {5, 2, 12},  {6, 3, 19},  {7, 3, 22},
    {8, 1, 22},  {9, 1, 14},  {10, 1, 18}, {11, 1, 15}, {12, 1, 14}, {13, 1, 13}, {14, 1, 15},
    {15, 1, 17}, {16, 1, 11}, {17, 1, 17}, {18, 1, 5},  {19, 1, 22}, {20, 2, 8},
};

TEST_P(Tutorial, EveryPageUsesItsRows) {
  for (const PageRows& p : kPageRows) {
    TestMachine t;
    t.block = m.block;
    // Page 1 gets an empty string, so no key is pressed at all.
    t.type(std::string(static_cast<std::size_t>(p.page - 1), ' '));
    EXPECT_FALSE(t.run(zemb00::run)) << p.page;
    EXPECT_NE(t.trimmed(p.first), "") << "page " << p.page << " row " << p.first;
    EXPECT_NE(t.trimmed(p.last), "") << "page " << p.page << " row " << p.last;
    for (int r = 1; r < p.first; ++r)
      EXPECT_EQ(t.trimmed(r), "") << "page " << p.page << " row " << r;
    for (int r = p.last + 1; r <= Screen::kRows; ++r) {
      EXPECT_EQ(t.trimmed(r), "") << "page " << p.page << " row " << r;
    }
  }
}

TEST_P(Tutorial, FirstPageLayout) {
  EXPECT_FALSE(m.run(zemb00::run));
  EXPECT_EQ(m.trimmed(1), "");
  EXPECT_EQ(m.trimmed(2), "");
  EXPECT_EQ(m.trimmed(4), "");
  EXPECT_EQ(m.trimmed(15), "    and 14 unique report summary displays.");
  EXPECT_EQ(m.trimmed(20),
            "    In reading through this tutorial, each screen will be updated only");
  EXPECT_EQ(m.trimmed(22), "    upon you pressing any key to continue.");
  EXPECT_EQ(m.trimmed(23), "");
  EXPECT_EQ(m.trimmed(24), "");
}

TEST_P(Tutorial, TypicalScreenIsFramed) {
  // Seven keys lead to page 8, which shows a sample screen inside a frame.
  m.type("1234567");
  EXPECT_FALSE(m.run(zemb00::run));
  // The frame is 77 columns wide: a plus sign, 75 dashes and a plus sign. The bottom edge in row
  // 22 is dashes throughout, without corners.
  EXPECT_EQ(m.row(4).substr(0, 77), "+" + std::string(75, '-') + "+");
  EXPECT_EQ(m.row(22).substr(0, 77), std::string(77, '-'));
  for (int r = 5; r <= 21; ++r) {
    EXPECT_EQ(m.screen.at(r, 1).ch, ':') << r;
    EXPECT_EQ(m.screen.at(r, 77).ch, ':') << r;
  }
  EXPECT_NE(m.row(5).find("INDIVIDUAL ORDER ENTRY"), std::string::npos);
  EXPECT_NE(m.row(7).find("Entry No.   Purchaser    Print Size   Qty    Proof #"),
            std::string::npos);
  EXPECT_NE(m.row(9).find("Dorevara"), std::string::npos);
  EXPECT_NE(m.row(16).find("EDIT WHICH ENTRY? 2"), std::string::npos);
  EXPECT_NE(m.row(17).find("ENTER COMMAND?    ^^^"), std::string::npos);
}

TEST_P(Tutorial, AfterTheLastPageTheMenuProgramFollows) {
  m.block.account_number = 3;
  m.block.queue_pending = 0;
  // Kept to show that the tutorial hands the account, screen and album numbers on unchanged.
  const HandOverBlock before = m.block;
  m.type(std::string(20, ' '));
  EXPECT_EQ(m.run(zemb00::run), ProgramName::ZEMB02);
  // Twenty keys turn twenty pages, so none may be left over for the menu program.
  EXPECT_EQ(m.keys.left(), 0U);
  EXPECT_EQ(m.block.account_number, before.account_number);
  EXPECT_EQ(m.block.screen_number, before.screen_number);
  EXPECT_EQ(m.block.album_number, before.album_number);
  // The tutorial writes no files, and below, the screen must be blank when the menu program takes
  // over.
  EXPECT_TRUE(std::filesystem::is_empty(m.dir.path()));
  for (int r = 1; r <= Screen::kRows; ++r) EXPECT_EQ(m.trimmed(r), "") << r;
}

// The block holds colours as floating-point numbers and the screen as whole ones. Row 1 of the
// first page has no text, so its background shows that the whole screen is coloured and not just
// the written cells.
TEST_P(Tutorial, ColoursOfTheBlock) {
  m.block.foreground_colour = 2.0F;
  m.block.background_colour = 4.0F;
  m.block.border_colour = 1.0F;
  EXPECT_FALSE(m.run(zemb00::run));
  EXPECT_EQ(m.screen.at(13, 5).fg, 2);
  EXPECT_EQ(m.screen.at(13, 5).bg, 4);
  EXPECT_EQ(m.screen.at(1, 1).bg, 4);
  EXPECT_EQ(m.screen.border, 1);
}

INSTANTIATE_TEST_SUITE_P(Machines, Tutorial, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& p) {
                           return "type" + std::to_string(p.param);
                         });

// Started straight from the operating system (a block of zeros) the tutorial runs all the
// same, clearing the screen with the console's own operation, and hands over as ever.
TEST(TutorialWithoutStart, RunsAndHandsOverToTheMenuProgram) {
  TestMachine m;
  // Must come before the run, as it replaces the machine's prepared block with zeros, the machine
  // type included.
  m.block = HandOverBlock{};
  // Nineteen keys stop at page 20; the second machine below gets one more and so reaches the
  // hand-over.
  m.type(std::string(19, 'k'));
  EXPECT_FALSE(m.run(zemb00::run));
  EXPECT_EQ(m.trimmed(1), "");
  EXPECT_EQ(m.text(2, 5, 28), "The MERIDANE   software prog");

  TestMachine n;
  n.block = HandOverBlock{};
  n.type(std::string(20, 'k'));
  EXPECT_EQ(n.run(zemb00::run), ProgramName::ZEMB02);
}

}  // namespace
}  // namespace zembra::test
