// Sales invoices, colour lab invoices and net profit summaries of a small order.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zembra::test {
namespace {

// Checks the sales invoices, colour lab invoices and net profit summaries that zemb05 makes, on
// screen and as print jobs. A test fills a machine, mostly from the studio fixture, and picks the
// report by block.screen_number: 41 and 42 are sales invoices, 39 and 40 lab invoices, 37 and 38
// profit summaries. With a queue item above zero the run prints without keys; otherwise keys
// queued before the run drive it. Lab and profit reports also take print counts from the work
// file, so it is written first. The helpers split a job into lines, strip page breaks and cut out
// the part to compare.
std::vector<std::string> printed_lines(const std::string& job) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    // A line counts only once its CR LF is found, so text after the last line end is left out of
    // the result.
    const auto end = job.find("\r\n", start);
    if (end == std::string::npos) break;
    std::string line = job.substr(start, end - start);
    // A form feed can stand in front of text on the same line. Cutting through the last one lets
    // the title of a later page compare equal to plain text, and turns the closing form feed of a
    // job into an empty line.
    const auto ff = line.rfind('\f');
    if (ff != std::string::npos) line.erase(0, ff + 1);
    lines.push_back(line);
    start = end + 2;
  }
  return lines;
}

// The lines of a printed report from the line after `first` on, `count` of them.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& first,
                               std::size_t count) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == first) {
      return {lines.begin() + static_cast<long>(i) + 1,
              lines.begin() + static_cast<long>(std::min(lines.size(), i + 1 + count))};
    }
  }
  // An absent heading gives an empty list, which a non-empty expected list can't equal, so the
  // test fails there.
  return {};
}

// The body of a printed report: lines after the heading underline up to the next box.
std::vector<std::string> body_after_heading(const std::string& job, const std::string& underline) {
  std::vector<std::string> out;
  bool in_body = false;
  for (const std::string& line : printed_lines(job)) {
    // Meeting the underline again on a later page reopens the body, so the pieces of several pages
    // join into one list without the headings between them.
    if (line == underline) {
      in_body = true;
      continue;
    }
    // On a new page the title comes before the box of stars, so the title has to close the body as
    // well. With the stars alone, the title and the empty line under it would end up among the
    // invoice lines.
    if (line.rfind(std::string(28, '-') + "  END", 0) == 0 || line == std::string(79, '*') ||
        line.find("ORDER COST SUMMARY") != std::string::npos) {
      in_body = false;
    }
    if (in_body) out.push_back(line);
  }
  return out;
}

// Compared as a whole line, so a heading moved by a single column leaves the body empty and every
// test that relies on it fails.
const std::string kInvoiceUnderline =
    "--------   -----------                                   ---------   ----------";

// Purchasers are invoiced separately here, each with their own discount, tax and payments. SMITH's
// 350.00 package is not taxed, which leaves 491.00 - 350.00 = 141.00 as the taxable part; the
// total is 491.00 - 49.10 + 7.93 = 449.83, and the payment brings it to 349.83.
TEST(SalesInvoice, EachPurchaserPricedToTheCent) {
  TestMachine m;
  studio(m, 41);
  // Ctrl-L prints the listing and Esc leaves for ZEMB02. The keys must be queued before the run,
  // which takes them in this order.
  m.ctrl('L').esc();
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  const std::vector<std::string> expected = {
      money_row("  1", "8X10 FIRST PRINT", "$  25.00", "$  25.00"),
      money_row("  2", "8X10 DUPLICATE PRINT", "$  18.00", "$  36.00"),
      money_row("  2", "5X7 DUPLICATE PRINT", "$  10.00", "$  20.00"),
      money_row("  1", "TRIPLE GIFT FOLIO", "$  60.00", "$  60.00"),
      money_row("  1", "WEDDING PACKAGE A", "$ 350.00", "$ 350.00"),
      money_row("  1", "WALNUT FRAME (INCLUDED)", "$   0.00", "$   0.00"),
      "",
      money_row("", "SUBTOTAL", "", "$ 491.00"),
      money_row("", "LESS STUDIO DISCOUNT 10.00%", "", "$ -49.10"),
      // 6.25% of 141.00 less its 10%: 7.93125
      money_row("", "SALES TAX 6.25%", "", "$   7.93"),
      money_row("", "TOTAL", "", "$ 449.83"),
      money_row("", "PAYMENT  11/02/26  CHECK", "", "$-100.00"),
      money_row("", "BALANCE DUE", "", "$ 349.83"),
      "",
      "    THANK YOU FOR YOUR ORDER",
      // JONES, on a page of its own
      money_row("  1", "8X10 FIRST PRINT", "$  25.00", "$  25.00"),
      money_row("  8", "WALLET PACKAGE PRINT (INCLUDED)", "$   0.00", "$   0.00"),
      money_row("  1", "DOUBLE GIFT FOLIO", "$  40.00", "$  40.00"),
      money_row("  2", "WALNUT FRAME", "$  40.00", "$  80.00"),
      "",
      money_row("", "SUBTOTAL", "", "$ 145.00"),
      money_row("", "LESS STUDIO DISCOUNT 10.00%", "", "$ -14.50"),
      // 6.25% of 130.50: 8.15625
      money_row("", "SALES TAX 6.25%", "", "$   8.16"),
      money_row("", "TOTAL", "", "$ 138.66"),
      money_row("", "CREDIT  11/20/26  CASH", "", "$ -10.00"),
      money_row("", "BALANCE DUE", "", "$ 128.66"),
      "",
      "    THANK YOU FOR YOUR ORDER",
      "",
  };
  // Both purchasers' pages are joined here. SMITH's part ends right at the thank-you line because
  // the next title closes it, while JONES's is followed by an empty line before the end-of-data
  // line, hence the last empty string expected.
  EXPECT_EQ(body_after_heading(m.printer.jobs[0], kInvoiceUnderline), expected);

  // Each purchaser's invoice starts a page of its own, named in the heading.
  const std::string& job = m.printer.jobs[0];
  EXPECT_NE(job.find("PURCHASER: SMITH\r\n"), std::string::npos);
  const auto jones = job.find("PURCHASER: JONES\r\n");
  ASSERT_NE(jones, std::string::npos);
  // The helpers strip page breaks, so the comparison above can't tell one page from two. Searching
  // backwards from JONES's heading shows that a form feed comes before it.
  EXPECT_NE(job.rfind('\f', jones), std::string::npos);
}

TEST(SalesInvoice, ScreenShowsTenLinesAPageAndThePurchaser) {
  TestMachine m;
  studio(m, 41);
  m.key("x").ctrl('N').ctrl('N').ctrl('N').ctrl('N').ctrl('P');
  // No Esc is queued, so the run gives no next program and the screen stays as the last key left
  // it, ready to be read.
  EXPECT_FALSE(m.run(zemb05::run).has_value());
  // Pages: SMITH 1 and 2, JONES 1 and 2. An other key does nothing; three pages on reach
  // the last, a fourth stays there, and one back is JONES's first page.
  EXPECT_EQ(m.trimmed(3), "PURCHASER: JONES");
  EXPECT_EQ(m.trimmed(9), money_row("  1", "8X10 FIRST PRINT", "$  25.00", "$  25.00"));
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.text(24, 3, 14), "ACCT#: 00005  ");
}

TEST(SalesInvoice, PagingKeepsWithinTheReport) {
  TestMachine m;
  studio(m, 41);
  // Ctrl-P on the first page has nowhere to go and stays there, so the single Ctrl-N ends on page
  // 2. If going back wrapped round to the last page, the heading would not be SMITH's second page.
  m.ctrl('P').ctrl('N');
  EXPECT_FALSE(m.run(zemb05::run).has_value());
  EXPECT_EQ(m.trimmed(3), "PURCHASER: SMITH");
  // SMITH's second page: lines 11 to 15, then empty rows.
  EXPECT_EQ(m.trimmed(9), money_row("", "TOTAL", "", "$ 449.83"));
  // Rows 9 to 18 show ten lines. SMITH's invoice has 15, so page 2 fills rows 9 to 13, and rows 14
  // and 18 must be blank, with nothing left over from page 1.
  EXPECT_EQ(m.trimmed(13), "    THANK YOU FOR YOUR ORDER");
  EXPECT_EQ(m.trimmed(14), "");
  EXPECT_EQ(m.trimmed(18), "");
  EXPECT_TRUE(m.printer.jobs.empty());
}

// The purchasers' equal items are merged: one 8X10 first print each becomes 2 at 25.00. The paid
// and the included walnut frames stay on separate lines because their prices differ. Discount and
// tax are worked out once on the merged sums: 636.00 - 350.00 untaxed = 286.00, less 10% = 257.40,
// and the total is 636.00 - 63.60 + 16.09 = 588.49.
TEST(SalesInvoice, WholeAccountInOneInvoice) {
  TestMachine m;
  studio(m, 42);
  m.block.queue_item = 3;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  // A queue run that succeeds leaves its item number as it was; one that finds no data makes it
  // negative, as NothingToInvoice checks.
  EXPECT_EQ(m.block.queue_item, 3);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  const std::vector<std::string> expected = {
      money_row("  2", "8X10 FIRST PRINT", "$  25.00", "$  50.00"),
      money_row("  2", "8X10 DUPLICATE PRINT", "$  18.00", "$  36.00"),
      money_row("  2", "5X7 DUPLICATE PRINT", "$  10.00", "$  20.00"),
      money_row("  8", "WALLET PACKAGE PRINT (INCLUDED)", "$   0.00", "$   0.00"),
      money_row("  1", "TRIPLE GIFT FOLIO", "$  60.00", "$  60.00"),
      money_row("  1", "DOUBLE GIFT FOLIO", "$  40.00", "$  40.00"),
      money_row("  1", "WEDDING PACKAGE A", "$ 350.00", "$ 350.00"),
      money_row("  2", "WALNUT FRAME", "$  40.00", "$  80.00"),
      money_row("  1", "WALNUT FRAME (INCLUDED)", "$   0.00", "$   0.00"),
      "",
      money_row("", "SUBTOTAL", "", "$ 636.00"),
      money_row("", "LESS STUDIO DISCOUNT 10.00%", "", "$ -63.60"),
      // 6.25% of 257.40: 16.0875
      money_row("", "SALES TAX 6.25%", "", "$  16.09"),
      money_row("", "TOTAL", "", "$ 588.49"),
      money_row("", "PAYMENT  11/02/26  CHECK", "", "$-100.00"),
      money_row("", "CREDIT  11/20/26  CASH", "", "$ -10.00"),
      money_row("", "BALANCE DUE", "", "$ 478.49"),
      "",
      "    TOTAL ACCOUNT INVOICE",
      "",
  };
  EXPECT_EQ(body_after_heading(m.printer.jobs[0], kInvoiceUnderline), expected);
  EXPECT_NE(m.printer.jobs[0].find("PURCHASER: ALL PURCHASERS\r\n"), std::string::npos);
  // A queue run leaves the screen alone.
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(m.trimmed(r), "") << r;
}

TEST(SalesInvoice, AmountTooLargeForItsMaskShowsAsterisks) {
  TestMachine m;
  studio(m, 42);
  put_list(
      m, kPint,
      {record(kPint, {T("BIG"), T("2500.00"), T("2500.00"), T("1.00"), T("1.00"), T("MURAL")})});
  put_list(m, kPde, {record(kPde, {X(1), X(1), T("F"), T("50"), T("Y"), T("N"), T("N")})});
  m.block.queue_item = 3;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  // Only two lines matter here, so they are searched for in the body. The unit price of 2500.00
  // still fits its 8 columns; the line total and the subtotal that includes it do not, and each
  // says so in its description as well as by asterisks.
  const auto lines = body_after_heading(m.printer.jobs.at(0), kInvoiceUnderline);
  // 50 x 2500.00 = 125000.00 does not fit $IIII.II even without its dollar sign.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      money_row(" 50", "MURAL (TOO LARGE TO SHOW)", "$2500.00", "********")),
            lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      money_row("", "SUBTOTAL (TOO LARGE TO SHOW)", "", "********")),
            lines.end());
}

// A $1000 deposit, a $1500 credit, the discount on a $1876 subtotal and a credit balance
// of $9999.99 all show whole: the dollar sign gives way to the minus sign.
TEST(SalesInvoice, LargeCreditsAndDiscountsShowWhole) {
  TestMachine m;
  studio(m, 42);
  // Prints and folios are emptied so that the mural is the only charge and the subtotal is exactly
  // 1876.00.
  put_list(m, kFde, {});
  put_list(m, kGde, {});
  put_list(
      m, kPint,
      {record(kPint, {T("BIG"), T("1876.00"), T("1876.00"), T("1.00"), T("1.00"), T("MURAL")})});
  put_list(m, kPde, {record(kPde, {X(1), X(1), T("F"), T("1"), T("Y"), T("N"), T("N")})});
  // The third payment belongs to purchaser 2, yet it counts, as screen 42 covers the whole
  // account. Together 1000.00 + 1500.00 + 8250.39 = 10750.39 is paid against 750.40, which gives
  // -9999.99, the largest credit that 8 columns hold with a minus sign.
  put_list(m, kMde,
           {record(kMde, {X(1), T("11/02/26"), T("CHECK"), T("P"), T("1000.00"), T("DEPOSIT")}),
            record(kMde, {X(1), T("11/20/26"), T("CASH"), T("C"), T("1500.00"), T("RETURN")}),
            record(kMde, {X(2), T("12/01/26"), T("CHECK"), T("P"), T("8250.39"), T("")})});
  std::string master = m.file(master_file(m.block));
  // The 20 characters at offset 487 hold two 10-column numbers, the tax rate and then the discount
  // rate. fit pads the new text to the same 20, so the text after it keeps its place. The string
  // is a copy, which is why put_file has to follow.
  master.replace(7 * 81 - 80, 20, fit("  6.25    60.00", 20));
  m.put_file(master_file(m.block), master);
  m.block.queue_item = 3;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  // 60% of 1876.00 = 1125.60; the mural is not taxable; 750.40 less 10750.39 paid.
  const std::vector<std::string> expected = {
      money_row("  1", "MURAL", "$1876.00", "$1876.00"),
      "",
      money_row("", "SUBTOTAL", "", "$1876.00"),
      money_row("", "LESS STUDIO DISCOUNT 60.00%", "", "-1125.60"),
      money_row("", "SALES TAX 6.25%", "", "$   0.00"),
      money_row("", "TOTAL", "", "$ 750.40"),
      money_row("", "PAYMENT  11/02/26  CHECK", "", "-1000.00"),
      money_row("", "CREDIT  11/20/26  CASH", "", "-1500.00"),
      money_row("", "PAYMENT  12/01/26  CHECK", "", "-8250.39"),
      money_row("", "BALANCE DUE", "", "-9999.99"),
      "",
      "    TOTAL ACCOUNT INVOICE",
      "",
  };
  EXPECT_EQ(body_after_heading(m.printer.jobs.at(0), kInvoiceUnderline), expected);
}

// A discount rate above 100% on the disc (written by something else) counts as 100%: the
// invoice is given away, never paid back, and its tax is nothing, never negative.
TEST(SalesInvoice, ADiscountAbove100CountsAsAWholeOne) {
  TestMachine m;
  studio(m, 42);
  std::string master = m.file(master_file(m.block));
  master.replace(7 * 81 - 80, 20, fit("  6.25    150.00", 20));
  m.put_file(master_file(m.block), master);
  m.block.queue_item = 3;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  const std::vector<std::string> expected = {
      money_row("", "SUBTOTAL", "", "$ 636.00"),
      money_row("", "LESS STUDIO DISCOUNT 100.00%", "", "$-636.00"),
      money_row("", "SALES TAX 6.25%", "", "$   0.00"),
      money_row("", "TOTAL", "", "$   0.00"),
      money_row("", "PAYMENT  11/02/26  CHECK", "", "$-100.00"),
      money_row("", "CREDIT  11/20/26  CASH", "", "$ -10.00"),
      money_row("", "BALANCE DUE", "", "$-110.00"),
  };
  // The first empty line of the body separates the items from the sums, so the comparison starts
  // at the subtotal. With the whole 636.00 discounted the total is 0.00, and the 110.00 already
  // paid becomes the credit balance.
  EXPECT_EQ(after(body_after_heading(m.printer.jobs.at(0), kInvoiceUnderline), "", expected.size()),
            expected);
}

TEST(SalesInvoice, PrintedUnderTheBoxedHeader) {
  TestMachine m;
  studio(m, 42);
  // Two Ctrl-L in one run make two print jobs. This is needed for the last checks, since the page
  // number carries on from one listing to the next within a run.
  m.ctrl('L').ctrl('L').esc();
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 2u);
  const auto lines = printed_lines(m.printer.jobs[0]);
  // Guards the fixed indexes below, of which 13 is the highest; a shorter listing stops the test
  // here instead of reading past the end.
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], std::string(20, ' ') + "TOTAL ORDER COST SUMMARY");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], std::string(79, '*'));
  std::string name_line = "* NAME: SMITH";
  place(name_line, 38, fit("THE STUDIO", 40) + " *");
  EXPECT_EQ(lines[3], name_line);
  EXPECT_EQ(lines[4].substr(0, 13), "* ACCT: 00005");
  EXPECT_EQ(lines[6].substr(0, 18), "* DATE: 12/22/2026");
  // The space after the digit belongs to the check: without it, page 1 would also match page 10.
  EXPECT_EQ(lines[7].substr(0, 10), "* PAGE: 1 ");
  EXPECT_EQ(lines[8], std::string(79, '*'));
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[10], "PURCHASER: ALL PURCHASERS");
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12],
            "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST");
  EXPECT_EQ(lines[13], kInvoiceUnderline);
  // The job ends with a form feed and a line end, so the last sheet is thrown out and the next
  // listing starts at the top of a fresh one.
  EXPECT_EQ(m.printer.jobs[0].substr(m.printer.jobs[0].size() - 3), "\f\r\n");
  EXPECT_NE(m.printer.jobs[0].find(std::string(28, '-') + "  END OF SUMMARY DATA  " +
                                   std::string(28, '-') + "\r\n"),
            std::string::npos);
  // The second listing of the run goes on with the page numbers.
  EXPECT_EQ(printed_lines(m.printer.jobs[1])[7].substr(0, 10), "* PAGE: 2 ");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

// The fifty purchases are separate records of the same product. The checks hold only while they
// come out as more lines than one printed page takes and no more than two pages take, so a change
// to the page length or to the merging of products affects this test.
TEST(SalesInvoice, LongInvoiceGoesOnToANewPrintedPage) {
  TestMachine m;
  studio(m, 42);
  std::vector<Record> purchases;
  for (int i = 0; i < 50; ++i) {
    purchases.push_back(record(kPde, {X(1), X(2), T("F"), T("1"), T("Y"), T("N"), T("N")}));
  }
  put_list(m, kPde, purchases);
  m.block.queue_item = 3;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  const std::string& job = m.printer.jobs[0];
  EXPECT_NE(job.find("* PAGE: 2 "), std::string::npos);
  EXPECT_EQ(job.find("* PAGE: 3 "), std::string::npos);
}

// The studio fixture is left out on purpose: the machine has an account number but no lists. Both
// ways of running must return to ZEMB02 without a key. A queue run reports the lack of data by
// turning its item from 2 to -2 and leaves the screen blank, while a run from the screen shows the
// message and pauses so that it can be read.
TEST(SalesInvoice, NothingToInvoice) {
  for (const bool queued : {false, true}) {
    TestMachine m;
    m.block.account_number = 5;
    m.block.screen_number = 41;
    m.block.queue_item = queued ? 2 : 0;
    ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
    EXPECT_TRUE(m.printer.jobs.empty());
    if (queued) {
      EXPECT_EQ(m.block.queue_item, -2);
      EXPECT_EQ(m.trimmed(19), "");
    } else {
      EXPECT_EQ(m.block.queue_item, 0);
      EXPECT_EQ(m.trimmed(19), "NO DATA INPUT FOR THIS FUNCTION");
      EXPECT_GT(m.clock.paused.count(), 0);
    }
  }
}

TEST(LabInvoice, PrintsAtEachLabsCosts) {
  struct Case {
    int screen;
    std::vector<std::string> prints;
    std::string total;
    std::string lab_line;
  };
  // The same counts are priced at each lab's own costs. Lab 1 bills 3 x 4.00 + 2 x 3.00 + 2.00 +
  // 1.50 = 21.50, and lab 2 bills 3 x 4.50 + 2 x 3.25 + 2.20 + 1.60 = 23.80.
  const Case cases[] = {
      {39,
       {money_row("  3", "8X10 FIRST PRINTS", "$   4.00", "$  12.00"),
        money_row("  2", "8X10 DUPLICATE PRINTS", "$   3.00", "$   6.00"),
        money_row("  1", "5X7 FIRST PRINTS", "$   2.00", "$   2.00"),
        money_row("  1", "5X7 DUPLICATE PRINTS", "$   1.50", "$   1.50")},
       "$  21.50",
       "COLOR LAB 1:  PRO COLOR LAB"},
      {40,
       {money_row("  3", "8X10 FIRST PRINTS", "$   4.50", "$  13.50"),
        money_row("  2", "8X10 DUPLICATE PRINTS", "$   3.25", "$   6.50"),
        money_row("  1", "5X7 FIRST PRINTS", "$   2.20", "$   2.20"),
        money_row("  1", "5X7 DUPLICATE PRINTS", "$   1.60", "$   1.60")},
       "$  23.80",
       "COLOR LAB 2:  SECOND LAB"},
  };
  for (const Case& c : cases) {
    TestMachine m;
    studio(m, c.screen);
    // Each pair is one print size, first prints and then duplicates. The third size has none of
    // either, so it must get no line on the invoice.
    m.put_file(work_file(m.block), count_bytes({{3, 2}, {1, 1}, {0, 0}}));
    m.block.queue_item = 12;
    ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
    ASSERT_EQ(m.printer.jobs.size(), 1u);
    const auto lines = printed_lines(m.printer.jobs[0]);
    std::vector<std::string> expected;
    expected.push_back(c.lab_line);
    // Only lab 1 has address, telephone, representative and account lines in the expected text.
    // For lab 2 the lab's name is followed directly by the empty line, so details that are not
    // there must not leave gaps.
    if (c.screen == 39) {
      expected.insert(expected.end(), {"              12 MAIN ST", "              SPRINGFIELD",
                                       "TELEPHONE:    555-0100", "CUSTOMER SERVICE REP:  ANN",
                                       "LAB ACCOUNT NUMBER:    77123"});
    }
    expected.emplace_back();
    expected.insert(expected.end(), c.prints.begin(), c.prints.end());
    expected.emplace_back();
    expected.push_back(money_row("", "TOTAL", "", c.total));
    expected.emplace_back();
    expected.emplace_back("    PLEASE RUSH");
    EXPECT_EQ(
        after(lines,
              "--------   ----------                                    ---------   ----------",
              expected.size()),
        expected)
        << c.screen;
  }
}

TEST(LabInvoice, NoPrintsCountedIsNoData) {
  TestMachine m;
  studio(m, 39);
  // A negative count is treated like zero: with 0 and -1 the report has nothing to bill and must
  // not print a negative line.
  m.put_file(work_file(m.block), count_bytes({{0, 0}, {0, -1}}));
  m.block.queue_item = 12;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.queue_item, -12);
  EXPECT_TRUE(m.printer.jobs.empty());
}

// The columns are those of the printed summary: quantity at 1, description at 7, unit and total
// cost at 45 and 54, unit and total retail at 63 and 72. Trailing blanks are trimmed, so a row
// without retail amounts ends after its cost.
std::string profit_row(const std::string& qty, const std::string& text, const std::string& cu,
                       const std::string& ct, const std::string& ru, const std::string& rt) {
  std::string line;
  place(line, 1, qty);
  place(line, 7, text);
  place(line, 45, cu);
  place(line, 54, ct);
  place(line, 63, ru);
  place(line, 72, rt);
  return trim_right(line);
}

TEST(ProfitSummary, CostsRetailAndNetProfit) {
  TestMachine m;
  studio(m, 37);
  // 9-byte records: 1 to 15 first prints, 16 to 30 duplicates; categories F, D, P.
  std::vector<std::vector<int>> counts(30, {0, 0, 0});
  // The record says what the lab makes and the position in it how the print was ordered. The 5X7
  // first print ordered as a duplicate therefore costs the lab's first print price of 2.00, while
  // the invoice charges it among the 2 duplicates at 10.00. The lab's lines add up the three
  // categories.
  counts[0] = {2, 0, 0};   // 8X10 first prints, ordered first
  counts[1] = {0, 1, 0};   // 5X7 first print, ordered as a duplicate
  counts[2] = {0, 0, 1};   // wallet first print of a package
  counts[15] = {2, 0, 0};  // 8X10 duplicates
  counts[16] = {0, 1, 0};  // 5X7 duplicate
  counts[17] = {0, 0, 7};  // wallet duplicates of a package
  m.put_file(work_file(m.block), count_bytes(counts));
  m.block.queue_item = 14;
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  // The lab's prints of every kind at its costs (2 x 4.00 + 2 x 3.00 + 2.00 + 1.50 + 0.50 +
  // 7 x 0.40 = 20.80), then what the whole account's invoice charges, with the costs of
  // its folios and products, then the retouching nobody is charged for.
  const std::vector<std::string> expected = {
      "PRINTS FROM COLOR LAB 1:  PRO COLOR LAB",
      "",
      profit_row("  2", "8X10 FIRST PRINTS", "$   4.00", "$   8.00", "", ""),
      profit_row("  2", "8X10 DUPLICATE PRINTS", "$   3.00", "$   6.00", "", ""),
      profit_row("  1", "5X7 FIRST PRINTS", "$   2.00", "$   2.00", "", ""),
      profit_row("  1", "5X7 DUPLICATE PRINTS", "$   1.50", "$   1.50", "", ""),
      profit_row("  1", "WALLET FIRST PRINTS", "$   0.50", "$   0.50", "", ""),
      profit_row("  7", "WALLET DUPLICATE PRINTS", "$   0.40", "$   2.80", "", ""),
      profit_row("", "LAB PRINTS TOTAL", "", "$  20.80", "", ""),
      "",
      profit_row("  2", "8X10 FIRST PRINT", "", "", "$  25.00", "$  50.00"),
      profit_row("  2", "8X10 DUPLICATE PRINT", "", "", "$  18.00", "$  36.00"),
      profit_row("  2", "5X7 DUPLICATE PRINT", "", "", "$  10.00", "$  20.00"),
      profit_row("  8", "WALLET PACKAGE PRINT (INCLUDED)", "", "", "$   0.00", "$   0.00"),
      profit_row("  1", "TRIPLE GIFT FOLIO", "$  22.00", "$  22.00", "$  60.00", "$  60.00"),
      profit_row("  1", "DOUBLE GIFT FOLIO", "$  15.00", "$  15.00", "$  40.00", "$  40.00"),
      profit_row("  1", "WEDDING PACKAGE A", "$ 120.00", "$ 120.00", "$ 350.00", "$ 350.00"),
      profit_row("  2", "WALNUT FRAME", "$  18.00", "$  36.00", "$  40.00", "$  80.00"),
      profit_row("  1", "WALNUT FRAME (INCLUDED)", "$  20.00", "$  20.00", "$   0.00", "$   0.00"),
      profit_row("  1", "RETOUCHING", "$  15.00", "$  15.00", "$   0.00", "$   0.00"),
      "",
      // 20.80 + 22 + 15 + 120 + 36 + 20 + 15; the invoice's subtotal.
      profit_row("", "TOTALS", "", "$ 248.80", "", "$ 636.00"),
      profit_row("", "LESS STUDIO DISCOUNT 10.00%", "", "", "", "$ -63.60"),
      profit_row("", "NET PROFIT", "", "", "", "$ 323.60"),
  };
  // The net profit is 636.00 - 63.60 - 248.80 = 323.60. The sales tax on the invoice has no part
  // in it.
  EXPECT_EQ(after(printed_lines(m.printer.jobs[0]),
                  "---   -----------                              -----    -----    -----    -----",
                  expected.size()),
            expected);
}

TEST(ProfitSummary, LabTwoCostsOnScreen) {
  TestMachine m;
  studio(m, 38);
  std::vector<std::vector<int>> counts(30, {0, 0, 0});
  // A single first print of the first size is enough to tell the labs apart: lab 2 costs 4.50
  // where lab 1 costs 4.00.
  counts[0] = {1, 0, 0};
  m.put_file(work_file(m.block), count_bytes(counts));
  m.esc();
  ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(9), "PRINTS FROM COLOR LAB 2:  SECOND LAB");
  EXPECT_EQ(m.trimmed(11), profit_row("  1", "8X10 FIRST PRINTS", "$   4.50", "$   4.50", "", ""));
}

// A screen number that zemb05 has no report for goes straight back to ZEMB02 without a key. The
// second run uses a valid screen, 41, so the refusal can only come from machine type 0.
TEST(ZEMB05, OtherScreensAndMachineTypeZero) {
  TestMachine m;
  studio(m, 30);
  EXPECT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
  m.block.screen_number = 41;
  m.block.machine_type = 0;
  EXPECT_EQ(m.run(zemb05::run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
}

}  // namespace
}  // namespace zembra::test
