// The road of one order: an account, its fact sheet, proofs, separate photographs and the
// album, each screen reached from the menus and left back to them.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

using flow::script;

// The title is exactly 33 characters long, and text() takes a row, a first column and a width, so
// every check of this menu reads 33 columns from column 23. A title of another length needs
// another width in those calls.
constexpr std::string_view kAccountMenuTitle = "ACCOUNT DATA ENTRY SELECTION MENU";

// The trace keeps a step for each program that ran, so the test can check both the final screen
// and the hand-over between the programs. The account number is checked twice: at the end of the
// session and as the directory program left it.
TEST(FlowAccount, AnEmptyDirectoryOpensAccountOneAndTheAccountMenu) {
  flow::TracedRun run = flow::run_traced(flow::kNewAccount);
  test::TestMachine& m = *run.m;
  EXPECT_EQ(m.block.account_number, 1);
  EXPECT_EQ(m.text(1, 23, 33), kAccountMenuTitle) << dump(m);
  EXPECT_EQ(m.text(3, 25, 30), "[X]   SUMMARIZE CUSTOMER ORDER") << dump(m);
  EXPECT_EQ(m.text(23, 31, 16), "CREDITS/PAYMENTS");
  // The menu program, the set-up of screen 22, the directory, and the menu again.
  EXPECT_EQ(flow::program_list(run.programs()), "ZEMB02 ZEMB01 ZEMB03 ZEMB02 ");
  // A step is looked up by program and screen number. ASSERT_NE ends the test on null, where
  // EXPECT_NE would go on and dereference the pointer.
  const flow::Step* directory = run.find(ProgramName::ZEMB03, 22);
  ASSERT_NE(directory, nullptr);
  EXPECT_EQ(directory->left.account_number, 1);
  EXPECT_EQ(directory->next, ProgramName::ZEMB02);
}

// The raw directory file is read instead of the screen, so a name, account or book date that was
// merely displayed and not stored does not pass.
TEST(FlowAccount, TheFactSheetUpdatesTheCustomerDirectory) {
  auto m = run_system(script({flow::kNewAccount, flow::kFactSheet}));
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  EXPECT_EQ(m->block.account_number, 1);
  const std::string dir = m->file("B:CUSDIR.ZEM");
  // Account 1 takes the first 66-byte record. The size is asserted first because substr would
  // quietly give a shorter slice, and decode would then work on part of a record.
  ASSERT_GE(dir.size(), 66U) << "customer directory not written";
  const Record entry = decode(kCusdir, std::string_view(dir).substr(0, 66));
  EXPECT_EQ(entry.status, kLive);
  // A text field comes back at its full width: SMITH and five blanks, 10 characters.
  EXPECT_EQ(entry.fields[cusdir::name].text, "SMITH     ");
  EXPECT_EQ(entry.fields[cusdir::account].text, "1001");
  EXPECT_EQ(entry.fields[cusdir::new_reorder].text, "N");
  EXPECT_EQ(entry.fields[cusdir::book_date].text, "12/01");
}

TEST(FlowAccount, TheDirectoryListsTheAccountByTheFactSheetName) {
  // Leave the account, then DISPLAY CURRENT ACCOUNTS again: the directory shows the entry.
  auto m = run_system(script({flow::kNewAccount, flow::kFactSheet, "<CR>X", "<CR>X"}));
  // Each <CR>X moves the selector down one item and chooses it, once to leave the account and once
  // in the menu behind it.
  EXPECT_EQ(m->block.screen_number, 22);
  EXPECT_NE(m->row(7).find("SMITH"), std::string::npos) << dump(*m);
  EXPECT_NE(m->row(7).find("1001"), std::string::npos) << dump(*m);
  EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
}

TEST(FlowAccount, TheFactSheetPrintsItsLabelsAndValues) {
  // Open the saved fact sheet again and list it: the labels come from the set-up's header
  // file, the values from the customer form file.
  auto m = run_system(script({flow::kNewAccount, flow::kFactSheet, "<CR><CR><CR>X<^L>"}));
  // The listing has to be one single job. ASSERT_EQ stops the test when there is none, because
  // jobs[0] would then read past the end of an empty list.
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  // 25 blanks and the 27 characters of the title make the 52 that are compared; what follows on
  // the line is left open.
  EXPECT_EQ(flow::job_line(job, 1).substr(0, 52),
            std::string(25, ' ') + "CUSTOMER ACCOUNT FACT SHEET");
  EXPECT_EQ(flow::job_line(job, 4).substr(0, 13), "* NAME: SMITH");
  EXPECT_NE(job.find("(GROOM)  FIRST NAME:  JOHN               LAST NAME:  SMITH"),
            std::string::npos)
      << job;
  EXPECT_NE(job.find("(BRIDE)  FIRST NAME:  MARY               LAST NAME:  JONES"),
            std::string::npos)
      << job;
  // The closing line is 29 + 21 + 29 = 79 columns wide. The \r\n in front ties the dashes to the
  // start of a line, and the form feed must come after the line's own end, followed by one more
  // \r\n.
  EXPECT_NE(job.find("\r\n" + std::string(29, '-') + "  END OF INPUT DATA  " +
                     std::string(29, '-') + "\r\n\f\r\n"),
            std::string::npos);
  // The form shows the stored values in place of the masks.
  EXPECT_EQ(m->text(4, 23, 15), "JOHN           ") << dump(*m);
}

// A second session types the same keys again and then reopens the scratch pad, which proves that
// the notes were stored. In kScratchPad the first X opens the sales menu, eight <CR> move the
// selector from item 1 to item 9, and the last X chooses it.
TEST(FlowAccount, ScratchPadNotesFromTheSalesMenuComeBackToTheAccountMenu) {
  constexpr std::string_view kScratchPad = "X<CR><CR><CR><CR><CR><CR><CR><CR>X";
  auto m = run_system(script({flow::kNewAccount, kScratchPad, "CALL BRIDE MONDAY<CR><ESC>"}));
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  auto again = run_system(
      script({flow::kNewAccount, kScratchPad, "CALL BRIDE MONDAY<CR><ESC>", kScratchPad}));
  EXPECT_EQ(again->block.screen_number, 18);
  EXPECT_EQ(again->text(1, 38, 5), "NOTES") << dump(*again);
  EXPECT_EQ(again->text(3, 3, 18), "CALL BRIDE MONDAY ") << dump(*again);
}

// Four <CR> reach the fifth menu item. CTRL-G then asks its questions: two are answered with Y,
// then 12 gives the number of proofs and H their format. The session ends inside the proof screen,
// so this test checks the display and the next one the saved file.
TEST(FlowAccount, AGenericProofSetOfTwelve) {
  auto m = run_system(
      script({flow::kNewAccount, flow::kFactSheet, "<CR><CR><CR><CR>X<^G>Y<CR>Y<CR>12<CR>H<CR>"}));
  EXPECT_EQ(m->block.screen_number, 11);
  EXPECT_EQ(m->text(1, 26, 20), "PROOF ID DEFINITIONS") << dump(*m);
  // Entry 5 on the fifth entry row: proof 5, format H, blanks elsewhere.
  EXPECT_EQ(m->row(10).substr(0, 56),
            " 5" + std::string(31, ' ') + "5  " + std::string(17, ' ') + "H  ")
      << dump(*m);
  // Entry n stands on row n + 5, which puts entry 5 on row 10 and entry 10 here on row 15.
  EXPECT_EQ(m->text(15, 1, 4), " 10 ");
  EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
  // The status line carries the fact sheet's account and name.
  EXPECT_EQ(m->text(24, 3, 30), "ACCT#: 1001    NAME: SMITH    ") << dump(*m);
}

TEST(FlowAccount, TheProofSetIsSavedOnEsc) {
  auto m = run_system(script({flow::kNewAccount, flow::kFactSheet, flow::kTwelveProofs}));
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  std::vector<Record> proofs;
  for (int k = 1; k <= 12; ++k) {
    // The number is left-justified in three characters: 1 becomes "1  " and 12 becomes "12 ". The
    // padding counts because the file is compared byte for byte.
    std::string roll = std::to_string(k);
    roll.resize(3, ' ');
    proofs.push_back(test::record(kIde, {{std::string(20, ' ')}, {roll}, {"  "}, {"H"}, {"  "}}));
  }
  // Comparing the whole file also catches a missing end of the list, an extra record or a wrong
  // order, which a check of single fields would pass over.
  EXPECT_EQ(m->file("B:IDE01.ZEM"), test::list_bytes(kIde, proofs));
}

TEST(FlowAccount, ThreePurchasesWithDittoAreSavedWithThePurchasers) {
  auto m = run_system(flow::order_script());
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  // Purchaser and size are stored as numbers counted from 1, which point into the purchaser file
  // and the size table; kind, quantity and proof are stored as text. So fde(2, 2, "F", "1 ", "12
  // ") is JONES buying one 8X10 of proof 12.
  const auto fde = [](std::int16_t purchaser, std::int16_t size, const char* kind,
                      const char* quantity, const char* proof) {
    return test::record(kFde, {{"", purchaser}, {"", size}, {kind}, {quantity}, {proof}});
  };
  EXPECT_EQ(m->file("B:FDE01.ZEM"),
            test::list_bytes(kFde, {fde(1, 1, "F", "2 ", "1  "), fde(1, 1, "D", "2 ", "3  "),
                                    fde(2, 2, "F", "1 ", "12 ")}))
      << "the second purchase dittoes purchaser, size and quantity";
  // SMITH makes two purchases but is stored once. The names stand in the order of their first use,
  // and the purchaser numbers in the records above depend on that order.
  EXPECT_EQ(m->file("B:NDE01.ZEM"), test::list_bytes(kNde, {test::record(kNde, {{"SMITH"}}),
                                                            test::record(kNde, {{"JONES"}})}));
  // Nothing of the studio's table changed.
  EXPECT_EQ(m->file("B:FINT.ZEM").size(), 3U * 47);
}

// The three purchases as the purchase screen shows them (rows 6 to 8, columns 1 to 65).
std::string purchase_row(const char* number, const char* purchaser, const char* size,
                         const char* kind, const char* quantity, const char* proof) {
  // 65 columns is the part of the row left of the side panel, which starts at column 66.
  std::string row(65, ' ');
  const auto put = [&](int column, std::string_view text) {
    // Screen columns count from 1 and string positions from 0. As many characters are replaced as
    // the text holds, so the row keeps its length while the text ends by column 65: "5X7" put at
    // 23 fills columns 23 to 25.
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
  };
  put(1, number);
  put(8, purchaser);
  put(23, size);
  put(36, kind);
  put(45, quantity);
  put(56, proof);
  return row;
}
// Purchase n is shown on row n + 5. Row 7 has the dittoed purchaser, size and quantity written
// out, not left blank. The screen test and the print test both read this table, so a change here
// alters what both expect.
const std::pair<int, std::string> kShownPurchases[] = {
    {6, purchase_row(" 1", "SMITH", "5X7", "F", "2", "1")},
    {7, purchase_row(" 2", "SMITH", "5X7", "D", "2", "3")},
    {8, purchase_row(" 3", "JONES", "8X10", "F", "1", "12")},
};

TEST(FlowAccount, GoingBackShowsThePurchasesAndTheDefinedSizes) {
  auto m = run_system(script({flow::order_script(), flow::kOpenPurchases}));
  EXPECT_EQ(m->block.screen_number, 13);
  EXPECT_EQ(m->text(1, 26, 22), "INDIVIDUAL ORDER ENTRY") << dump(*m);
  // Each purchase in its columns: purchaser 8, size 23, kind 36, quantity 45, proof 56.
  for (const auto& [row, entry] : kShownPurchases) {
    EXPECT_EQ(m->row(row).substr(0, 65), entry) << "row " << row << dump(*m);
  }
  // The row below the last purchase is blank over all 65 entry columns: no fourth entry and no
  // input mask is left standing there.
  EXPECT_EQ(m->text(9, 1, 65), std::string(65, ' ')) << dump(*m);
  // The side panel of defined sizes drawn by the set-up survives the editor.
  EXPECT_EQ(m->text(5, 66, 13), "!! 5X7       ") << dump(*m);
  EXPECT_EQ(m->text(6, 66, 13), "!! 8X10      ") << dump(*m);
  // The bars go on below the names. Two sizes fill rows 5 and 6, yet row 12 still starts with the
  // bars.
  EXPECT_EQ(m->text(12, 66, 2), "!!") << dump(*m);
  EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
}

TEST(FlowAccount, CtrlLPrintsThePurchasesUnderTheBoxedHeader) {
  auto m = run_system(script({flow::order_script(), flow::kOpenPurchases, "<^L>"}));
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  using flow::job_line;
  EXPECT_EQ(job_line(job, 1).substr(0, 48), std::string(25, ' ') + "INDIVIDUAL ORDER ENTRY ");
  EXPECT_EQ(job_line(job, 2), "");
  EXPECT_EQ(job_line(job, 3), std::string(79, '*'));
  // 13 + 24 + 10 + 30 + 2 characters make 79, the width of the star lines, so the right edge of
  // the box lines up.
  EXPECT_EQ(job_line(job, 4),
            "* NAME: SMITH" + std::string(24, ' ') + "STUDIO ONE" + std::string(30, ' ') + " *");
  EXPECT_EQ(job_line(job, 5).substr(0, 12), "* ACCT: 1001");
  EXPECT_EQ(job_line(job, 7).substr(0, 18), "* DATE: 12/22/2026");
  EXPECT_EQ(job_line(job, 8).substr(0, 10), "* PAGE: 1 ");
  EXPECT_EQ(job_line(job, 9), std::string(79, '*'));
  EXPECT_EQ(job_line(job, 11).substr(0, 5), "ENTRY");
  // The entry lines as the rows are shown, without the side panel.
  for (const auto& [row, entry] : kShownPurchases) {
    const std::string line = job_line(job, row + 8);
    // The printed line is filled up with blanks to 65 before it is compared; one that ends at
    // column 56 gets nine. Without min the unsigned subtraction would wrap for a line longer than
    // 65. Such a line now gets no padding and simply fails the comparison.
    EXPECT_EQ(line + std::string(65 - std::min<std::size_t>(line.size(), 65), ' '), entry)
        << "line " << row + 8;
  }
  EXPECT_EQ(job_line(job, 17), "");
  EXPECT_EQ(job_line(job, 18),
            std::string(29, '-') + "  END OF INPUT DATA  " + std::string(29, '-'));
  EXPECT_EQ(job.substr(job.size() - 3), "\f\r\n");
  EXPECT_EQ(m->text(19, 1, 15), "ENTER COMMAND? ") << dump(*m);
}

// A new account has no proofs yet, so screen 13 does not open for entry. The editor beeps, writes
// its message on row 19, sets the screen number to 11 and names the set-up program as the next
// one.
TEST(FlowAccount, PurchasesWithoutAProofDirectoryLeadToItsAutomaticSetUp) {
  flow::TracedRun run = flow::run_traced(script({flow::kNewAccount, flow::kOpenPurchases}));
  test::TestMachine& m = *run.m;
  const flow::Step* purchases = run.find(ProgramName::ZEMB03, 13);
  ASSERT_NE(purchases, nullptr) << flow::program_list(run.programs());
  EXPECT_EQ(purchases->next, ProgramName::ZEMB01);
  EXPECT_EQ(purchases->left.screen_number, 11);
  // The message is read from the screen kept in the step, since the proof directory has been drawn
  // over the final screen by then.
  EXPECT_EQ(purchases->screen.text(19, 1, 43), "PROOF DIRECTORY NOT DEFINED  -  AUTO SETUP ")
      << dump(purchases->screen);
  EXPECT_GE(purchases->screen.beeps, 1);
  // The set-up draws the proof directory and the editor opens it, empty, for adding.
  EXPECT_EQ(flow::program_list(run.programs()),
            "ZEMB02 ZEMB01 ZEMB03 ZEMB02 ZEMB01 ZEMB03 ZEMB01 ZEMB03 ");
  EXPECT_EQ(m.text(1, 26, 20), "PROOF ID DEFINITIONS") << dump(m);
  EXPECT_EQ(m.text(6, 1, 3), " 1 ") << dump(m);
  // The carets mark an empty input field. They are as wide as the 20 blanks that a generic proof
  // saves in its first field.
  EXPECT_EQ(m.text(7, 9, 20), std::string(20, '^')) << dump(m);
  // Nothing of the purchase screen was saved.
  EXPECT_EQ(m.file("B:FDE01.ZEM"), "");
  EXPECT_EQ(m.file("B:NDE01.ZEM"), "");
}

TEST(FlowAccount, TheSidePanelOfSizesSurvivesTypingAndPaging) {
  // Six defined sizes: four in the heading lines, the rest in the panel from row 9.
  auto m = std::make_unique<test::TestMachine>();
  // Both files must be on the disk before the session starts, so this test builds its machine
  // itself instead of calling run_system.
  m->put_file("B:MASINT.ZEM", flow::ready_master());
  std::vector<Record> sizes;
  for (const char* name : {"4X5", "5X7", "8X10", "11X14", "16X20", "WALLET"}) {
    sizes.push_back(test::record(kFint, {{name}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}, {"1"}}));
  }
  m->put_file("B:FINT.ZEM", test::list_bytes(kFint, sizes));
  flow::push_keys(*m, script({flow::kNewAccount, flow::kTwelveProofs, flow::kOpenPurchases}));
  // Eleven purchases: the page scrolls while adding.
  for (int k = 1; k <= 11; ++k) {
    // Each purchase is typed out in full, without dittoes, and uses proof 1 to 11, all within the
    // twelve proofs set up before.
    flow::push_keys(*m, "SMITH<CR>WALLET<CR>F<CR>1<CR>" + std::to_string(k) + "<CR>");
  }
  // CTRL-P turns back a page: entries 1 to 10 return to rows 6 to 15, as the last checks show.
  // Keys pile up in the queue until start_session works through them.
  flow::push_keys(*m, "<^P>");
  EXPECT_TRUE(flow::start_session(*m, flow::Session{}));
  EXPECT_EQ(m->block.screen_number, 13);
  const char* panel[] = {"!! DEF. SIZES", "!! ----------", "!! 4X5      ",
                         "!! 5X7      ",  "!! 8X10     ",  "!! 11X14    ",
                         "!! 16X20    ",  "!! WALLET   ",  "!!          "};
  for (int r = 3; r <= 11; ++r) {
    // Row 3 takes panel[0] and row 11 panel[8]. Shorter strings are padded to the 13 columns that
    // are read back.
    std::string expected = panel[r - 3];
    expected.resize(13, ' ');
    EXPECT_EQ(m->text(r, 66, 13), expected) << "row " << r << dump(*m);
  }
  for (int r = 12; r <= 19; ++r) EXPECT_EQ(m->text(r, 66, 2), "!!") << "row " << r << dump(*m);
  EXPECT_EQ(m->text(6, 1, 3), " 1 ") << dump(*m);
  EXPECT_EQ(m->text(15, 1, 4), " 10 ") << dump(*m);
  EXPECT_EQ(m->text(15, 23, 10), "WALLET    ") << dump(*m);
}

// Album: the album index entry leads through the set-up to the pages of album 1 and back.
constexpr std::string_view kOpenAlbum = "<CR><CR><CR><CR><CR><CR>X";
constexpr std::string_view kAlbumEntry = "SMITH<CR>10X10<CR>";
// The first answer for a page is its number of prints and agrees with the proofs typed at the end:
// 2 with proofs 1 and 2, then 1 with proof 5.
constexpr std::string_view kTwoPages =
    "2<CR>5X7<CR>F<CR><CR>1<CR>2<CR>"
    "1<CR>8X10<CR>D<CR><CR>5<CR>";

// Sizes and proofs are typed before the album because its pages refer to both. The keys end with
// the album index open for a first entry, so a caller goes on with kAlbumEntry.
std::string album_base() {
  std::string s;
  s += flow::kTwoSizes;
  s += flow::kNewAccount;
  s += flow::kTwelveProofs;
  s += kOpenAlbum;
  return s;
}

TEST(FlowAlbum, TheIndexEntryLeadsToThePagesOfAlbumOne) {
  flow::TracedRun run = flow::run_traced(script({album_base(), kAlbumEntry}));
  test::TestMachine& m = *run.m;
  const flow::Step* index = run.find(ProgramName::ZEMB03, 23);
  ASSERT_NE(index, nullptr) << flow::program_list(run.programs());
  EXPECT_EQ(index->next, ProgramName::ZEMB01);
  EXPECT_EQ(index->left.screen_number, 14);
  // The block carries the choice over to the pages: which album to open and which index entry it
  // belongs to.
  EXPECT_EQ(index->left.album_number, 1);
  EXPECT_EQ(index->left.album_entry, 1);
  // The index entry is saved at once, before the pages are shown.
  const std::string ade = m.file("B:ADE01.ZEM");
  ASSERT_GE(ade.size(), 64U);
  const Record entry = decode(kAde, std::string_view(ade).substr(0, 64));
  EXPECT_EQ(entry.status, kLive);
  EXPECT_EQ(entry.fields[ade::purchaser].index, 1);
  EXPECT_EQ(entry.fields[ade::album_size].text, "10X10     ");
  EXPECT_EQ(entry.fields[ade::album_number].text, " 1 ") << "album 1, a leading blank";
  EXPECT_EQ(m.block.screen_number, 14);
  EXPECT_EQ(m.block.album_number, 1);
  // The pages screen heading names the album's purchaser and size.
  bool purchaser_shown = false;
  // The page entries start on row 8, so the search stops at row 7 and covers the heading alone.
  for (int r = 1; r <= 7; ++r) purchaser_shown |= m.row(r).find("SMITH") != std::string::npos;
  EXPECT_TRUE(purchaser_shown) << dump(m);
  EXPECT_EQ(m.text(8, 1, 3), " 1 ") << "the empty album opens for adding" << dump(m);
}

TEST(FlowAlbum, TwoPagesThenEscShowsTheirCountAndPrintContents) {
  flow::TracedRun run = flow::run_traced(script({album_base(), kAlbumEntry, kTwoPages, "<ESC>"}));
  test::TestMachine& m = *run.m;
  const flow::Step* pages = run.find(ProgramName::ZEMB03, 14);
  ASSERT_NE(pages, nullptr) << flow::program_list(run.programs());
  EXPECT_EQ(pages->next, ProgramName::ZEMB01);
  EXPECT_EQ(pages->left.screen_number, 23);
  EXPECT_EQ(m.block.screen_number, 23);
  EXPECT_EQ(m.text(1, 26, 24), "ALBUM DATA ENTRY SUMMARY") << dump(m);
  // The 2 in the middle counts pages, while the list after it counts prints by size: page 1 gives
  // 2-5X7 and page 2 gives 1-8X10.
  EXPECT_EQ(m.trimmed(6), " 1    SMITH       10X10      2     2-5X7, 1-8X10,") << dump(m);
  EXPECT_EQ(m.text(19, 1, 15), "ENTER COMMAND? ") << dump(m);
  // The pages are in album 1's block of APR, the first record first.
  const std::string apr = m.file("B:APR01.ZEM");
  // Two pages and an end record of 17 bytes each make 51. The check must stand before the slices
  // and before apr[34] is read.
  ASSERT_GE(apr.size(), 3U * 17);
  const Record page1 = decode(kApr, std::string_view(apr).substr(0, 17));
  const Record page2 = decode(kApr, std::string_view(apr).substr(17, 17));
  EXPECT_EQ(page1.status, kLive);
  EXPECT_EQ(page1.fields[apr::size].index, 1);
  EXPECT_EQ(page1.fields[apr::proof1].text, "1  ");
  EXPECT_EQ(page1.fields[apr::proof2].text, "2  ");
  EXPECT_EQ(page1.fields[apr::proof3].text, "   ");
  EXPECT_EQ(page2.fields[apr::size].index, 2);
  EXPECT_EQ(page2.fields[apr::kind].text, "D");
  // Position 34 is 2 x 17, the status byte of the third record. Plain char may be signed, so
  // without the cast a status above 127 would compare as a negative number.
  EXPECT_EQ(static_cast<unsigned char>(apr[34]), kEndRecord);
}

TEST(FlowAlbum, EscFromTheIndexReturnsToTheAccountMenu) {
  auto m = run_system(script({album_base(), kAlbumEntry, kTwoPages, "<ESC>", "<ESC>"}));
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  EXPECT_EQ(m->block.account_number, 1);
  const std::string ade = m->file("B:ADE01.ZEM");
  ASSERT_GE(ade.size(), 64U);
  const Record entry = decode(kAde, std::string_view(ade).substr(0, 64));
  // The file is read after the index has been left too, so page count and contents are known to be
  // stored and not just drawn on the summary screen.
  EXPECT_EQ(entry.fields[ade::page_count].text, " 2 ");
  EXPECT_EQ(entry.fields[ade::contents].text.substr(0, 15), " 2-5X7, 1-8X10,");
}

}  // namespace
}  // namespace zembra
