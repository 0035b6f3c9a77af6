// Album page inserts, gift folios and paper folders an order needs.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zembra::test {
namespace {

// Runs the requirement summaries for screens 30, 31 and 32 on a simulated machine and compares the
// finished rows with expected ones. A test first sets the screen and writes the order's list
// files, then queues ESC or sets a queue number, and runs the program last, because the run reads
// what was prepared. Screen runs are checked row by row, a queue run through its print job.
// Expected rows are built from column positions, so text that shifts by one column fails.
struct Place {
  int column;
  std::string text;
};
std::string row_of(const std::vector<Place>& cells) {
  std::string line;
  for (const Place& c : cells) place(line, c.column, c.text);
  return trim_right(line);
}

// The resize gives the proof list exactly four entries, so indexes 0 to 3 exist even for a page
// without prints. {"1", "3"} becomes "1", "3", "", "".
Record page(int size, const std::string& style, std::vector<std::string> proofs) {
  proofs.resize(4);
  return record(kApr, {X(static_cast<std::int16_t>(size)), T("F"), T(style), T(proofs[0]),
                       T(proofs[1]), T(proofs[2]), T(proofs[3])});
}

TEST(AlbumInserts, FacingPagesPairedAndCounted) {
  TestMachine m;
  studio(m, 30);
  // Album 1: five pages; album 3 repeats album 1's first insert.
  put_list(m, kAde,
           {record(kAde, {X(1), T("10X10"), T(" 1"), T(" 5"), T("")}),
            record(kAde, {X(2), T("10X10"), T(" 3"), T(" 2"), T("")})});
  // Pages pair as 1 with 2 and 3 with 4, and page 5 stands alone. Page 3 has proofs 4 and 9 with a
  // gap between them, which still counts as two prints. Page 4 has no proofs and page 5 has no
  // partner, so both backs read EMPTY.
  std::string pages = list_bytes(
      kApr, {page(1, "o", {"1", "3"}), page(2, "", {"1", "2"}), page(1, "", {"4", "", "9"}),
             page(1, "", {}), page(3, "B", {"1", "2", "3", "4"})});
  // Zero bytes fill the file to 200 records of 17 bytes, 3400 in all, so the next page starts at
  // record 201, where the second album entry's pages are looked for.
  pages.resize(200 * 17, '\0');
  pages += list_bytes(kApr, {page(1, "O", {"2", "4"}), page(2, "", {"3", "1"})});
  m.put_file(list_file_name(m.block, kApr), pages);
  m.esc();
  ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
  auto line = [](const std::string& type, const std::string& front, const std::string& back,
                 const std::string& qty) {
    return row_of({{2, type}, {12, "10X10"}, {28, front}, {42, back}, {62, qty}});
  };
  // The type equals the prints on both sides together: 2 + 0, 2 + 2 and 4 + 0. Rows rise by type,
  // then by front text.
  EXPECT_EQ(m.trimmed(9), line(" 2", "2-8X10", "EMPTY", " 1"));
  // Quantity 2 needs style "o" to match "O" and the proof numbers to be ignored, since proofs 1, 3
  // and 2, 4 must give the same side.
  EXPECT_EQ(m.trimmed(10), line(" 4", "2-8X10 O", "2-5X7", " 2"));
  EXPECT_EQ(m.trimmed(11), line(" 4", "4-WALLET B", "EMPTY", " 1"));
  EXPECT_EQ(m.trimmed(12), "");
}

TEST(GiftFolios, ByTypeSizeAndSides) {
  TestMachine m;
  studio(m, 31);
  // A second triple folio like the first.
  const std::string more = list_bytes(
      kGde, {record(kGde, {X(1), X(1), T("1"), T("L"), X(2), T(""), T("1"), T(""), T(""), T("")}),
             record(kGde, {X(1), X(1), T("1"), T("C"), X(2), T(""), T("2"), T(""), T(""), T("")}),
             record(kGde, {X(1), X(1), T("1"), T("R"), X(2), T(""), T("3"), T(""), T(""), T("")}),
             record(kGde, {X(2), X(2), T("2"), T("L"), X(3), T("O"), T("1"), T("3"), T(""), T("")}),
             record(kGde, {X(2), X(2), T("2"), T("R"), X(3), T("O"), T("2"), T("9"), T(""), T("")}),
             record(kGde, {X(1), X(1), T("3"), T("r"), X(2), T(""), T("4"), T(""), T(""), T("")}),
             record(kGde, {X(1), X(1), T("3"), T("l"), X(2), T(""), T("5"), T(""), T(""), T("")}),
             record(kGde, {X(1), X(1), T("3"), T("c"), X(2), T(""), T("6"), T(""), T(""), T("")})});
  m.put_file(list_file_name(m.block, kGde), more);
  m.block.queue_item = 9;
  ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  auto line = [](const std::string& type, const std::string& size, const std::string& left,
                 const std::string& centre, const std::string& right, const std::string& qty) {
    return row_of({{2, type}, {9, size}, {22, left}, {36, centre}, {50, right}, {65, qty}});
  };
  // The line breaks are part of the search, so the two rows must be adjacent and a blank line must
  // follow them. A further folio row would break the match.
  const std::string expected =
      "\r\n" + line(" 1", "5X7 TRI", "1-5X7", "1-5X7", "1-5X7", " 2") + "\r\n" +
      line(" 2", "5X7 DBL", "2-WALLET O", "", "2-WALLET O", " 1") + "\r\n\r\n";
  EXPECT_NE(m.printer.jobs[0].find(expected), std::string::npos) << m.printer.jobs[0];
}

TEST(PaperFolders, OnePerPrintBySizeAndFormat) {
  for (const int machine_type : {1, 2}) {
    TestMachine m;
    studio(m, 32);
    m.block.machine_type = static_cast<std::int16_t>(machine_type);
    // Records 1 and 3 share size 1 and format HORIZ through proofs 1 and 3, so their quantities
    // add up to 3 + 1 = 4. Proof 9 comes out as UDF and keeps a row of its own.
    put_list(m, kFde,
             {record(kFde, {X(1), X(1), T("F"), T("3"), T("1")}),
              record(kFde, {X(1), X(2), T("D"), T("2"), T("2")}),
              record(kFde, {X(2), X(1), T("F"), T("1"), T("3")}),
              record(kFde, {X(2), X(3), T("P"), T("8"), T("1")}),
              record(kFde, {X(2), X(1), T("D"), T("1"), T("9")}),
              record(kFde, {X(2), X(2), T("D"), T("1"), T("4")})});
    m.esc();
    ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
    auto line = [](const std::string& type, const std::string& size, const std::string& format,
                   const std::string& qty) {
      return row_of({{2, type}, {12, size}, {35, format}, {56, qty}});
    };
    // The picture stands one row lower on machine type 2.
    const int r = machine_type == 2 ? 10 : 9;
    EXPECT_EQ(m.trimmed(r), line(" 1", "8X10", "HORIZ", " 4"));
    EXPECT_EQ(m.trimmed(r + 1), line(" 1", "8X10", "UDF", " 1"));
    EXPECT_EQ(m.trimmed(r + 2), line(" 2", "5X7", "SQUARE", " 1"));
    EXPECT_EQ(m.trimmed(r + 3), line(" 2", "5X7", "VERT", " 2"));
    EXPECT_EQ(m.trimmed(r + 4), line(" 3", "WALLET", "HORIZ", " 8"));
    // The prompt moves down with the picture, to row 19 or 20, while the account line stays on row
    // 24.
    EXPECT_EQ(m.trimmed(r + 10), "ENTER COMMAND?");
    EXPECT_EQ(m.text(24, 3, 12), "ACCT#: 00005");
  }
}

TEST(Requirements, NoDataOnScreenAndInAQueueRun) {
  for (const int screen : {30, 31, 32}) {
    TestMachine m;
    m.block.account_number = 5;
    m.block.screen_number = static_cast<std::int16_t>(screen);
    ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
    EXPECT_EQ(m.trimmed(19), "NO DATA INPUT FOR THIS FUNCTION") << screen;
    // The same machine runs again, now from the queue. Without data the queue number comes back
    // negated and nothing is printed.
    m.block.queue_item = 10;
    ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
    EXPECT_EQ(m.block.queue_item, -10);
    EXPECT_TRUE(m.printer.jobs.empty());
  }
}

}  // namespace
}  // namespace zembra::test
