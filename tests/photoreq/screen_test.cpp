/*
 * Plays screens 26 and 27 from start to finish: a test opens an account, writes data files, queues
 * keys and calls run, then reads the screen rows, print jobs and queue number. Esc ends a screen
 * with a hand-over to ZEMB02. Where the keys run out first, run gives no program, which lets a
 * test look at the screen as it stood while waiting.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

using test::list_bytes;
using test::TestMachine;

// n purchases of proofs 1 to n, one print each of size 1, with a directory of n proofs on
// roll 1, frames 1 to n.
void put_proofs(TestMachine& m, int n) {
  std::vector<Record> purchases;
  std::vector<Record> proofs;
  for (int i = 1; i <= n; ++i) {
    purchases.push_back(test::purchase(1, 1, "F", "1", std::to_string(i)));
    // A frame of its own for each proof keeps the lines apart on screen 27 as well, so n proofs
    // make n lines there.
    proofs.push_back(test::proof("1", std::to_string(i), "H"));
  }
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs));
}

TEST(RequirementsScreen, ShowsLinesCellsTotalAndPrompt) {
  TestMachine m;
  test::open_account(m, 26);
  m.put_file("B:IDE05.ZEM",
             list_bytes(kIde, {test::proof("12", "1", "H"), test::proof("12", "2", "V")}));
  // The same proof bought twice in one size, once as a purchase and once on an album
  // page, makes one cell; a quantity of 1000 shows as 000; size 16 is in no cell.
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 3, "F", "2", "1"),
                                              test::purchase(1, 16, "F", "1", "2")}));
  m.put_file("B:ADE05.ZEM", list_bytes(kAde, {test::album("  1")}));
  m.put_file("B:APR05.ZEM", list_bytes(kApr, {test::page(3, "F", "", {"1"})}));
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  // The 3 in the third cell is the purchase of 2 plus 1 for the album page, which counts one print
  // for a proof.
  EXPECT_EQ(m.row(7).substr(0, 79),
            " 001    H  !!.   .   . 3 .   .   .   .   .   .   .   .   .   .   .   .     1   ");
  EXPECT_EQ(m.trimmed(8),
            " 002    V  !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .     2");
  // Ten rows, 7 to 16, are always drawn; those past the last line get empty cells.
  EXPECT_EQ(m.trimmed(9), "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .");
  EXPECT_EQ(m.trimmed(16), m.trimmed(9));
  // The total is 2 although proof 2 fills no cell: its print of size 16 still makes a line.
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?" + blanks(30) + "TOTAL NO. OF PROOFS IN ORDER = 2");
  EXPECT_EQ(m.text(24, 1, 38), "  ACCT#: A1234   NAME: SMITHSONIAN-JON");
  EXPECT_EQ(m.text(24, 39, 12), "PHOTO STUDIO");
  // The cursor waits right after the 14 characters of the prompt.
  EXPECT_EQ(m.screen.cursor_row, 19);
  EXPECT_EQ(m.screen.cursor_column, 15);
}

TEST(RequirementsScreen, QuantityOfAThousandShowsItsLastThreeDigits) {
  TestMachine m;
  test::open_account(m, 26);
  // Ten purchases of 99 and one of 10 make 1000 in a single cell. There is no proof directory
  // here, so the format column stays blank.
  std::vector<Record> purchases(10, test::purchase(1, 2, "F", "99", "4"));
  purchases.push_back(test::purchase(1, 2, "F", "10", "4"));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
  m.esc();
  m.run(run);
  EXPECT_EQ(m.text(7, 1, 21), " 004       !!.   .000");
}

TEST(RequirementsScreen, RollFrameLineJoinsTwoProofsAndKeepsTheLaterOne) {
  TestMachine m;
  test::open_account(m, 27);
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, {test::proof("7", "3", "S", "FIRST"),
                                              test::proof("7", "3", "S", "SECOND"),
                                              test::proof("123", "45", "S", "OTHER")}));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 1, "F", "1", "2"),
                                              test::purchase(1, 2, "F", "1", "3"),
                                              test::purchase(1, 2, "F", "2", "1")}));
  // Labels of the one line: one a row, starting at entry 1.
  m.ctrl('G').type("NY1").type("1").enter().esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.text(7, 1, 26), "007-03  S  !!. 1 . 2 .   .");
  EXPECT_EQ(m.text(8, 1, 26), "123-45  S  !!.   . 1 .   .");
  EXPECT_EQ(m.text(9, 1, 11), blanks(11));
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  // Sorted by size name, proof 1 (4X5) comes last on the line: its label names proof 1.
  const auto lines = test::job_lines(m.printer.jobs[0]);
  EXPECT_EQ(lines[0], "STUDIO NAME FOR NEG PR#: 1   SQUARE");
  EXPECT_EQ(lines[2], fit("FIRST", 20));
}

TEST(RequirementsScreen, TenLinesAreOnePage) {
  TestMachine m;
  test::open_account(m, 27);
  put_proofs(m, 10);
  // With ten lines there is no second page, so neither key may move the view.
  m.ctrl('N').ctrl('P').esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.text(7, 1, 9), "001-01  H");
  EXPECT_EQ(m.text(16, 1, 9), "001-10  H");
  EXPECT_EQ(m.text(16, 75, 3), " 10");
}

TEST(RequirementsScreen, ElevenLinesPageOnAndBack) {
  TestMachine m;
  test::open_account(m, 27);
  put_proofs(m, 11);
  m.ctrl('N');
  EXPECT_FALSE(m.run(run));
  EXPECT_EQ(m.text(7, 1, 9), "001-11  H");
  EXPECT_EQ(m.text(7, 75, 4), " 11 ");
  for (int r = 8; r <= 16; ++r) {
    EXPECT_EQ(m.trimmed(r),
              "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .")
        << r;
  }
  // The total covers the whole order, not the page shown.
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?" + blanks(30) + "TOTAL NO. OF PROOFS IN ORDER = 11");

  TestMachine again;
  test::open_account(again, 27);
  put_proofs(again, 11);
  // The second Ctrl-N has no page to go to. Were it counted, the single Ctrl-P would lead back to
  // page 2 instead of page 1.
  again.ctrl('N').ctrl('N').ctrl('P');
  EXPECT_FALSE(again.run(run));
  EXPECT_EQ(again.text(7, 1, 9), "001-01  H");
  EXPECT_EQ(again.text(16, 1, 9), "001-10  H");

  TestMachine first;
  test::open_account(first, 27);
  put_proofs(first, 11);
  // Neither Ctrl-P on the first page nor a key without a command changes the view.
  first.ctrl('P').key("x");
  EXPECT_FALSE(first.run(run));
  EXPECT_EQ(first.text(7, 1, 9), "001-01  H");
}

TEST(RequirementsScreen, NoDataGoesBackToTheMenu) {
  TestMachine m;
  test::open_account(m, 26);
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(19), "ACCESSING ACCOUNT FILES NO DATA INPUT FOR THIS FUNCTION");
  EXPECT_TRUE(m.printer.jobs.empty());
  // A run without data reverses the sign of the queue number, and 0 stays 0, so a run outside the
  // queue is left unmarked.
  EXPECT_EQ(m.block.queue_item, 0);
}

TEST(RequirementsScreen, QueueRunsPrintWithoutTouchingTheScreen) {
  for (const bool data : {false, true}) {
    TestMachine m;
    test::open_account(m, 27);
    if (data) put_proofs(m, 3);
    m.block.queue_item = 8;
    const Screen before = m.screen;
    ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(m.row(r), before.row_text(r)) << r;
    // The sign tells the outcome: -8 for an entry without data, 8 for one that printed. No keys
    // are queued, so a run that waited for one would not reach its hand-over.
    EXPECT_EQ(m.block.queue_item, data ? 8 : -8);
    EXPECT_EQ(m.printer.jobs.size(), data ? 1U : 0U);
  }
}

TEST(RequirementsScreen, AccessDeniedOnMachineTypeZero) {
  TestMachine m;
  test::open_account(m, 26);
  // Changed after open_account, so this run is refused for the machine type alone, and it goes to
  // the operating system rather than the menu.
  m.block.machine_type = 0;
  EXPECT_EQ(m.run(run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
}

// Machine type 2: the set-up's picture stands one row lower and leaves the cursor after its
// last legend line (row 24, column 30). The account line goes on row 24 from column 1, so
// nothing scrolls, and the rows follow the picture.
TEST(RequirementsScreen, KayproRowsFollowThePicture) {
  TestMachine m;
  test::open_account(m, 27);
  // The block and the console hold the machine type separately, so both are set.
  m.block.machine_type = 2;
  m.console.set_machine_type(2);
  put_proofs(m, 2);
  // Stands in for the picture left by the set-up: a title on row 2, where a scroll would show, and
  // the last legend line, whose 29 characters leave the cursor in column 30.
  m.console.move_to(2, 16);
  m.console.write("TOTAL PHOTOGRAPHS ORDERED");
  m.console.move_to(24, 1);
  m.console.write("<CTRL-P> VIEW PREVIOUS SCREEN");
  m.esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_EQ(m.text(2, 16, 25), "TOTAL PHOTOGRAPHS ORDERED") << "the picture did not move";
  // The account line replaces the legend text on row 24; written from column 30 it would run past
  // the end of the row.
  EXPECT_EQ(m.row(24).substr(0, 51), "  ACCT#: A1234   NAME: SMITHSONIAN-JONPHOTO STUDIO ");
  EXPECT_EQ(m.trimmed(23), "");
  // Everything sits one row lower than on the other screens: lines on rows 8 to 17 instead of 7 to
  // 16 and the prompt on 20 instead of 19. Rows 7 and 18 stay empty on either side.
  EXPECT_EQ(m.trimmed(7), "");
  EXPECT_EQ(m.text(8, 1, 9), "001-01  H");
  EXPECT_EQ(m.text(9, 1, 9), "001-02  H");
  EXPECT_EQ(m.text(10, 12, 3), "!!.");
  EXPECT_EQ(m.text(17, 12, 3), "!!.");
  EXPECT_EQ(m.trimmed(18), "");
  EXPECT_EQ(m.trimmed(20), "ENTER COMMAND?" + blanks(30) + "TOTAL NO. OF PROOFS IN ORDER = 2");
  EXPECT_EQ(m.screen.cursor_row, 20);
  EXPECT_EQ(m.screen.cursor_column, 15);
}

}  // namespace
}  // namespace zembra::zemb07

namespace zembra::zemb07 {
namespace {

// Accepts a whole job and reports failure when it is closed, so the error reaches the program
// after the labels or report have been written.
class FailingPrinter : public Printer {
 public:
  void begin_job() override {}
  void write(std::string_view) override {}
  Status end_job() override { return Status::failure("PRINTER FAILED (no paper)  -  JOB LOST"); }
};

TEST(RequirementsScreen, APrintJobThatFailsIsToldAndTheRowComesBack) {
  for (const bool key_pressed : {false, true}) {
    test::TestMachine m;
    test::open_account(m, 26);
    put_proofs(m, 1);
    FailingPrinter printer;
    // Shares the console, disc and clock of m but not its printer. As run is called directly, the
    // end of the key script arrives as an exception instead of an empty result.
    Machine machine(m.console, m.disc, printer, m.clock);
    m.ctrl('L');
    if (key_pressed) m.key(" ");
    EXPECT_THROW(run(m.block, machine), test::ScriptEnded);
    if (!key_pressed) {
      // Without a key the message must still be standing; with one, the row goes back to the
      // prompt and total, and the screen waits for the next command.
      EXPECT_EQ(m.trimmed(19), "PRINTER FAILED (no paper)  -  JOB LOST  -  PRESS ANY KEY");
    } else {
      EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?" + blanks(30) + "TOTAL NO. OF PROOFS IN ORDER = 1");
    }
  }
}

TEST(RequirementsScreen, MessagesStayLongEnoughToRead) {
  test::TestMachine m;
  test::open_account(m, 26);
  EXPECT_EQ(m.run(run), ProgramName::ZEMB02);
  // No files are written, so this is the run without data. The pause is read from the test clock
  // and must come to two seconds in total.
  EXPECT_EQ(m.clock.paused, std::chrono::milliseconds(2000));
}

}  // namespace
}  // namespace zembra::zemb07
