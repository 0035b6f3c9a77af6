// Albums, gift folios, packages and payments: what the column editor writes and what the
// report programs read back from the same files.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

using flow::script;

// The row of the screen that holds text, 0 when none.
int row_with(const test::TestMachine& m, std::string_view text) {
  // The search runs from the top and stops at the first match, so the text should be one that no
  // earlier row holds. Rows count from 1, which leaves 0 free for "not found"; the callers rule it
  // out before they read the row.
  for (int r = 1; r <= 24; ++r) {
    if (m.row(r).find(text) != std::string::npos) return r;
  }
  return 0;
}

TEST(FlowProducts, TheStudioTablesAndTheAccountListsAreWritten) {
  auto m = run_system(flow::full_order());
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
  EXPECT_EQ(m->file("B:GINT.ZEM"),
            test::list_bytes(
                kGint,
                {test::record(kGint, {{"TRIO"}, {"45"}, {"20"}, {"3"}, {"5X7"}, {"THREE-FOLD"}})}));
  EXPECT_EQ(
      m->file("B:PINT.ZEM"),
      test::list_bytes(
          kPint, {test::record(kPint, {{"PKGA"}, {"150"}, {"100"}, {"50"}, {"40"}, {"BRIDAL"}})}));
  // The account's lists point into other tables by number. Purchaser 1 is SMITH and folio 1 is
  // TRIO, the first record of B:GINT.ZEM, so neither name is repeated here. The package record
  // below works the same way with PKGA.
  EXPECT_EQ(
      m->file("B:GDE01.ZEM"),
      test::list_bytes(
          kGde,
          {test::record(
              kGde, {{"", 1}, {"", 1}, {"1"}, {"L"}, {"", 1}, {" "}, {"3"}, {""}, {""}, {""}})}));
  EXPECT_EQ(m->file("B:PDE01.ZEM"),
            test::list_bytes(
                kPde, {test::record(kPde, {{"", 1}, {"", 1}, {"F"}, {"1"}, {"Y"}, {"Y"}, {"Y"}})}));
  EXPECT_EQ(m->file("B:MDE01.ZEM"),
            test::list_bytes(
                kMde, {test::record(
                          kMde, {{"", 1}, {"12/10/26"}, {"CHECK"}, {"P"}, {"50"}, {"DEPOSIT"}})}));
  // The purchaser typed on every screen is the same name: still two purchasers.
  EXPECT_EQ(m->file("B:NDE01.ZEM").size(), 3U * 11);
}

TEST(FlowProducts, ThePackageScreenShowsTheDefinedProductCodes) {
  // Back into PACKAGE-MISC PURCHASE/STUDIO EXPENSES: the set-up's panel of product codes
  // beside the entry, which the editor leaves alone.
  auto m = run_system(script({flow::full_order(), "<CR><CR><CR><CR><CR><CR><CR><CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 12);
  EXPECT_EQ(m->text(3, 56, 24), "!! DEFINED PRODUCT CODES") << dump(*m);
  EXPECT_EQ(m->text(5, 56, 7), "!! PKGA") << dump(*m);
  // The row is cut at 55 columns because the panel begins at column 56; the loop below checks the
  // panel's bars on their own.
  EXPECT_EQ(m->trimmed(6).substr(0, 55), " 1   SMITH      PKGA        F    1    Y      Y      Y  ")
      << dump(*m);
  for (int r = 6; r <= 19; ++r) EXPECT_EQ(m->text(r, 56, 2), "!!") << "row " << r << dump(*m);
}

TEST(FlowProducts, TheTotalOrderInvoiceCarriesEveryProductAndThePayment) {
  auto m = run_system(script({flow::full_order(), "X<CR><CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 42);
  EXPECT_EQ(m->trimmed(3), "PURCHASER: ALL PURCHASERS") << dump(*m);
  // The rows are found by their text and not by a fixed number, so the test does not depend on how
  // many invoice lines stand above them.
  const int folio = row_with(*m, "TRIO GIFT FOLIO");
  ASSERT_NE(folio, 0) << dump(*m);
  EXPECT_NE(m->row(folio).find("$  45.00"), std::string::npos) << dump(*m);
  EXPECT_NE(row_with(*m, "BRIDAL"), 0) << dump(*m);
  EXPECT_NE(row_with(*m, "8X10 FIRST PRINT"), 0) << dump(*m);
  const int payment = row_with(*m, "PAYMENT");
  ASSERT_NE(payment, 0) << dump(*m);
  // The 50 typed on the payment screen appears as a negative amount, in the same format as the
  // charges.
  EXPECT_NE(m->row(payment).find("$ -50.00"), std::string::npos) << dump(*m);
  const int balance = row_with(*m, "BALANCE DUE");
  ASSERT_NE(balance, 0) << dump(*m);
  EXPECT_NE(m->row(balance).find("$  54.50"), std::string::npos) << dump(*m);
}

TEST(FlowProducts, PhotographSalesCountTheFolioPrints) {
  // The first X opens the sales menu, the second its first item, which is a further menu, and
  // <CR>X takes the second report there.
  auto m = run_system(script({flow::full_order(), "XX<CR>X"}));
  // Proof 3: two separate duplicates and the folio's print.
  EXPECT_EQ(m->row(8).substr(0, 22), " 003    H  !!. 3 .   .") << dump(*m);
}

TEST(FlowProducts, TheFolioFormatAnalysisShowsThePurchase) {
  auto m = run_system(script({flow::full_order(), "X<CR><CR><CR><CR><CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 29);
  const int row = row_with(*m, "SMITH");
  ASSERT_NE(row, 0) << dump(*m);
  EXPECT_NE(m->row(row).find("TRIO"), std::string::npos) << dump(*m);
  // The reports write a proof as three digits followed by its format letter, so proof 3 in format
  // H reads 003H.
  EXPECT_NE(m->row(row).find("003H"), std::string::npos) << dump(*m);
}

TEST(FlowProducts, TheFolioRequirementsNameTheFolioSize) {
  auto m = run_system(script({flow::full_order(), "XX<CR><CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 31);
  // A requirement joins count and size with a dash: one print in size 5X7.
  const int row = row_with(*m, "1-5X7");
  ASSERT_NE(row, 0) << dump(*m);
  EXPECT_NE(m->row(row).find("5X7"), std::string::npos) << dump(*m);
}

// Leaves one saved album of two pages and ends at the account menu, so each test below adds just
// the keys for what it checks.
std::string album_order() {
  return script({flow::kTwoSizes, flow::kNewAccount, flow::kTwelveProofs, flow::kAlbum});
}

TEST(FlowProducts, EditingTheAlbumIndexEntryReopensItsPages) {
  // CTRL-E with 1 picks index entry 1, and the two <CR> after it pass over purchaser and size
  // without changing them, which is why the heading still reads SMITH and 10X10. Finishing the
  // entry opens the pages, here with the two saved ones on rows 8 and 9.
  auto m = run_system(script({album_order(), "<CR><CR><CR><CR><CR><CR>X<^E>1<CR><CR><CR>"}));
  EXPECT_EQ(m->block.screen_number, 14);
  EXPECT_EQ(m->text(1, 26, 16), "ALBUM DATA ENTRY") << dump(*m);
  EXPECT_EQ(m->trimmed(3), "PURCHASER:  SMITH          PAGE SIZE:  10X10         ALBUM NO.:   1")
      << dump(*m);
  EXPECT_EQ(m->text(8, 1, 3), " 1 ") << dump(*m);
  EXPECT_EQ(m->text(9, 1, 3), " 2 ") << dump(*m);
  EXPECT_NE(m->row(9).find("8X10"), std::string::npos) << dump(*m);
}

TEST(FlowProducts, TheAlbumReachesTheReports) {
  {
    // The album's prints are photographs the order requires.
    auto m = run_system(script({album_order(), "XX<CR>X"}));
    // Page 1 holds a 5X7 of proof 1 and one of proof 2, page 2 an 8X10 of proof 5, so each counts
    // 1 under its own size. Proofs 3 and 4 are defined but not ordered and get no line.
    EXPECT_EQ(m->row(7).substr(0, 22), " 001    H  !!. 1 .   .") << dump(*m);
    EXPECT_EQ(m->row(8).substr(0, 22), " 002    H  !!. 1 .   .") << dump(*m);
    EXPECT_EQ(m->row(9).substr(0, 22), " 005    H  !!.   . 1 .") << dump(*m);
  }
  {
    auto m = run_system(script({album_order(), "X<CR><CR><CR><CR><CR>X"}));
    EXPECT_EQ(m->block.screen_number, 28);
    // The proofs of one page share a row, so searching for both together finds page 1 and shows
    // that they were not split.
    const int page1 = row_with(*m, "001H 002H");
    ASSERT_NE(page1, 0) << dump(*m);
    EXPECT_EQ(m->row(page1).substr(0, 17), "SMITH       10X10") << dump(*m);
    EXPECT_NE(row_with(*m, "005H"), 0) << dump(*m);
  }
  {
    auto m = run_system(script({album_order(), "XX<CR><CR><CR><CR>X"}));
    EXPECT_EQ(m->block.screen_number, 30);
    const int row = row_with(*m, "10X10");
    ASSERT_NE(row, 0) << dump(*m);
    EXPECT_NE(m->row(row).find("2-5X7"), std::string::npos) << dump(*m);
    EXPECT_NE(m->row(row).find("1-8X10"), std::string::npos) << dump(*m);
  }
}

TEST(FlowProducts, ADeletedAlbumLeavesTheReports) {
  const std::string deleted = script({album_order(), "<CR><CR><CR><CR><CR><CR>X<^D>1<CR><ESC>"});
  {
    auto m = run_system(deleted);
    EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
    // The album's block is freed: its first page record is no longer live.
    const std::string apr = m->file("B:APR01.ZEM");
    ASSERT_FALSE(apr.empty());
    // The first byte of a page record is its status. Deletion changes the status and keeps the
    // file, and the file must not be empty when apr[0] is read.
    EXPECT_NE(static_cast<unsigned char>(apr[0]), kLive);
  }
  // In the test above these keys reach reports that find the album. Here each report finds nothing
  // and falls back to the account menu, so the CTRL-L that follows must not start a print job.
  for (const char* keys : {"X<CR><CR><CR><CR><CR>X", "XX<CR>X", "XX<CR><CR><CR><CR>X"}) {
    flow::TracedRun run = flow::run_traced(script({deleted, keys, "<^L>"}));
    EXPECT_EQ(run.m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU")
        << keys << ": the report still found the deleted album" << dump(*run.m);
    EXPECT_TRUE(run.m->printer.jobs.empty()) << keys;
  }
}

}  // namespace
}  // namespace zembra
