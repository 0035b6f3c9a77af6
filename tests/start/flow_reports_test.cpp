// The reports on the order of the flow tests, from the summary menus and from the
// multiple summary printout queue.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::job_line;
using flow::run_system;

using flow::script;

// From the account data entry selection menu.
constexpr std::string_view kProofSorted = "XX<CR>X";              // PHOTOGRAPH SALES (PROOF ID)
// After the X that opens the sales menu, the number of <CR> picks the item: none for the first,
// four for the fifth. These keys work from the account menu with its selector on item 1.
constexpr std::string_view kOrderSummary = "X<CR><CR><CR><CR>X";  // SEPARATE PHOTOGRAPH ...
constexpr std::string_view kInvoice = "X<CR><CR>X";               // INDIVIDUAL ORDER SALES INVOICE
// The second X takes the first item of the sales menu, which opens a further menu; eight <CR> then
// move to its ninth item.
constexpr std::string_view kNetProfit1 = "XX<CR><CR><CR><CR><CR><CR><CR><CR>X";
constexpr std::string_view kPrintoutMenu = "X<CR>X";  // MULTIPLE SUMMARY PRINTOUT ...

TEST(FlowReports, PhotographSalesByProofShowTheSummary) {
  auto m = run_system(script({flow::order_script(), kProofSorted}));
  EXPECT_EQ(m->block.screen_number, 26);
  EXPECT_EQ(m->text(1, 16, 44), "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)") << dump(*m);
  // The defined sizes head the cells; one line per proof, its quantities under its size.
  EXPECT_EQ(m->text(3, 12, 6), "!! 5X7") << dump(*m);
  // The size names are staggered over two heading rows so that they fit above narrow cells. The 10
  // columns read here end inside the name, hence 8X1 for 8X10.
  EXPECT_EQ(m->text(4, 12, 10), "!!     8X1") << dump(*m);
  // The 5X7 cell covers columns 15 to 17 and the 8X10 cell columns 19 to 21, with dots between
  // them. Proof 1 has 2 in the first cell and blanks in the second.
  EXPECT_EQ(m->row(7).substr(0, 22), " 001    H  !!. 2 .   .") << dump(*m);
  EXPECT_EQ(m->row(8).substr(0, 22), " 003    H  !!. 2 .   .") << dump(*m);
  EXPECT_EQ(m->row(9).substr(0, 22), " 012    H  !!.   . 1 .") << dump(*m);
  EXPECT_EQ(m->text(7, 75, 3), " 1 ");
  EXPECT_EQ(m->text(9, 75, 3), " 3 ");
  // Proofs are counted, not prints: the order has 2 + 2 + 1 = 5 prints but three different proofs.
  EXPECT_EQ(m->text(19, 45, 32), "TOTAL NO. OF PROOFS IN ORDER = 3") << dump(*m);
  EXPECT_EQ(m->text(19, 1, 14), "ENTER COMMAND?") << dump(*m);
  EXPECT_EQ(m->text(24, 3, 30), "ACCT#: 1001    NAME: SMITH    ") << dump(*m);
}

TEST(FlowReports, ATypedRollAndFrameDirectorySortsTheRollFrameReport) {
  // Three proofs typed by roll and frame (roll and mask dittoed), one purchase of each.
  const std::string keys =
      script({flow::kTwoSizes, flow::kNewAccount,
              "<CR><CR><CR><CR>XBRIDE<CR>12<CR>5<CR>V<CR>A1<CR>GROOM<CR><CR>3<CR>H<CR><CR>"
              "CAKE<CR>7<CR>1<CR>s<CR><CR><ESC>",
              flow::kOpenPurchases,
              "SMITH<CR>5X7<CR>F<CR>2<CR>1<CR><CR><CR><CR><CR>2<CR><CR><CR><CR><CR>3<CR><ESC>"});
  auto m = run_system(script({keys, "XX<CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 27);
  // The report sorts by roll, then by frame. The proofs were typed as 12/5, 12/3 and 7/1 and come
  // out as 007-01, 012-03 and 012-05, the reverse of their proof numbers.
  EXPECT_EQ(m->row(7).substr(0, 18), "007-01  s  !!. 2 .") << dump(*m);
  EXPECT_EQ(m->row(8).substr(0, 18), "012-03  H  !!. 2 .") << dump(*m);
  EXPECT_EQ(m->row(9).substr(0, 18), "012-05  V  !!. 2 .") << dump(*m);
  EXPECT_EQ(m->text(19, 45, 32), "TOTAL NO. OF PROOFS IN ORDER = 3") << dump(*m);
  const std::string ide = m->file("B:IDE01.ZEM");
  // Three proofs and the end record, 29 bytes each. GROOM is the second record and so starts at
  // byte 29.
  ASSERT_EQ(ide.size(), 4U * 29);
  const Record groom = decode(kIde, std::string_view(ide).substr(29, 29));
  EXPECT_EQ(groom.fields[ide::roll].text, "12 ") << "the roll is dittoed";
  EXPECT_EQ(groom.fields[ide::mask].text, "A1") << "the mask is dittoed";
  // The proof-sorted report lists the same proofs by proof number.
  auto p = run_system(script({keys, kProofSorted}));
  // Row 7 is now proof 1 with format V and row 9 proof 3 with format s, while the report by roll
  // and frame has those two the other way round.
  EXPECT_EQ(p->row(7).substr(0, 18), " 001    V  !!. 2 .") << dump(*p);
  EXPECT_EQ(p->row(9).substr(0, 18), " 003    s  !!. 2 .") << dump(*p);
}

TEST(FlowReports, ADeletedPurchaseLeavesTheReports) {
  // Back into the purchases, CTRL-D 2 (SMITH's duplicates of proof 3), ESC saves.
  const std::string deleted =
      script({flow::order_script(), flow::kOpenPurchases, "<^D>2<CR><ESC>"});
  auto m = run_system(script({deleted, kProofSorted}));
  EXPECT_EQ(m->row(7).substr(0, 22), " 001    H  !!. 2 .   .") << dump(*m);
  // Proof 12 moves up to row 8, where proof 3 stood, and the total falls from 3 to 2: a deleted
  // purchase leaves no gap.
  EXPECT_EQ(m->row(8).substr(0, 22), " 012    H  !!.   . 1 .") << dump(*m);
  EXPECT_EQ(m->text(19, 45, 32), "TOTAL NO. OF PROOFS IN ORDER = 2") << dump(*m);
  auto s = run_system(script({deleted, kOrderSummary, "<^N>"}));
  EXPECT_EQ(s->trimmed(3), "PURCHASER:  SMITH") << dump(*s);
  // SMITH's first prints now stand on row 7, which the duplicates held before, and row 8 is empty.
  EXPECT_EQ(s->trimmed(7), "5X7" + std::string(23, ' ') + "2    001H") << dump(*s);
  EXPECT_EQ(s->trimmed(8), "") << dump(*s);
}

// Leaving a report must keep the account open, so the account number is checked along with the
// menu.
TEST(FlowReports, EscFromAReportComesBackToTheAccountMenu) {
  auto m = run_system(script({flow::order_script(), kProofSorted, "<ESC>"}));
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
  EXPECT_EQ(m->block.account_number, 1);
}

TEST(FlowReports, TheSeparatePhotographOrderSummaryShowsEachPurchaser) {
  {
    auto m = run_system(script({flow::order_script(), kOrderSummary}));
    EXPECT_EQ(m->block.screen_number, 36);
    EXPECT_EQ(m->text(1, 21, 46), "SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)") << dump(*m);
    // Purchasers sorted by name: JONES comes first.
    EXPECT_EQ(m->trimmed(3), "PURCHASER:  JONES") << dump(*m);
    EXPECT_EQ(m->trimmed(7), "8X10" + std::string(22, ' ') + "1    012H") << dump(*m);
    EXPECT_EQ(m->trimmed(8), "");
  }
  {
    // CTRL-N turns to the next purchaser. SMITH's duplicates come before the first prints of the
    // same size, although proof 1 was ordered before proof 3.
    auto m = run_system(script({flow::order_script(), kOrderSummary, "<^N>"}));
    EXPECT_EQ(m->trimmed(3), "PURCHASER:  SMITH") << dump(*m);
    EXPECT_EQ(m->trimmed(7), "5X7.(DUPL)" + std::string(16, ' ') + "2    003H") << dump(*m);
    EXPECT_EQ(m->trimmed(8), "5X7" + std::string(23, ' ') + "2    001H") << dump(*m);
  }
  {
    // On the screen each purchaser has a page, but CTRL-L prints all of them in one job, even from
    // the first page.
    auto m = run_system(script({flow::order_script(), kOrderSummary, "<^L>"}));
    ASSERT_EQ(m->printer.jobs.size(), 1U);
    const std::string& job = m->printer.jobs[0];
    EXPECT_EQ(job_line(job, 1), std::string(19, ' ') + "SEPARATE PHOTOGRAPH ORDER SUMMARY");
    EXPECT_EQ(job_line(job, 4).substr(0, 13), "* CUST: SMITH");
    EXPECT_EQ(job_line(job, 13), "JONES        8X10                 1    012H");
    EXPECT_EQ(job_line(job, 14), "");
    EXPECT_EQ(job_line(job, 15), std::string(79, '-'));
    EXPECT_EQ(job_line(job, 17), "SMITH        5X7.(DUPL)           2    003H");
    EXPECT_EQ(job_line(job, 18), "             5X7                  2    001H");
    EXPECT_EQ(job_line(job, 20),
              std::string(30, '-') + "  END OF SUMMARY  " + std::string(30, '-'));
  }
}

TEST(FlowReports, TheIndividualOrderSalesInvoiceShowsTheAmounts) {
  auto m = run_system(script({flow::order_script(), kInvoice}));
  EXPECT_EQ(m->block.screen_number, 41);
  EXPECT_EQ(m->text(1, 26, 27), "CUSTOMER ORDER COST SUMMARY") << dump(*m);
  EXPECT_EQ(m->trimmed(3), "PURCHASER: SMITH") << dump(*m);
  // Two 5X7 of proof 1 (one first print, one duplicate) and two duplicates of proof 3.
  const std::string all = [&] {
    std::string s;
    for (int r = 7; r <= 18; ++r) s += m->row(r) + "\n";
    return s;
  }();
  // Rows 7 to 18 were joined above, so the lines may move without breaking these checks. The
  // newline after each row keeps a text from matching across two rows.
  EXPECT_NE(all.find("5X7 FIRST PRINT"), std::string::npos) << dump(*m);
  EXPECT_NE(all.find("$  12.50"), std::string::npos) << dump(*m);
  EXPECT_NE(all.find("$  27.00"), std::string::npos) << dump(*m);
  bool balance = false;
  for (int r = 7; r <= 18; ++r) {
    if (m->row(r).find("BALANCE DUE") != std::string::npos) {
      balance = true;
      // The first print at 12.50 and the duplicates at 27.00 add up to 39.50. This check runs only
      // if the row is found, so the flag tested after the loop makes a missing balance line fail
      // too.
      EXPECT_NE(m->row(r).find("$  39.50"), std::string::npos) << dump(*m);
    }
  }
  EXPECT_TRUE(balance) << dump(*m);
  // The next purchaser on CTRL-N.
  auto n = run_system(script({flow::order_script(), kInvoice, "<^N>"}));
  EXPECT_EQ(n->trimmed(3), "PURCHASER: JONES") << dump(*n);
}

TEST(FlowReports, NetProfitSummaryGoesThroughTheSetUpAndThePrintCounts) {
  flow::TracedRun run = flow::run_traced(script({flow::order_script(), kNetProfit1}));
  test::TestMachine& m = *run.m;
  const std::vector<ProgramName> programs = run.programs();
  ASSERT_GE(programs.size(), 3U);
  EXPECT_EQ(flow::program_list({programs.end() - 4, programs.end()}),
            "ZEMB02 ZEMB01 ZEMB07 ZEMB05 ")
      << flow::program_list(programs);
  // ZEMB07 comes first on screen 37, but just to count the prints. It leaves the counts in
  // B:TOTEMP.ZEM and hands over to ZEMB05, which shows the summary, so the order of the two
  // programs matters.
  const flow::Step* counts = run.find(ProgramName::ZEMB07, 37);
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->next, ProgramName::ZEMB05);
  EXPECT_FALSE(m.file("B:TOTEMP.ZEM").empty()) << "the print counts travel in the work file";
  EXPECT_EQ(m.block.screen_number, 37);
  EXPECT_EQ(m.text(1, 21, 18), "NET PROFIT SUMMARY") << dump(m);
  EXPECT_EQ(m.trimmed(9), "PRINTS FROM COLOR LAB 1:") << dump(m);
  // The totals follow the lab's prints and the invoice's lines, on the next page.
  auto next = run_system(script({flow::order_script(), kNetProfit1, "<^N>"}));
  bool totals = false;
  bool profit = false;
  // The totals are looked for by label on the second page. Retail 59.50 less the lab's 15.00 gives
  // the net profit of 44.50.
  for (int r = 9; r <= 18; ++r) {
    const std::string row = next->row(r);
    if (row.find("TOTALS") != std::string::npos) {
      totals = true;
      EXPECT_NE(row.find("$  15.00"), std::string::npos) << "lab 1 cost" << dump(*next);
      EXPECT_NE(row.find("$  59.50"), std::string::npos) << "retail" << dump(*next);
    }
    if (row.find("NET PROFIT") != std::string::npos) {
      profit = true;
      EXPECT_NE(row.find("$  44.50"), std::string::npos) << dump(*next);
    }
  }
  EXPECT_TRUE(totals && profit) << dump(*next);
}

// The amount at the end of the first row that holds label, "" when there is none.
std::string amount_on(const test::TestMachine& m, std::string_view label) {
  // Only the lines between heading and command line are searched, and the first match decides, so
  // the label must not occur in an earlier row.
  for (int r = 7; r <= 18; ++r) {
    if (m.row(r).find(label) == std::string::npos) continue;
    const std::string row = m.trimmed(r);
    // Amounts stand at the right end of the row in eight characters, such as "$  15.00". A shorter
    // row is returned whole, because size() - 8 is unsigned and would wrap.
    return row.size() < 8 ? row : row.substr(row.size() - 8);
  }
  return "";
}

// The same order goes through five reports, each in its own session, and their figures are
// compared. Any program that counts or prices the prints in its own way breaks the agreement.
TEST(FlowReports, LabInvoicesNetProfitAndTheOrderInvoiceAgree) {
  const std::string order = flow::order_script();
  const auto lab1 = run_system(script({order, "XX<CR><CR><CR><CR><CR><CR>X"}));
  const auto lab2 = run_system(script({order, "XX<CR><CR><CR><CR><CR><CR><CR>X"}));
  // The totals of the net profit summaries stand on their second page.
  const auto profit1 = run_system(script({order, kNetProfit1, "<^N>"}));
  const auto profit2 = run_system(script({order, "XX<CR><CR><CR><CR><CR><CR><CR><CR><CR>X<^N>"}));
  const auto total = run_system(script({order, "X<CR><CR><CR>X"}));
  // The blanks in front of TOTAL are part of the label: they keep the search from stopping at a
  // word such as SUBTOTAL.
  EXPECT_EQ(amount_on(*lab1, "           TOTAL   "), "$  15.00") << dump(*lab1);
  EXPECT_EQ(amount_on(*lab2, "           TOTAL   "), "$  16.50") << dump(*lab2);
  EXPECT_EQ(lab2->trimmed(9), "COLOR LAB 2:") << dump(*lab2);
  EXPECT_EQ(run_system(script({order, "XX<CR><CR><CR><CR><CR><CR><CR><CR><CR>X"}))->trimmed(9),
            "PRINTS FROM COLOR LAB 2:");
  // The net profit summaries cost what the labs bill and sell what the customers pay.
  const std::string totals1 = profit1->row(10);
  const std::string totals2 = profit2->row(10);
  EXPECT_NE(totals1.find("$  15.00"), std::string::npos) << dump(*profit1);
  EXPECT_NE(totals2.find("$  16.50"), std::string::npos) << dump(*profit2);
  EXPECT_EQ(amount_on(*total, "SUBTOTAL"), "$  59.50") << dump(*total);
  EXPECT_NE(totals1.find("$  59.50"), std::string::npos) << dump(*profit1);
  EXPECT_NE(totals2.find("$  59.50"), std::string::npos) << dump(*profit2);
  // 59.50 less lab 2's 16.50 is 43.00. With lab 1 the same sale leaves 44.50, so the labs change
  // the cost and not the retail side.
  EXPECT_EQ(amount_on(*profit2, "NET PROFIT"), "$  43.00") << dump(*profit2);
}

TEST(FlowReports, ReportsShowTheSameAccountLineAsTheListScreens) {
  // An account without a fact sheet: the list screens show the 5-character account text as
  // blanks, so NAME: stands at column 19 whatever the account holds.
  const std::string base = script({flow::kTwoSizes, flow::kNewAccount, flow::kTwelveProofs,
                                   flow::kOpenPurchases, flow::kThreePurchases, "<ESC>"});
  // The closing <ESC> in base saves the purchases and returns to the account menu. Both the list
  // screen and the reports are opened from there.
  auto list = run_system(script({base, flow::kOpenPurchases}));
  EXPECT_EQ(list->text(24, 1, 38), "  ACCT#:         NAME:                ") << dump(*list);
  for (const auto& [program, keys] :
       {std::pair{"ZEMB05", kInvoice}, std::pair{"ZEMB06", kOrderSummary},
        std::pair{"ZEMB07", kProofSorted}}) {
    auto report = run_system(script({base, keys}));
    // The expected text comes from the list screen itself, so both kinds of screen must change
    // together. The program name goes into the message to tell which of the three differs.
    EXPECT_EQ(report->text(24, 1, 38), list->text(24, 1, 38))
        << program
        << "'s account line on row 24 drops the 5-character account text when the account "
           "has no fact sheet (read_page_header_data leaves it empty), so NAME: moves to "
           "column 14"
        << dump(*report);
  }
}

// The multiple summary printout queue: items 2, 5, 7 and 14 preselected.
constexpr std::string_view kMarkAndExecute =
    "<CR>X"                      // item 2, the selector moves to item 3
    "<CR><CR>X"                  // item 5
    "<CR>X"                      // item 7
    "<CR><CR><CR><CR><CR><CR>X"  // item 14
    "<CR>X";                     // EXECUTE SELECTED PRINTOUTS

// Items 2 to 15 in menu order, so item n is found at index n - 2. Item 1 returns to the sales menu
// and item 16 executes the batch; neither has a label here.
constexpr const char* kQueueLabels[] = {"INDIVIDUAL ORDER SALES INVOICE",
                                        "TOTAL ORDER SALES INVOICE",
                                        "SEPARATE PHOTOGRAPH ORDER SUMMARY",
                                        "ALBUM PRINT FORMAT ANALYSIS",
                                        "GIFT FOLIO PRINT FORMAT ANALYSIS",
                                        "PHOTOGRAPH SALES (PROOF ID SORTED)",
                                        "PHOTOGRAPH SALES (ROLL/FRAME SORTED)",
                                        "GIFT FOLIO REQUIREMENTS",
                                        "ALBUM PAGE REQUIREMENTS",
                                        "PAPER FOLDER REQUIREMENTS",
                                        "COLOR LAB 1 INVOICE",
                                        "COLOR LAB 2 INVOICE",
                                        "NET PROFIT SUMMARY (COLOR LAB 1)",
                                        "NET PROFIT SUMMARY (COLOR LAB 2)"};

// The parameter is the machine type passed to run_traced, so the same batch runs once on type 1
// and once on type 2 with the same expected result.
class FlowPrintoutQueueOn : public ::testing::TestWithParam<int> {};

TEST_P(FlowPrintoutQueueOn, FourPreselectedReportsPrintAndReportTheirStatus) {
  flow::TracedRun run = flow::run_traced(
      script({flow::order_script(), kPrintoutMenu, kMarkAndExecute}), true, GetParam());
  test::TestMachine& m = *run.m;
  // The menu stays on the screen, each item's status beside it.
  EXPECT_EQ(m.text(1, 23, 40), "MULTIPLE SUMMARY PRINTOUT SELECTION MENU") << dump(m);
  for (int item = 2; item <= 15; ++item) {
    // Items 2 to 15 fill rows 6 to 19. Item 1 on row 4 and the execute line on row 21 stand apart,
    // so item + 4 does not hold for them.
    const int row = item + 4;
    const bool marked = item == 2 || item == 5 || item == 7 || item == 14;
    EXPECT_EQ(m.text(row, 25, 5), marked ? "[P]  " : "[ ]  ") << "item " << item << dump(m);
    // The slice is cut to the length of the label, since the labels differ in length.
    EXPECT_EQ(m.text(row, 30, 40).substr(0, std::string_view(kQueueLabels[item - 2]).size()),
              kQueueLabels[item - 2])
        << "item " << item << " label overwritten" << dump(m);
    // The status uses columns 10 to 19, left of the mark at column 25, so writing it must not
    // touch the mark or the label.
    const std::string status = m.text(row, 10, 10);
    if (!marked) {
      EXPECT_EQ(status, std::string(10, ' ')) << "item " << item << dump(m);
    } else if (item == 5) {
      EXPECT_EQ(status, "NO DATA   ") << "no album in the account" << dump(m);
    } else {
      EXPECT_EQ(status, "DONE      ") << "item " << item << dump(m);
    }
  }
  EXPECT_EQ(m.text(4, 25, 3), "[X]") << "the selector is back on item 1" << dump(m);
  EXPECT_EQ(m.text(21, 25, 31), "[ ]  EXECUTE SELECTED PRINTOUTS") << dump(m);
  // The reports ran in menu order straight from the menu program, no set-up between.
  const std::vector<ProgramName> programs = run.programs();
  // Item 2 is the first to run and belongs to ZEMB05, which has not run before in this session, so
  // the first match is where the batch begins.
  const auto execute = std::find(programs.begin(), programs.end(), ProgramName::ZEMB05);
  EXPECT_EQ(flow::program_list({execute, programs.end()}),
            "ZEMB05 ZEMB02 ZEMB08 ZEMB02 ZEMB07 ZEMB02 ZEMB07 ZEMB05 ZEMB02 ");
  // One job per report with data: the invoice, the photograph sales, the net profit.
  ASSERT_EQ(m.printer.jobs.size(), 3U);
  EXPECT_EQ(job_line(m.printer.jobs[0], 1), std::string(25, ' ') + "CUSTOMER ORDER COST SUMMARY");
  EXPECT_EQ(job_line(m.printer.jobs[1], 1).substr(0, 58),
            std::string(14, ' ') + "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)");
  EXPECT_EQ(job_line(m.printer.jobs[2], 1).substr(0, 38),
            std::string(20, ' ') + "NET PROFIT SUMMARY");
  // The first purchaser's invoice would not name JONES, so finding the name shows that the job
  // goes on to the next purchaser.
  EXPECT_NE(m.printer.jobs[0].find("JONES"), std::string::npos) << "every purchaser invoiced";
  EXPECT_EQ(m.block.queue_item, 14);
  EXPECT_EQ(m.block.queue_pending, 0);
  // Item n has bit 15 - n: item 2 is bit 13, item 5 bit 10, item 7 bit 8 and item 14 bit 1. The
  // batch keeps its marks after the run, while queue_pending falls to 0.
  EXPECT_EQ(m.block.queue_batch, (1 << 13) + (1 << 10) + (1 << 8) + (1 << 1));
  EXPECT_EQ(m.block.account_number, 1);
  // No queued report wrote on the screen: no account line, no message.
  for (int r = 22; r <= 23; ++r) EXPECT_EQ(m.trimmed(r), "") << "row " << r << dump(m);
  EXPECT_EQ(m.trimmed(24),
            std::string(14, ' ') + "X MARKS OR CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE")
      << dump(m);
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, FlowPrintoutQueueOn, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           // Gives the two runs the names MachineType1 and MachineType2 in place
                           // of a bare index.
                           return "MachineType" + std::to_string(param.param);
                         });

TEST(FlowPrintoutQueue, ExecutingAgainBlanksTheStatusAndPrintsTheSameBatch) {
  flow::TracedRun run =
      flow::run_traced(script({flow::order_script(), kPrintoutMenu, kMarkAndExecute, "<BS>X"}));
  test::TestMachine& m = *run.m;
  // After a batch the selector is on item 1, and <BS> from there wraps round to the execute line.
  // The marks are still set, so three more jobs join the first three.
  EXPECT_EQ(m.printer.jobs.size(), 6U) << dump(m);
  EXPECT_EQ(m.text(6, 10, 10), "DONE      ") << dump(m);
  EXPECT_EQ(m.text(9, 10, 10), "NO DATA   ") << dump(m);
  EXPECT_EQ(m.text(7, 10, 10), std::string(10, ' ')) << dump(m);
}

TEST(FlowPrintoutQueue, TheRestoredMarksCanBeChangedForTheNextBatch) {
  // Items 2 and 7; after the batch X on item 2 clears its mark, and the next batch prints
  // item 7 alone.
  const std::string keys =
      script({flow::order_script(), kPrintoutMenu,
              "<CR>X<CR><CR><CR><CR>X<CR><CR><CR><CR><CR><CR><CR><CR>X", "<CR>X<BS><BS><BS>X"});
  auto m = run_system(keys);
  // The first batch prints two jobs and the second one. From item 1, <CR>X clears item 2 and moves
  // the selector to item 3; three <BS> then pass items 2 and 1 and wrap to the execute line.
  ASSERT_EQ(m->printer.jobs.size(), 3U) << dump(*m);
  EXPECT_EQ(flow::job_line(m->printer.jobs[2], 1), flow::job_line(m->printer.jobs[1], 1));
  // Columns 10 to 24 are blank, so the old DONE went away with the mark. Item 7 on row 11 keeps
  // its mark and gets a new status.
  EXPECT_EQ(m->text(6, 10, 19), std::string(15, ' ') + "[ ] ") << dump(*m);
  EXPECT_EQ(m->text(11, 10, 19), "DONE           [P] ") << dump(*m);
  // Just bit 8 is left, which is 15 - 7 for item 7.
  EXPECT_EQ(m->block.queue_batch, 1 << 8);
}

TEST(FlowPrintoutQueue, ReturningToTheSalesMenuClearsTheBatch) {
  // The selector is back on item 1 after the batch, so the single X at the end takes the way back
  // to the sales menu. All three queue values must be 0 afterwards, or the old marks would still
  // be there the next time.
  auto m = run_system(script({flow::order_script(), kPrintoutMenu, kMarkAndExecute, "X"}));
  EXPECT_EQ(m->text(1, 23, 38), "PURCHASER SALES SUMMARY SELECTION MENU") << dump(*m);
  EXPECT_EQ(m->block.queue_item, 0);
  EXPECT_EQ(m->block.queue_pending, 0);
  EXPECT_EQ(m->block.queue_batch, 0);
}

}  // namespace
}  // namespace zembra
