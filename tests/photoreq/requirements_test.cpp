/*
 * Follows an order from the data files to the rows of the summary. gather collects entries from
 * folios, purchases and album pages, key_text turns an entry into the key of its line,
 * report_sort_order settles the order, summarize joins entries into lines and summary_row sets
 * them out. The functions are mostly called directly on small inputs; the message for more than
 * 500 entries is checked through a full run.
 */
#include "photoreq/requirements.h"

#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

using test::list_bytes;
using test::TestMachine;

// Leaves just the proof texts, so one comparison checks both which entries were taken and their
// order. They keep their stored width of three characters.
std::vector<std::string> proofs_of(const Gathered& g) {
  std::vector<std::string> out;
  for (const auto& e : g.entries) out.push_back(e.proof);
  return out;
}

TEST(Gathering, FoliosThenPurchasesThenAlbumPagesSkippingPremadeAndBoth) {
  TestMachine m;
  test::open_account(m, 26);
  m.put_file("B:GDE05.ZEM",
             list_bytes(kGde, {test::folio(2, "O", {"1", "", "3", "4"}),  // stops at the blank
                               test::folio(2, "P", {"7"}), test::folio(2, "b", {"8"}),
                               test::folio(3, " ", {"9", "10"})}));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 4, "F", "2", "11")}));
  // Album index record 1 free, record 2 names block 2; record 3 past the free one is read.
  m.put_file("B:ADE05.ZEM", encode(kAde, test::album("  1")).replace(0, 1, 1, '\0') +
                                encode(kAde, test::album("  2")) +
                                encode(kAde, test::album("  1")));
  std::string pages =
      test::album_pages(1, {test::page(5, "D", "B", {"20"}), test::page(5, "F", "p", {"21"}),
                            test::page(5, "F", "O", {"22", "23"})});
  const std::string block2 = test::album_pages(2, {test::page(6, "F", "", {"30"})});
  // Page records are 17 bytes and block 2 starts after 100 of them, at byte 1700. Block 1 is
  // filled with zero bytes up to there, then the part of block2 from that byte on is added, so
  // both blocks stand at their own places in one file.
  pages.resize(100 * 17, '\0');
  pages += block2.substr(100 * 17);
  m.put_file("B:APR05.ZEM", pages);

  const Gathered g = gather(m.disc, m.block);
  EXPECT_FALSE(g.incomplete);
  // Folio prints marked P or b and pages marked B or p are left out, in either case of the letter.
  // Proof 30 comes before 22 and 23 because the album index names block 2 first: the index sets
  // the order, not the place in the page file.
  EXPECT_EQ(proofs_of(g),
            (std::vector<std::string>{"1  ", "9  ", "10 ", "11 ", "30 ", "22 ", "23 "}));
  // Entry 3 is the purchase of proof 11 and entry 4 the page with proof 30, so quantity and size
  // are seen to come from the right record.
  EXPECT_EQ(g.entries[3].quantity, 2);
  EXPECT_EQ(g.entries[3].size, 4);
  EXPECT_EQ(g.entries[4].size, 6);
}

TEST(Gathering, CategoryOffsetsOnNetProfitScreensOnly) {
  for (const int screen : {37, 39}) {
    TestMachine m;
    test::open_account(m, screen);
    m.put_file("B:GDE05.ZEM", list_bytes(kGde, {test::folio(4, "", {"1"})}));
    m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 5, "F", "1", "2"),
                                                test::purchase(1, 5, "d", "1", "2"),
                                                test::purchase(1, 5, "P", "1", "2"),
                                                test::purchase(1, 5, " ", "1", "2")}));
    m.put_file("B:ADE05.ZEM", list_bytes(kAde, {test::album("  1")}));
    m.put_file("B:APR05.ZEM", list_bytes(kApr, {test::page(3, "D", "", {"3"})}));
    std::vector<int> sizes;
    for (const auto& e : gather(m.disc, m.block).entries) sizes.push_back(e.size);
    if (screen == 37) {
      // F adds 0, D adds 15, and P or a blank adds 30. Size 5 thus becomes 5, 20 or 35, the folio
      // print of size 4 becomes 34 and the D page of size 3 becomes 18. Screen 39 keeps the plain
      // sizes.
      EXPECT_EQ(sizes, (std::vector<int>{34, 5, 20, 35, 35, 18}));
    } else {
      EXPECT_EQ(sizes, (std::vector<int>{4, 5, 5, 5, 5, 3}));
    }
  }
}

// 300 gift folio prints and 200 purchases make 500; one album proof more is the 501st.
void put_five_hundred(TestMachine& m) {
  std::vector<Record> folios(75, test::folio(1, "", {"1", "2", "3", "4"}));
  m.put_file("B:GDE05.ZEM", list_bytes(kGde, folios));
  std::vector<Record> purchases(200, test::purchase(1, 2, "F", "1", "5"));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
}

TEST(Gathering, FiveHundredEntriesAreTheLimit) {
  TestMachine m;
  test::open_account(m, 26);
  put_five_hundred(m);
  const Gathered exact = gather(m.disc, m.block);
  EXPECT_EQ(exact.entries.size(), 500U);
  // Exactly 500 is still a complete order; the flag needs an entry that finds no room.
  EXPECT_FALSE(exact.incomplete);

  m.put_file("B:ADE05.ZEM", list_bytes(kAde, {test::album("  1")}));
  m.put_file("B:APR05.ZEM", list_bytes(kApr, {test::page(3, "F", "", {"9", "10"})}));
  const Gathered over = gather(m.disc, m.block);
  EXPECT_EQ(over.entries.size(), 500U);
  EXPECT_TRUE(over.incomplete);
  // Neither of the two album proofs got in: the last entry is still a purchase of proof 5, so the
  // overflow overwrites nothing.
  EXPECT_EQ(over.entries.back().proof, "5  ");
}

TEST(Gathering, TheFiveHundredAndFirstEntryShowsTheMessageAndListsFiveHundred) {
  TestMachine m;
  test::open_account(m, 26);
  put_five_hundred(m);
  m.put_file("B:ADE05.ZEM", list_bytes(kAde, {test::album("  1")}));
  m.put_file("B:APR05.ZEM", list_bytes(kApr, {test::page(3, "F", "", {"9"})}));
  m.block.queue_item = 7;
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  // A queue run keeps the menu whole and tells it below.
  EXPECT_EQ(m.trimmed(23), "ERROR  -  MORE THAN 500 ENTRIES...INCOMPLETE ORDER REPORT");
  EXPECT_EQ(m.trimmed(19), "");
  // The queue number keeps its sign even though the report is incomplete. A run without data would
  // turn it negative.
  EXPECT_EQ(m.block.queue_item, 7);
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  // Proofs 1 to 5 make five summary lines holding 75 x 4 prints and 200 prints of proof 5.
  const auto lines = test::job_lines(m.printer.jobs[0]);
  EXPECT_EQ(lines[14].substr(0, 26), " 001       !!. 75.   .   .");
  EXPECT_EQ(lines[18].substr(0, 26), " 005       !!.   .200.   .");
  EXPECT_EQ(lines[19], "");
}

TEST(NumberText, ZerosInFrontOfOneToNinetyNine) {
  struct Case {
    std::string stored, proof, frame;
  };
  // Zeros go in front of the stored characters, not of the value. " 5 " counts as 5 but gives "00
  // ", since the character after the zeros is the leading blank. A value of 0, a text without a
  // number and values from 100 up stay as stored, and "9.9" counts as 9.
  const Case cases[] = {{"5  ", "005", ""}, {"12 ", "012", ""}, {"123", "123", ""},
                        {"0  ", "0  ", ""}, {"   ", "   ", ""}, {"AB ", "AB ", ""},
                        {"999", "999", ""}, {" 5 ", "00 ", ""}, {"9.9", "009", ""}};
  for (const auto& c : cases) EXPECT_EQ(number_text(c.stored), c.proof) << c.stored;
  const Case frames[] = {{"5 ", "", "05"}, {"12", "", "12"}, {"  ", "", "  "},
                         {"0 ", "", "0 "}, {"X ", "", "X "}, {" 7", "", "0 "}};
  for (const auto& c : frames) EXPECT_EQ(frame_text(c.stored), c.frame) << c.stored;
}

TEST(KeyText, ByProofOrByRollAndFrame) {
  TestMachine m;
  test::open_account(m, 26);
  m.put_file("B:IDE05.ZEM",
             list_bytes(kIde, {test::proof("12 ", "5 ", "V"), test::proof("3  ", "10", "H")}));
  // A proof number is the position of its record: proof 1 is roll 12, frame 5, and proof 2 is roll
  // 3, frame 10. With two records, proof 3 has none.
  const ProofDirectory directory(m.disc, m.block);
  const RequirementEntry second{"2  ", 1, 1};
  // Both kinds of key are nine characters wide with the format last, so a size name put after them
  // starts in the same column.
  EXPECT_EQ(key_text(26, second, directory), " 002    H");
  EXPECT_EQ(key_text(27, second, directory), "003-10  H");
  EXPECT_EQ(key_text(27, {"1  ", 1, 1}, directory), "012-05  V");
  EXPECT_EQ(key_text(27, {"1.4", 1, 1}, directory), "012-05  V");  // rounded
  // No directory record: the proof formatted as usual, roll, frame and format blank.
  for (const std::string p : {"0  ", "AB ", "3  ", "   "}) {
    EXPECT_EQ(key_text(27, {p, 1, 1}, directory), "   -     ") << p;
  }
  // Screen 26 takes the number from the entry itself, so a missing record costs it just the
  // format.
  EXPECT_EQ(key_text(26, {"3  ", 1, 1}, directory), " 003     ");
  EXPECT_EQ(key_text(26, {"AB ", 1, 1}, directory), " AB      ");
}

// The sort steps as written: gap halved with a half rounding up, then a pass with the walk
// back after every swap.
std::vector<int> sort_as_written(const std::vector<std::string>& t) {
  const int n = static_cast<int>(t.size());
  // Slot 0 stays unused so that positions run from 1 to n as in the steps; the values held are
  // indexes from 0 into t.
  std::vector<int> p(static_cast<std::size_t>(n) + 1);
  for (int i = 1; i <= n; ++i) p[static_cast<std::size_t>(i)] = i - 1;
  auto at = [&](int i) -> const std::string& {
    return t[static_cast<std::size_t>(p[static_cast<std::size_t>(i)])];
  };
  auto swap = [&](int a, int b) {
    std::swap(p[static_cast<std::size_t>(a)], p[static_cast<std::size_t>(b)]);
  };
  int g = n;
step1:
  if (g <= 1) goto done;
  // Ten texts give gaps of 5, 3, 2 and 1. Rounding down would give 5, 2 and 1, and equal texts
  // could then end in another order.
  g = g / 2 + g % 2;
  {
    int i = 1;
  step2:
    const int j = i + g;
    if (j > n) goto step1;
    // Equal texts are not swapped here, nor in the walk back below. A test for "not less" would
    // change how ties fall.
    if (!(at(i) > at(j))) {
      ++i;
      goto step2;
    }
    swap(i, j);
    int k = i;
    for (;;) {
      // The text just moved down to i may also belong before those a gap further back, so it is
      // carried back until its neighbour is not greater or the table starts.
      const int k2 = k;
      k -= g;
      if (k < 1 || !(at(k) > at(k2))) break;
      swap(k, k2);
    }
    ++i;
    goto step2;
  }
done:
  // Without the unused slot the result is a list of n indexes, the form report_sort_order returns.
  p.erase(p.begin());
  return p;
}

TEST(ReportSort, FollowsTheStepsOnATableOfTexts) {
  const std::vector<std::string> table = {
      " 005    H5X7", " 002    V", " 005    H", " 005    H5X7", " 010    S8X10", " 001    H",
      " 005    H4X5", " 002    V", "",          " 010    S"};
  std::vector<std::string> sorted;
  for (int i : report_sort_order(table)) sorted.push_back(table[static_cast<std::size_t>(i)]);
  EXPECT_EQ(sorted, (std::vector<std::string>{"", " 001    H", " 002    V", " 002    V",
                                              " 005    H", " 005    H4X5", " 005    H5X7",
                                              " 005    H5X7", " 010    S", " 010    S8X10"}));
  EXPECT_EQ(report_sort_order(table), sort_as_written(table));

  // Equal texts come out in the order the steps give them, which decides how details
  // of sizes without a name fall together.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::string> texts(static_cast<std::size_t>(random() % 40));
    // Four different texts among up to 39 make many ties, which is where two sorts could differ.
    // Tables of no text and of one text come up too.
    for (auto& t : texts) t = std::string(1, static_cast<char>('A' + random() % 4));
    ASSERT_EQ(report_sort_order(texts), sort_as_written(texts)) << round;
  }
}

TEST(Summary, GroupsByKeyAndSumsRunsOfTheSameSize) {
  // Entries 0, 2 and 3 share the key of proof 5. Entry 3, of size 1, sorts first, then the two of
  // size 3 stand together and add up to 1 + 4 = 5. Size 99 has no name in words and still must
  // make a line.
  const std::vector<RequirementEntry> entries = {
      {"5  ", 1, 3}, {"2  ", 2, 1}, {"5  ", 4, 3}, {"5  ", 1, 1}, {"7  ", 1, 99}};
  const std::vector<std::string> keys = {" 005    H", " 002    V", " 005    H", " 005    H",
                                         " 007    S"};
  const std::vector<std::string> words = {"3X5", "4X5", "5X7"};
  const auto lines = summarize(entries, keys, words);
  ASSERT_EQ(lines.size(), 3U);
  EXPECT_EQ(lines[1].key, " 005    H");
  ASSERT_EQ(lines[1].details.size(), 2U);
  EXPECT_EQ(lines[1].details[0].size, 1);  // "3X5" sorts before "5X7"
  EXPECT_EQ(lines[1].details[1].quantity, 5);
  EXPECT_EQ(lines[1].proof_number, 5);
  // The second argument is the line number shown at the right end; it does not affect the cells.
  EXPECT_EQ(summary_row(lines[1], 2),
            " 005    H  !!. 1 .   . 5 .   .   .   .   .   .   .   .   .   .   .   .     2");
  // A size outside 1 to 15 still makes its line, in no cell.
  EXPECT_EQ(summary_row(lines[2], 3),
            " 007    S  !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .     3");
  EXPECT_EQ(empty_summary_row(),
            "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .         ");
}

TEST(Summary, CellShowsTheLastThreeDigits) {
  const struct {
    int quantity;
    // The cell of size 2 starts at offset 17, after the nine-character key, two blanks, "!!" and
    // the cell of size 1. One digit stands in the middle and two stand to the right. A detail of
    // quantity 0 shows its 0, unlike a size with no detail, which stays blank.
    std::string cell;
  } cases[] = {{5, ". 5 "},    {12, ". 12"},   {123, ".123"},
               {1000, ".000"}, {1234, ".234"}, {0, ". 0 "}};
  for (const auto& c : cases) {
    const SummaryLine line{" 001    H", {{2, c.quantity}}, 1};
    EXPECT_EQ(summary_row(line, 1).substr(17, 4), c.cell) << c.quantity;
  }
}

}  // namespace
}  // namespace zembra::zemb07
