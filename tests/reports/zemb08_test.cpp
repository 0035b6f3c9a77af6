// Print format analyses of album pages and gift folio sides; the roll/frame duplicate search.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zembra::test {
namespace {

// Checks the reports of zemb08: screen 28 analyses the print formats of album pages, 29 those of
// gift folio sides, and 33 looks for photographs with the same roll and frame. Each test fills the
// lists of a test machine, sets the screen number, then runs the program with queued keys or as a
// queue item and reads the screen rows or the print job. Expected rows are built from cells with
// their columns, and trailing blanks are trimmed, as they are in the rows read back.
struct Place {
  int column;
  std::string text;
};
std::string row_of(const std::vector<Place>& cells) {
  std::string line;
  for (const Place& c : cells) place(line, c.column, c.text);
  return trim_right(line);
}

// A page has four proof places. resize fills the missing ones with empty strings, so a page can be
// given with fewer, down to none, and the record still gets its seven fields.
Record page(int size, const std::string& kind, const std::string& style,
            std::vector<std::string> proofs) {
  proofs.resize(4);
  return record(kApr, {X(static_cast<std::int16_t>(size)), T(kind), T(style), T(proofs[0]),
                       T(proofs[1]), T(proofs[2]), T(proofs[3])});
}

void album(TestMachine& m) {
  put_list(m, kAde, {record(kAde, {X(1), T("10X10"), T(" 1"), T(" 4"), T("")})});
  put_list(m, kApr,
           {page(1, "F", "O", {"1", "3"}), page(2, "D", "", {"1", "2"}),
            page(1, "F", "", {"4", "", "9"}), page(1, "P", "", {})});
}

// The status comes from the format letters of a page's proofs. Proofs 1 and 3 are both H, which
// gives H; 1 is H and 2 is V, which gives MIXED; proof 9 has no letter, which gives UDF. The print
// count is the number of places filled, so page 3 counts 2 despite the gap between them, and page
// 4, with no proofs, counts 0 and has a blank status.
TEST(AlbumFormats, SharedMixedAndUndefined) {
  TestMachine m;
  studio(m, 28);
  album(m);
  m.esc();
  ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
  auto line = [](const std::string& no, const std::string& prints, const std::string& size,
                 const std::string& style, std::vector<std::string> proofs,
                 const std::string& status) {
    proofs.resize(4);
    return row_of({{1, "SMITH"},
                   {13, "10X10"},
                   {25, no},
                   {32, prints},
                   {36, size},
                   {48, style},
                   {52, proofs[0]},
                   {57, proofs[1]},
                   {62, proofs[2]},
                   {67, proofs[3]},
                   {73, status}});
  };
  EXPECT_EQ(m.trimmed(9), line(" 1", "2", "8X10", "O", {"001H", "003H"}, "H"));
  EXPECT_EQ(m.trimmed(10), line(" 2", "2", "5X7", "", {"001H", "002V"}, "MIXED"));
  EXPECT_EQ(m.trimmed(11), line(" 3", "2", "8X10", "", {"004S", "", "009"}, "UDF"));
  EXPECT_EQ(m.trimmed(12), line(" 4", "0", "8X10", "", {}, ""));
  EXPECT_EQ(m.trimmed(13), "");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST(FolioFormats, EverySideWithItsProofs) {
  TestMachine m;
  studio(m, 29);
  m.block.queue_item = 6;
  ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  auto line = [](const std::string& entry, const std::string& who, const std::string& type,
                 const std::string& id, const std::string& side, const std::string& prints,
                 const std::string& size, const std::string& style, std::vector<std::string> proofs,
                 const std::string& status) {
    proofs.resize(4);
    return row_of({{1, entry},
                   {5, who},
                   {16, type},
                   {27, id},
                   {32, side},
                   {37, prints},
                   {40, size},
                   {51, style},
                   {54, proofs[0]},
                   {59, proofs[1]},
                   {64, proofs[2]},
                   {69, proofs[3]},
                   {74, status}});
  };
  const std::string& job = m.printer.jobs[0];
  for (const std::string& expected :
       {line(" 1", "SMITH", "TRIPLE", "1", "L", "1", "5X7", "", {"001H"}, "H"),
        line(" 2", "SMITH", "TRIPLE", "1", "C", "1", "5X7", "", {"002V"}, "V"),
        line(" 4", "JONES", "DOUBLE", "2", "L", "2", "WALLET", "O", {"001H", "003H"}, "H"),
        line(" 5", "JONES", "DOUBLE", "2", "R", "2", "WALLET", "O", {"002V", "009"}, "UDF")}) {
    // The line ends on both sides make the whole printed line match, so extra text or a wrong
    // column fails. In the last row proof 9 has no format, and UDF wins over the V of proof 2.
    EXPECT_NE(job.find("\r\n" + expected + "\r\n"), std::string::npos) << expected;
  }
  // The heading of the printed analysis is screen 15's with the status column.
  EXPECT_NE(job.find("NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR  "
                     "STATUS\r\n"),
            std::string::npos);
}

// Without any lists both analyses must return to ZEMB02, print nothing and turn the queue item
// negative: 5 for the albums and 6 for the folios.
TEST(FormatAnalyses, NoDataInAQueueRun) {
  for (const int screen : {28, 29}) {
    TestMachine m;
    m.block.account_number = 5;
    m.block.screen_number = static_cast<std::int16_t>(screen);
    m.block.queue_item = static_cast<std::int16_t>(screen == 28 ? 5 : 6);
    ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
    EXPECT_EQ(m.block.queue_item, screen == 28 ? -5 : -6);
    EXPECT_TRUE(m.printer.jobs.empty());
  }
}

TEST(DuplicateSearch, RollAndFrameUsedTwice) {
  TestMachine m;
  studio(m, 33);
  // A photograph's place in this list is its proof number, so CAKE is 3 and TOAST is 5. Rolls and
  // frames are compared as numbers: 012 and 05 equal 12 and 5. BRIDE's 11 and 1 occur once and
  // must not be listed.
  put_list(m, kIde,
           {record(kIde, {T("BRIDE"), T("11"), T("1"), T("H"), T("")}),
            record(kIde, {T("GROOM"), T("12"), T("5"), T("v"), T("M1")}),
            record(kIde, {T("CAKE"), T("3"), T("2"), T("H"), T("")}),
            record(kIde, {T("RINGS"), T("012"), T("05"), T("S"), T("")}),
            record(kIde, {T("TOAST"), T("3"), T("02"), T("H"), T("")}),
            record(kIde, {T(""), T(""), T(""), T("H"), T("")}),
            record(kIde, {T(""), T(""), T(""), T("H"), T("")})});
  m.ctrl('L').esc();
  ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
  auto line = [](const std::string& roll, const std::string& frame, const std::string& text,
                 const std::string& proof, const std::string& fmt, const std::string& mask) {
    return row_of(
        {{5, roll}, {12, frame}, {19, text}, {48, proof}, {57, fmt}, {62, mask}, {71, "DUPL"}});
  };
  // Sorted by roll and frame (3-02 before 12-05), then by proof number.
  EXPECT_EQ(m.trimmed(9), line("3", "2", "CAKE", "  3", "H", ""));
  // The rows show roll, frame and format as they were entered, leading zeros and lower case
  // included, although the matching goes by value. Sorting by value also puts roll 3 before roll
  // 12, which sorting as text would not.
  EXPECT_EQ(m.trimmed(10), line("3", "02", "TOAST", "  5", "H", ""));
  EXPECT_EQ(m.trimmed(11), line("12", "5", "GROOM", "  2", "v", "M1"));
  EXPECT_EQ(m.trimmed(12), line("012", "05", "RINGS", "  4", "S", ""));
  // Proofs kept without roll and frame are not duplicates of one another.
  EXPECT_EQ(m.trimmed(13), "");
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  EXPECT_NE(m.printer.jobs[0].find(std::string(20, ' ') + "ROLL/FRAME DIRECTORY DUPLICATE SEARCH"),
            std::string::npos);
}

// Two empty results are told apart: a directory without duplicates gets a line of its own in the
// report, while an empty directory counts as no data.
TEST(DuplicateSearch, NoneFoundAndNoDirectory) {
  TestMachine m;
  studio(m, 33);
  put_list(m, kIde, {record(kIde, {T("BRIDE"), T("11"), T("1"), T("H"), T("")})});
  m.esc();
  ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(9), "NO DUPLICATE ROLL/FRAME NUMBERS FOUND");

  put_list(m, kIde, {});
  // The first run used up the Esc, and none is queued again: without data the program returns by
  // itself.
  ASSERT_EQ(m.run(zemb08::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(19), "NO DATA INPUT FOR THIS FUNCTION");
}

}  // namespace
}  // namespace zembra::test
