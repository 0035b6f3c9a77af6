/*
 * Checks the order summary from stored purchases to finished screen rows and printed lines. A test
 * fills the machine's disc, queues its keys and only then calls run, since the program takes its
 * keys during that call. Esc ends the run with a hand-over to ZEMB02, while a run whose queued
 * keys give out first returns an empty result. On the way purchases are sorted as text, those
 * alike in purchaser, size, mark and quantity are joined into rows of proofs, and consecutive rows
 * of one purchaser form a group to show or print.
 */
#include "photosummary/order_summary.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "photosummary/photosummary.h"

namespace zembra::zemb06 {
namespace {

using test::job_lines;
using test::list_bytes;
using test::purchase;
using test::TestMachine;

// A screen row: size text at column 1, quantity text at 27, proofs at 32.
std::string screen_row(const std::string& size, const std::string& quantity,
                       const std::string& proofs) {
  // The row starts as the bare size text, so place has to widen it with blanks up to columns 27
  // and 32; an empty size still leaves the quantity at 27.
  std::string row = size;
  place(row, 27, quantity);
  place(row, 32, proofs);
  return row;
}

TEST(OrderSummary, EightProofsOfOneSizeMakeSevenAndOne) {
  TestMachine m;
  test::open_account(m);
  std::vector<Record> purchases;
  for (int p = 8; p >= 1; --p) purchases.push_back(purchase(1, 2, "F", "1", std::to_string(p)));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(3), "PURCHASER:  JONES");
  // A row holds seven proofs; the eighth repeats size and quantity on the next row. The size is
  // cut to its first word, 5X7 of 5X7 GLOSS.
  EXPECT_EQ(m.trimmed(7), screen_row("5X7", "1 ", "001H  002V  003S  004   005H  006V  007S"));
  EXPECT_EQ(m.trimmed(8), screen_row("5X7", "1 ", "008H"));
  EXPECT_EQ(m.trimmed(9), "");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.text(24, 1, 38), "  ACCT#: A1234   NAME: SMITHSONIAN-JON");
}

TEST(OrderSummary, QuantitiesAndMarksMakeSeparateLines) {
  TestMachine m;
  test::open_account(m);
  // The arguments are purchaser, size, mark, quantity and proof. Size 9 lies past the three stored
  // sizes and so has no name; marks D and blank both give a duplicate, so proofs 7 and 8 meet on
  // one row.
  m.put_file("B:FDE05.ZEM",
             list_bytes(kFde, {purchase(1, 1, "F", "2", "5"), purchase(1, 1, "F", "1", "5"),
                               purchase(1, 1, "F", " 1", "6"), purchase(1, 3, "D", "1", "7"),
                               purchase(1, 3, " ", "1", "8"), purchase(1, 3, "p", "1", "9"),
                               purchase(1, 3, "f", "1", "14"), purchase(1, 9, "F", "1", "")}));
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(7), screen_row("", "1 ", "00"));  // no size name, a blank proof
  // Quantity is compared as text, blanks included: " 1" sorts before "1 " and stays apart from it,
  // although both mean one.
  EXPECT_EQ(m.trimmed(8), screen_row("3X5", " 1", "006V"));
  EXPECT_EQ(m.trimmed(9), screen_row("3X5", "1 ", "005H"));
  EXPECT_EQ(m.trimmed(10), screen_row("3X5", "2 ", "005H"));
  // "." sorts before "1": the marked sizes come before 8X10 with quantity 1.
  EXPECT_EQ(m.trimmed(11), screen_row("8X10.(DUPL)", "1 ", "007S  008H"));
  EXPECT_EQ(m.trimmed(12), screen_row("8X10.(PKG)", "1 ", "009V"));
  EXPECT_EQ(m.trimmed(13), screen_row("8X10", "1 ", "014"));  // proof 14 has no record
  EXPECT_EQ(m.trimmed(14), "");
}

// A word worth less than 10 gets two zeros in front, 10 to 99 one, and 100 or more none. A blank
// proof has the value 0 and an empty word, which leaves the two zeros alone.
TEST(OrderSummary, ProofTexts) {
  EXPECT_EQ(proof_text("5  "), "005");
  EXPECT_EQ(proof_text("12 "), "012");
  EXPECT_EQ(proof_text("123"), "123");
  EXPECT_EQ(proof_text("   "), "00");
  EXPECT_EQ(size_mark("F"), "");
  EXPECT_EQ(size_mark("d"), ".(DUPL)");
  EXPECT_EQ(size_mark(" "), ".(DUPL)");
  EXPECT_EQ(size_mark("P"), ".(PKG)");
}

TEST(OrderSummary, ProofTextsOfOtherWords) {
  // Zeros by the numeric value of the first word, the word itself kept as stored.
  const std::pair<const char*, const char*> cases[] = {
      {"9", "009"},   {"10", "010"},  {"99", "099"},    {"100", "100"},    {"05", "0005"},
      {"1 2", "001"}, {"-5", "00-5"}, {"+5", "00+5"},   {"1.5", "001.5"},  {"A", "00A"},
      {"", "00"},     {" 5", "00"},   {"1000", "1000"}, {"12345", "12345"}};
  // "05" is worth 5 and gets two zeros before its own, giving "0005"; " 5" begins with a blank, so
  // its first word is empty and just "00" remains.
  for (const auto& [stored, shown] : cases) EXPECT_EQ(proof_text(stored), shown) << stored;
}

TEST(OrderSummary, FormatOfTheProofTextsValue) {
  TestMachine m;
  test::open_account(m);
  // The directory record is the value of the text shown: "001.5" is record 1, "00+5" none,
  // "0005" record 5.
  m.put_file("B:FDE05.ZEM",
             list_bytes(kFde, {purchase(1, 1, "F", "1", "1.5"), purchase(1, 1, "F", "2", "+5"),
                               purchase(1, 1, "F", "3", "05"), purchase(1, 1, "F", "4", "13"),
                               purchase(1, 1, "F", "5", "014")}));
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(7), screen_row("3X5", "1 ", "001.5H"));
  EXPECT_EQ(m.trimmed(8), screen_row("3X5", "2 ", "00+5"));
  EXPECT_EQ(m.trimmed(9), screen_row("3X5", "3 ", "0005H"));
  EXPECT_EQ(m.trimmed(10), screen_row("3X5", "4 ", "013S"));
  EXPECT_EQ(m.trimmed(11), screen_row("3X5", "5 ", "0014"));  // no record 14
}

// Purchaser 2 with twelve lines (quantities 1 to 12), purchaser 22 with one.
void put_two_purchasers(TestMachine& m) {
  std::vector<Record> purchases;
  // Quantities 10 to 21 each make a row of their own, and having two digits they sort as text in
  // counting order.
  for (int q = 10; q <= 21; ++q) purchases.push_back(purchase(2, 1, "F", std::to_string(q), "3"));
  purchases.push_back(purchase(22, 3, "F", "1", "1"));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
}

TEST(OrderSummary, TwelveLinesShowTenAndPrintTwelve) {
  TestMachine m;
  test::open_account(m);
  put_two_purchasers(m);
  m.ctrl('L');
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.trimmed(3), "PURCHASER:  ADAMS");
  EXPECT_EQ(m.trimmed(7), screen_row("3X5", "10", "003S"));
  // Rows 7 to 16 take ten lines, so quantities 20 and 21 are left off the screen and appear in the
  // print alone.
  EXPECT_EQ(m.trimmed(16), screen_row("3X5", "19", "003S"));
  EXPECT_EQ(m.trimmed(17), "");
  EXPECT_EQ(m.trimmed(18), "");
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  const auto lines = job_lines(m.printer.jobs[0]);
  const std::string stars(79, '*');
  auto boxed = [](const std::string& left, const std::string& id) {
    // 37 + 40 + 2 characters make 79, the width of the row of stars.
    return fit(left, 37) + fit(id, 40) + " *";
  };
  const std::vector<std::string> expected = {
      blanks(19) + "SEPARATE PHOTOGRAPH ORDER SUMMARY",
      "",
      stars,
      boxed("* CUST: SMITHSONIAN-JON", "PHOTO STUDIO"),
      boxed("* ACCT: A1234", "1 MAIN STREET"),
      boxed("* ", "SPRINGFIELD"),
      boxed("* DATE: 12/22/2026", "555-0100"),
      boxed("* PAGE: 1 ", "LINE FIVE"),
      stars,
      "",
      "PURCHASER    SIZE                QTY   ------------------PROOF #---------------",
      "---------    ----                ---   ----------------------------------------",
      "ADAMS        3X5                  10   003S"};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
  // The twelve lines fill 12 to 23, with the name on the first alone; a blank, a rule and a blank
  // then part this group from ZED.
  EXPECT_EQ(lines[23], "             3X5                  21   003S");
  EXPECT_EQ(lines[24], "");
  EXPECT_EQ(lines[25], std::string(79, '-'));
  EXPECT_EQ(lines[26], "");
  EXPECT_EQ(lines[27], "ZED          8X10                 1    001H");
  EXPECT_EQ(lines[28], "");
  EXPECT_EQ(lines[29], std::string(30, '-') + "  END OF SUMMARY  " + std::string(30, '-'));
  EXPECT_EQ(lines[30], "\f");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines.size(), 32U);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST(OrderSummary, NextAndPreviousPurchaser) {
  TestMachine m;
  test::open_account(m);
  put_two_purchasers(m);
  // Two groups exist, so the second Ctrl-N has nowhere to go and must leave ZED in place.
  m.ctrl('N').ctrl('N');
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.trimmed(3), "PURCHASER:  ZED");  // purchaser 22 has its name
  EXPECT_EQ(m.trimmed(7), screen_row("8X10", "1 ", "001H"));
  for (int r = 8; r <= 18; ++r) EXPECT_EQ(m.trimmed(r), "") << r;

  TestMachine back;
  test::open_account(back);
  put_two_purchasers(back);
  back.ctrl('N').ctrl('P').ctrl('P');
  EXPECT_FALSE(back.run(run));
  EXPECT_EQ(back.trimmed(3), "PURCHASER:  ADAMS");
  EXPECT_EQ(back.trimmed(16), screen_row("3X5", "19", "003S"));
}

TEST(OrderSummary, GroupsAreKeptWholeOnAPage) {
  TestMachine m;
  test::open_account(m);
  std::vector<Record> purchases;
  // Purchaser 3: 40 lines, purchaser 4: 20 lines, purchaser 5: 1 line.
  for (int q = 10; q < 50; ++q) purchases.push_back(purchase(3, 1, "F", std::to_string(q), "1"));
  for (int q = 10; q < 30; ++q) purchases.push_back(purchase(4, 1, "F", std::to_string(q), "1"));
  purchases.push_back(purchase(5, 1, "F", "1", "1"));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
  // Two listings in one run show that page numbers run on: pages 1 and 2, then 3 and 4.
  m.ctrl('L').ctrl('L');
  EXPECT_FALSE(m.run(run));
  ASSERT_EQ(m.printer.jobs.size(), 2U);
  for (int listing = 0; listing < 2; ++listing) {
    const std::string& job = m.printer.jobs[static_cast<std::size_t>(listing)];
    const auto feed = job.find('\f');
    // job_lines also returns an empty piece after the last line end, which is the final 1 in the
    // sum of 79.
    const auto page1 = job_lines(job.substr(0, feed));
    // 12 header lines, 40 + 3, then the second group whole (counter 55): 20 + 3.
    ASSERT_EQ(page1.size(), 12U + 43U + 23U + 1U);
    EXPECT_EQ(page1[7].substr(0, 10), "* PAGE:" + printed_number(2 * listing + 1));
    EXPECT_EQ(page1[55].substr(0, 2), "P4");
    EXPECT_EQ(page1[74].substr(13, 6), "3X5   ");
    const auto page2 = job_lines(job.substr(feed + 1));
    EXPECT_EQ(page2[7].substr(0, 10), "* PAGE:" + printed_number(2 * listing + 2));
    EXPECT_EQ(page2[12].substr(0, 2), "P5");
  }
}

TEST(OrderSummary, NoDataAndQueueRuns) {
  TestMachine none;
  test::open_account(none);
  // No purchase file was written, so the run hands over by itself without waiting for a key.
  ASSERT_EQ(none.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(none.trimmed(19), "ACCESSING ACCOUNT FILES NO DATA INPUT FOR THIS FUNCTION");

  for (const bool data : {false, true}) {
    TestMachine m;
    test::open_account(m);
    if (data) put_two_purchasers(m);
    // A queue item makes the run unattended: no keys, nothing left on the screen, one listing
    // printed. Without data nothing is printed and the sign of the item is turned, 4 to -4.
    m.block.queue_item = 4;
    ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(m.trimmed(r), "") << r;
    EXPECT_EQ(m.block.queue_item, data ? 4 : -4);
    EXPECT_EQ(m.printer.jobs.size(), data ? 1U : 0U);
  }
}

// Machine type 2 from where the set-up leaves the cursor (after the last legend line, row
// 24, column 30): the account line on row 24 from column 1, the page one row lower.
TEST(OrderSummary, KayproPageFollowsThePicture) {
  TestMachine m;
  test::open_account(m);
  m.block.machine_type = 2;
  m.console.set_machine_type(2);
  m.console.move_to(2, 20);
  m.console.write("SEPARATE PHOTOGRAPH ORDER SUMMARY");
  m.console.move_to(4, 1);
  m.console.write("PURCHASER:  ");
  m.console.move_to(24, 1);
  // These 29 characters from column 1 leave the cursor at column 30, where the run takes over, so
  // the legend has to be written last.
  m.console.write("<CTRL-P> VIEW PREVIOUS SCREEN");
  put_two_purchasers(m);
  m.ctrl('N');
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.text(2, 20, 33), "SEPARATE PHOTOGRAPH ORDER SUMMARY") << "the picture did not move";
  EXPECT_EQ(m.trimmed(3), "");
  EXPECT_EQ(m.trimmed(4), "PURCHASER:  ZED");
  EXPECT_EQ(m.trimmed(7), "");
  EXPECT_EQ(m.trimmed(8), screen_row("8X10", "1 ", "001H"));
  EXPECT_EQ(m.trimmed(9), "");
  EXPECT_EQ(m.trimmed(20), "ENTER COMMAND?");
  EXPECT_EQ(m.text(24, 1, 9), "  ACCT#: ");
  EXPECT_EQ(m.trimmed(23), "");
  EXPECT_EQ(m.screen.cursor_row, 20);
}

}  // namespace
}  // namespace zembra::zemb06

namespace zembra::zemb06 {
namespace {

TEST(OrderSummary, NamesSharingAFirstWordInterleaveIntoSeveralGroups) {
  test::TestMachine m;
  test::open_account(m);
  // Purchasers 2 and 3 are both "ADAMS": their items sort together by size.
  m.put_file("B:FDE05.ZEM",
             test::list_bytes(kFde, {purchase(2, 1, "F", "1", "1"), purchase(3, 2, "F", "1", "2"),
                                     purchase(2, 3, "F", "1", "3")}));
  // Purchaser 2, then 3, then 2 again gives three groups, so two Ctrl-N reach the third, 8X10.
  m.ctrl('N').ctrl('N').ctrl('L');
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.trimmed(3), "PURCHASER:  ADAMS");
  EXPECT_EQ(m.trimmed(7), screen_row("8X10", "1 ", "003S"));
  const auto lines = job_lines(m.printer.jobs.at(0));
  // A one-line group takes four lines with its separators, so the groups begin at 12, 16 and 20.
  EXPECT_EQ(lines[12].substr(0, 16), "ADAMS        3X5");
  EXPECT_EQ(lines[16].substr(0, 16), "ADAMS        5X7");
  EXPECT_EQ(lines[20].substr(0, 17), "ADAMS        8X10");
}

// Equal sort texts of two purchasers (2 and 3 are both "ADAMS") stand in the order the
// report sort's steps leave them: 3X5 of 2, then 5X7 of 3, then 5X7 of 2, so that the
// first group holds one line.
TEST(OrderSummary, EqualTextsOfTwoPurchasersKeepTheReportSortsOrder) {
  test::TestMachine m;
  test::open_account(m);
  m.put_file("B:FDE05.ZEM",
             test::list_bytes(kFde, {purchase(2, 2, "F", "1", "1"), purchase(3, 2, "F", "1", "1"),
                                     purchase(2, 1, "F", "1", "1")}));
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(3), "PURCHASER:  ADAMS");
  EXPECT_EQ(m.trimmed(7), screen_row("3X5", "1 ", "001H"));
  // Row 8 would hold 5X7 if the two equal texts kept their stored order, since purchaser 2's rows
  // would then adjoin; a stable sort therefore cannot stand in for the report sort.
  EXPECT_EQ(m.trimmed(8), "");
}

}  // namespace
}  // namespace zembra::zemb06
