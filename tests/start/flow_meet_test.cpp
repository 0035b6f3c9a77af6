// Where the programs meet: the hand-over block along whole sessions, file names built the
// same way by every program, several accounts, and a second session on the same disc.

#include <gtest/gtest.h>

#include <algorithm>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_session;
using flow::run_system;

using flow::script;

// Compares the thirteen listed fields one by one and leaves out others, such as proof_auto_setup.
// A field added to HandOverBlock is not checked by the hand-over tests until it is added here too.
bool same_block(const HandOverBlock& a, const HandOverBlock& b) {
  return a.screen_number == b.screen_number && a.account_number == b.account_number &&
         a.album_number == b.album_number && a.data_drive == b.data_drive &&
         a.machine_type == b.machine_type && a.album_entry == b.album_entry &&
         a.function_number == b.function_number && a.queue_item == b.queue_item &&
         a.queue_pending == b.queue_pending && a.queue_batch == b.queue_batch &&
         a.foreground_colour == b.foreground_colour && a.background_colour == b.background_colour &&
         a.border_colour == b.border_colour;
}

// Which programs each program may hand control to.
bool allowed_next(ProgramName from, ProgramName to) {
  using P = ProgramName;
  // Each case names the sending program. Five report or help programs and the form editor ZEMB04
  // may go back to the menu program ZEMB02 and nowhere else.
  switch (from) {
    case P::ZEMB00:
    case P::ZEMB04:
    case P::ZEMB06:
    case P::ZEMB08:
    case P::ZEMB09:
    case P::ZEMB05:
      return to == P::ZEMB02;
    // ZEMB03 can also ask for the set-up again, when one of its screens leads straight to another.
    // check_hand_overs narrows this to three screen numbers.
    case P::ZEMB03:
      return to == P::ZEMB02 || to == P::ZEMB01;
    case P::ZEMB07:
      return to == P::ZEMB02 || to == P::ZEMB05;
    // Written as exclusions: the set-up goes forward to an editor or a report, so the tutorial,
    // the menu and the set-up itself are ruled out. The operating system passes this test.
    case P::ZEMB01:
      return to != P::ZEMB00 && to != P::ZEMB01 && to != P::ZEMB02;
    // The menu program reaches the editors ZEMB03 and ZEMB04 through the set-up, so a direct
    // hand-over to either is refused. Handing over to itself is allowed.
    case P::ZEMB02:
      return to != P::ZEMB03 && to != P::ZEMB04;
    case P::OperatingSystem:
      return false;
  }
  // Reached for a value outside the enumerators; such a target counts as not allowed.
  return false;
}

// The program the set-up hands each screen to.
ProgramName serving_program(int screen) {
  // The expected side of the set-up check, kept apart from the program's own choice. For example,
  // screen 26 gives ZEMB07 and screen 36 gives ZEMB06. A number not listed, such as 3 or 22, falls
  // to ZEMB03, so a new screen served by another program needs its own case here.
  switch (screen) {
    case 1:
    case 4:
    case 7:
    case 8:
    case 10:
    case 18:
    case 19:
    case 20:
    case 21:
      return ProgramName::ZEMB04;
    case 26:
    case 27:
    case 37:
    case 38:
    case 39:
    case 40:
      return ProgramName::ZEMB07;
    case 36:
      return ProgramName::ZEMB06;
    case 41:
    case 42:
      return ProgramName::ZEMB05;
    case 28:
    case 29:
      return ProgramName::ZEMB08;
    case 30:
    case 31:
    case 32:
      return ProgramName::ZEMB09;
    default:
      return ProgramName::ZEMB03;
  }
}

// Walks a traced run step by step. Each step holds the block a program was given, the block it
// left and the program it named next, so the rules can be checked inside a program and across each
// seam. It returns void because ASSERT_FALSE needs that; the early return also keeps front() away
// from an empty list.
void check_hand_overs(const flow::TracedRun& run) {
  ASSERT_FALSE(run.steps.empty());
  const HandOverBlock& first = run.steps.front().given;
  for (std::size_t i = 0; i < run.steps.size(); ++i) {
    const flow::Step& step = run.steps[i];
    const std::string where = "step " + std::to_string(i) + " " +
                              std::string(program_text(step.program)) + " screen " +
                              std::to_string(step.given.screen_number);
    // The start program's fields travel unchanged through every program.
    EXPECT_EQ(step.left.data_drive, first.data_drive) << where;
    EXPECT_EQ(step.left.machine_type, first.machine_type) << where;
    EXPECT_EQ(step.left.function_number, first.function_number) << where;
    EXPECT_EQ(step.left.foreground_colour, first.foreground_colour) << where;
    EXPECT_EQ(step.left.background_colour, first.background_colour) << where;
    EXPECT_EQ(step.left.border_colour, first.border_colour) << where;
    // The last step has no follower to compare with, and its program may have stopped while
    // waiting for a key, so the checks that depend on a completed hand-over are guarded by this
    // condition.
    if (i + 1 < run.steps.size()) {
      // The next program is given exactly what this one left.
      EXPECT_TRUE(same_block(run.steps[i + 1].given, step.left)) << where;
      EXPECT_EQ(run.steps[i + 1].program, step.next) << where;
      EXPECT_TRUE(allowed_next(step.program, step.next))
          << where << " handed over to " << program_text(step.next);
    }
    // The screen number alone decides where the set-up goes. It is looked up in the block given,
    // which must equal the block left.
    if (step.program == ProgramName::ZEMB01 && i + 1 < run.steps.size()) {
      EXPECT_TRUE(same_block(step.left, step.given)) << where << ": the set-up changes nothing";
      EXPECT_EQ(step.next, serving_program(step.given.screen_number)) << where;
    }
    // Both editors must leave the three queue fields at zero. Otherwise the menu program would get
    // queue values from a session that was editing, not printing.
    if ((step.program == ProgramName::ZEMB03 || step.program == ProgramName::ZEMB04) &&
        i + 1 < run.steps.size()) {
      EXPECT_EQ(step.left.queue_item, 0) << where;
      EXPECT_EQ(step.left.queue_pending, 0) << where;
      EXPECT_EQ(step.left.queue_batch, 0) << where;
    }
    if (step.program == ProgramName::ZEMB02 && step.next == ProgramName::ZEMB01) {
      EXPECT_EQ(step.left.album_number, 1) << where << ": the menu program sets album 1";
    }
    // ZEMB03 goes through the set-up instead of the menu for these three target screens and no
    // others. The number examined is the one it left, since that is the screen the set-up will
    // draw.
    if (step.program == ProgramName::ZEMB03 && step.next == ProgramName::ZEMB01) {
      const int screen = step.left.screen_number;
      EXPECT_TRUE(screen == 11 || screen == 14 || screen == 23) << where << " to " << screen;
    }
    // Of the six screens ZEMB07 serves, 37 to 40 may pass on to ZEMB05. Screens 26 and 27 must go
    // back to the menu.
    if (step.program == ProgramName::ZEMB07 && step.next == ProgramName::ZEMB05) {
      EXPECT_GE(step.left.screen_number, 37) << where;
      EXPECT_LE(step.left.screen_number, 40) << where;
    }
    // The range test relies on ZEMB05 to ZEMB09 standing in order in the enumeration. Queue items
    // run from 2 to 15, so a block with item 0 here means a report was started outside the queue.
    if (step.program == ProgramName::ZEMB02 && step.next >= ProgramName::ZEMB05 &&
        step.next <= ProgramName::ZEMB09) {
      // Straight to a report only from the printout queue.
      EXPECT_GE(step.left.queue_item, 2) << where;
      EXPECT_LE(step.left.queue_item, 15) << where;
    }
    // Help pages and tutorial must hand back the whole block as they got it; that is what lets the
    // menu program reopen the account that was open before.
    if (step.program == ProgramName::ZEMB00 && i + 1 < run.steps.size()) {
      EXPECT_TRUE(same_block(step.left, step.given)) << where;
    }
  }
}

// One long session, built so that each part starts from the menu where the part before it ended. A
// key added or dropped in the middle shifts everything after it.
TEST(FlowHandOver, TheBlockTravelsIntactThroughAWholeOrder) {
  std::string s = flow::order_script();
  s += "<CR><CR><CR><CR><CR><CR>XSMITH<CR>10X10<CR>2<CR>5X7<CR>F<CR><CR>1<CR>2<CR><ESC><ESC>";
  s += "XX<CR>X<ESC>";                              // photograph sales by proof, ESC
  s += "X<CR><CR><CR><CR>X<ESC>";                   // separate photograph order summary, ESC
  s += "XX<CR><CR><CR><CR><CR><CR><CR><CR>X<ESC>";  // net profit summary, ESC
  // The first three keys open the queue menu with the cursor on item 1. An X marks an item and
  // moves on by one, a return just moves on: return to 2, X, two returns to 5, X, return to 7, X,
  // six returns from 8 to 14, X, return to EXECUTE, X. Items 2, 5, 7 and 14 are printed.
  s += "X<CR>X<CR>X<CR><CR>X<CR>X<CR><CR><CR><CR><CR><CR>X<CR>X";  // the printout queue
  s += "X";                                // back to the purchaser sales menu
  s += "XX";                               // account product menu, RETURN TO DATA ENTRY
  s += "?123456789X12345678901234567890";  // help, then the tutorial
  flow::TracedRun run = flow::run_traced(s);
  check_hand_overs(run);
  EXPECT_EQ(run.m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*run.m);
  // Every program of the family ran.
  for (ProgramName p : {ProgramName::ZEMB00, ProgramName::ZEMB01, ProgramName::ZEMB02,
                        ProgramName::ZEMB03, ProgramName::ZEMB04, ProgramName::ZEMB05,
                        ProgramName::ZEMB06, ProgramName::ZEMB07, ProgramName::ZEMB08}) {
    // Searches the trace, not the final screen, since a program that was skipped could still leave
    // the session on the expected menu.
    const auto programs = run.programs();
    EXPECT_NE(std::find(programs.begin(), programs.end(), p), programs.end())
        << program_text(p) << " never ran";
  }
}

// The two runs are separate sessions. The first marks all fourteen queue items and then leaves the
// queue menu; the second never enters proofs. A fatal failure in the first check returns from the
// helper alone, so the second run is still checked.
TEST(FlowHandOver, TheBlockTravelsIntactThroughTheWholeQueueAndTheAutomaticSetUp) {
  check_hand_overs(flow::run_traced(
      script({flow::full_order(), flow::kAlbum, "X<CR>X<CR>XXXXXXXXXXXXXXX", "X"})));
  // Album pages, separate photographs and gift folios without proofs: each goes to the
  // proof directory through the set-up.
  check_hand_overs(flow::run_traced(
      script({flow::kTwoSizes, flow::kNewAccount, "<CR><CR><CR><CR><CR><CR>XSMITH<CR>10X10<CR>",
              "<ESC>", flow::kOpenPurchases, "<ESC>", "<CR><CR><CR><CR><CR><CR><CR><CR>X<ESC>"})));
}

TEST(FlowHandOver, EditorsLeaveTheSavingMessageForTheMenu) {
  std::string s = flow::order_script();
  // The first ESC leaves the album pages for the index and the second leaves the index for the
  // menu. The index is therefore saved twice, once on the way into the pages and once at the end,
  // which the count of seven depends on.
  s += "<CR><CR><CR><CR><CR><CR>XSMITH<CR>10X10<CR>1<CR>5X7<CR>F<CR><CR>1<CR><ESC><ESC>";
  flow::TracedRun run = flow::run_traced(s);
  int saves = 0;
  for (const flow::Step& step : run.steps) {
    // The message is meant for the program that follows, so a step that names no further program
    // is passed over.
    if (step.next == ProgramName::OperatingSystem) continue;
    const std::string where = std::string(program_text(step.program)) + " screen " +
                              std::to_string(step.given.screen_number);
    // Screen 22, the account directory, is not counted. Neither is a step that was given another
    // screen and leaves number 11 for the next program; a step that was given 11 itself still
    // counts.
    if (step.program == ProgramName::ZEMB03 && step.given.screen_number != 22 &&
        !(step.left.screen_number == 11 && step.given.screen_number != 11)) {
      ++saves;
      // Twenty-five blanks and the 34 characters of the message make the 59 compared, so the text
      // starts in column 26. ZEMB04 puts the same text in column 25, which is why the two programs
      // have separate checks.
      EXPECT_EQ(step.screen.text(10, 1, 59),
                std::string(25, ' ') + "DATA INIT/ENTRY FILES BEING SAVED ")
          << where << flow::dump(step.screen);
    }
    if (step.program == ProgramName::ZEMB04) {
      ++saves;
      EXPECT_EQ(step.screen.text(10, 25, 34), "DATA INIT/ENTRY FILES BEING SAVED ")
          << where << flow::dump(step.screen);
      // ZEMB04 must also have cleared the form: a blank title row shows that the picture is gone
      // before the message stands there.
      EXPECT_EQ(step.screen.text(1, 1, 80), std::string(80, ' ')) << where;
    }
  }
  // Sizes, fact sheet, proofs, purchases, album index (twice) and album pages.
  EXPECT_EQ(saves, 7);
}

// The same walk with machine type 2, through sizes, fact sheet, proofs and one report. The final
// block is checked as well, since check_hand_overs compares the steps with each other and not with
// the type asked for.
TEST(FlowHandOver, TheBlockTravelsIntactOnTheKaypro) {
  std::string s;
  s += flow::kTwoSizes;
  s += flow::kNewAccount;
  s += flow::kFactSheet;
  s += flow::kTwelveProofs;
  s += "XX<CR>X<ESC>";
  flow::TracedRun run = flow::run_traced(s, true, 2);
  check_hand_overs(run);
  EXPECT_EQ(run.m->block.machine_type, 2);
}

// The keys exit the account, open the directory from the main menu and leave it with ESC. An
// account number of -1 means that no account is open.
TEST(FlowHandOver, LeavingTheDirectoryWithoutAChoiceClosesTheAccount) {
  auto m = run_system(script({flow::kNewAccount, flow::kFactSheet, "<CR>X", "<CR>X<ESC>"}));
  EXPECT_EQ(m->block.account_number, -1);
  EXPECT_EQ(m->text(3, 19, 15), "M E R I D A N E") << dump(*m);
}

// Starts at the account menu: three returns and X open the fact sheet, and ESC at the end goes
// back to that menu. Number and name differ from those of the first account, so a mix-up of the
// two records shows.
constexpr std::string_view kSecondFactSheet =
    "<CR><CR><CR>X2002<CR>12/05/26<CR>R<CR><CR>BOB<CR>BROWN<CR><ESC>";

TEST(FlowAccounts, TwoAccountsKeepTheirOwnFiles) {
  // Account 1, exit; a new account from the directory (CTRL-A) gets number 2.
  const std::string two =
      script({flow::kNewAccount, flow::kFactSheet, "<CR>X", "<CR>X<^A>", kSecondFactSheet});
  {
    // Each block replays all the keys from the start on a machine of its own, so the blocks do not
    // depend on each other.
    auto m = run_system(two);
    EXPECT_EQ(m->block.account_number, 2);
    EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
    const std::string dir = m->file("B:CUSDIR.ZEM");
    // A directory record is 66 bytes and account n starts at (n - 1) * 66, so account 2 is read
    // from byte 66. The size is asserted first because the second substr would throw if the file
    // ended before that offset.
    ASSERT_EQ(dir.size(), 2U * 66);
    EXPECT_EQ(decode(kCusdir, std::string_view(dir).substr(0, 66)).fields[0].text, "SMITH     ");
    EXPECT_EQ(decode(kCusdir, std::string_view(dir).substr(66, 66)).fields[0].text, "BROWN     ");
    EXPECT_FALSE(m->file("B:CUST02.ZEM").empty());
  }
  {
    // The directory lists both; CTRL-E 1 opens account 1 again and its fact sheet.
    auto m = run_system(script({two, "<CR>X<CR>X"}));
    // Entry n of the directory stands on row 6 + n: account 1 on row 7, account 2 on row 8.
    EXPECT_EQ(m->text(7, 1, 16), " 1   SMITH      ") << dump(*m);
    EXPECT_EQ(m->text(8, 1, 16), " 2   BROWN      ") << dump(*m);
  }
  {
    auto m = run_system(script({two, "<CR>X<CR>X<^E>1<CR>", "<CR><CR><CR>X"}));
    EXPECT_EQ(m->block.account_number, 1);
    EXPECT_EQ(m->text(3, 9, 4), "1001") << dump(*m);
    EXPECT_EQ(m->text(4, 54, 5), "SMITH") << dump(*m);
  }
}

// Four accounts with fact sheets, then CTRL-A on the directory once more.
std::string four_accounts_and_one_more() {
  // Ends on the main menu, where the next "<CR>X" opens the directory. The loop adds accounts 2, 3
  // and 4 in this way, and the last CTRL-A asks for a fifth.
  const std::string account = script({flow::kFactSheet, "<CR>X"});  // fact sheet, EXIT ACCOUNT
  std::string s = script({flow::kNewAccount, account});
  for (int k = 2; k <= 4; ++k) s += script({"<CR>X<^A>", account});
  return s + "<CR>X<^A>";
}

TEST(FlowAccounts, TheDirectoryHoldsFourAccountsOnDriveBAndTenOnDriveC) {
  {
    // The refused fifth account leaves the session in the directory: still screen 22, no account
    // open, and a file of 4 * 66 = 264 bytes.
    auto m = run_system(four_accounts_and_one_more());
    EXPECT_EQ(m->block.screen_number, 22);
    EXPECT_EQ(m->block.account_number, -1);
    EXPECT_EQ(m->trimmed(18),
              "MAX. ENTRY COUNT REACHED  -  MORE ACCOUNTS ON A NEW DISC: ZEMBRA --LIBRARY")
        << dump(*m);
    EXPECT_EQ(m->text(10, 1, 3), " 4 ") << dump(*m);
    EXPECT_EQ(m->file("B:CUSDIR.ZEM").size(), 4U * 66);
  }
  flow::Session drive_c;
  drive_c.data_drive = 3;
  auto m = run_session(four_accounts_and_one_more(), drive_c);
  // With data drive 3 the same keys open account 5, so the limit depends on the drive and not on
  // the script.
  EXPECT_EQ(m->block.account_number, 5);
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
}

TEST(FlowAccounts, ANewAccountLeftWithoutAFormIsNotHandedOutAgain) {
  // Account 1, left at once; the directory lists it, and CTRL-A gives 2, then 3.
  const std::string exit_account = "<CR>X";
  // No fact sheet is filled in, yet each new account must already have its directory record. The
  // next number follows from that: three accounts give 3 * 66 = 198 bytes.
  auto m =
      run_system(script({flow::kNewAccount, exit_account, "<CR>X<^A>", exit_account, "<CR>X<^A>"}));
  EXPECT_EQ(m->block.account_number, 3) << dump(*m);
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
  EXPECT_EQ(m->file("B:CUSDIR.ZEM").size(), 3U * 66);
}

TEST(FlowAccounts, AReportReadsOnlyTheOpenAccountsFiles) {
  // Purchases in account 1; account 2 has none: its separate photograph order summary
  // finds no data and goes back to the menu.
  const std::string s =
      script({flow::order_script(), "<CR>X", "<CR>X<^A>", kSecondFactSheet, "X<CR><CR><CR><CR>X"});
  flow::TracedRun run = flow::run_traced(s);
  // Looks the report up in the trace, because by the end of the run the menu is back on the
  // screen. The assertion guards the pointer used below.
  const flow::Step* summary = run.find(ProgramName::ZEMB06, 36);
  ASSERT_NE(summary, nullptr) << flow::program_list(run.programs());
  EXPECT_EQ(summary->given.account_number, 2);
  EXPECT_EQ(summary->next, ProgramName::ZEMB02);
  EXPECT_EQ(run.m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*run.m);
}

TEST(FlowFiles, DriveAndFunctionNameEveryFileOfTheOrder) {
  flow::Session session;
  session.data_drive = 3;
  // Function 13 puts a 3 into the names, just as function 3 does in the next test. Files of one
  // account carry the account number before it: account 1 gives "01" and then "3", as in CUST013.
  // HEAD.ZEM takes no such digit.
  session.function_number = 13;
  auto m = run_session(script({flow::order_script(), "XX<CR>X"}), session);
  for (const char* name : {"C:FINT3.ZEM", "C:CUSDIR3.ZEM", "C:CUST013.ZEM", "C:IDE013.ZEM",
                           "C:FDE013.ZEM", "C:NDE013.ZEM", "C:HEAD.ZEM", "C:MASINT3.ZEM"}) {
    EXPECT_FALSE(m->file(name).empty()) << name;
  }
  // Names without the function digit, or on drive B:, must have no content; a program that built a
  // name its own way would leave its data there.
  for (const char* name : {"B:FINT.ZEM", "B:FDE01.ZEM", "C:FDE01.ZEM", "C:FINT.ZEM"}) {
    EXPECT_TRUE(m->file(name).empty()) << name;
  }
  // The report finds what the editor wrote.
  EXPECT_EQ(m->block.screen_number, 26);
  EXPECT_EQ(m->row(9).substr(0, 22), " 012    H  !!.   . 1 .") << dump(*m);
  EXPECT_EQ(m->text(24, 3, 30), "ACCT#: 1001    NAME: SMITH    ") << dump(*m);
}

TEST(FlowFiles, EachFunctionNumberIsADataSetOfItsOwn) {
  // The disc is ready for function 0; function 3 finds no studio identification of its own.
  auto m = std::make_unique<test::TestMachine>();
  m->put_file("B:MASINT.ZEM", flow::ready_master());
  // Gives function 0 a size of its own, so that a program reading the wrong set would show 5X7 in
  // entry 1.
  m->put_file("B:FINT.ZEM", test::list_bytes(kFint, {test::record(kFint, {{"5X7"}})}));
  flow::Session session;
  session.function_number = 3;
  // The studio form comes first, then the two label lines, the second left empty, and then the
  // menu path to the photo sizes.
  flow::push_keys(*m, "WEDDING STUDIO<CR><ESC>PORTRAITS<CR><CR><CR><CR>X<CR>X");
  // start_session gives true when the keys run out inside a program and false when the session
  // returns to the operating system.
  EXPECT_TRUE(flow::start_session(*m, session));
  EXPECT_EQ(m->block.screen_number, 3);
  // Function 3's photo size table is empty: adding starts at entry 1.
  EXPECT_EQ(m->text(7, 1, 3), " 1 ") << dump(*m);
  EXPECT_EQ(m->text(7, 8, 10), "          ") << dump(*m);
  EXPECT_EQ(m->text(24, 39, 14), "WEDDING STUDIO") << dump(*m);
  EXPECT_EQ(m->file("B:MASINT.ZEM"), flow::ready_master()) << "function 0 untouched";
  EXPECT_FALSE(m->file("B:MASINT3.ZEM").empty());
}

TEST(FlowSessions, ASecondSessionFindsTheDataAndTheNewDate) {
  // One machine serves both sessions: its disc and its printer carry over from the first to the
  // second, and nothing but the date in the settings changes.
  test::TestMachine m;
  flow::Session first;
  first.ready = false;
  // New disc, studio form, label, two sizes; then EXIT PROGRAM (backspace wraps to it).
  flow::push_keys(m, script({"PHOTO ART STUDIO<CR>12 MAIN ST<CR><ESC>", "FIRST<CR>SECOND<CR>",
                             flow::kTwoSizes, "<BS>X"}));
  EXPECT_FALSE(flow::start_session(m, first)) << "EXIT PROGRAM returns to the operating system";
  // The screen is not cleared on the way out.
  EXPECT_EQ(m.text(16, 25, 3), "[X]") << dump(m);
  flow::Session second = first;
  second.date = "01/05/2027";
  flow::push_keys(m, "<CR><CR>X<CR>X<^L>");
  EXPECT_TRUE(flow::start_session(m, second));
  EXPECT_EQ(m.block.screen_number, 3);
  EXPECT_EQ(m.row(7).substr(0, 11), " 1     5X7 ") << dump(m);
  // The first session printed nothing, so the single job belongs to the second and must carry the
  // new date. Its studio name and sizes can come from nowhere but the disc.
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  const std::string& job = m.printer.jobs[0];
  EXPECT_EQ(flow::job_line(job, 7).substr(0, 18), "* DATE: 01/05/2027");
  EXPECT_EQ(flow::job_line(job, 4).substr(37, 16), "PHOTO ART STUDIO");
  EXPECT_EQ(flow::job_line(job, 15).substr(0, 11), " 1     5X7 ");
  EXPECT_EQ(flow::job_line(job, 16).substr(0, 11), " 2     8X10");
}

TEST(FlowSessions, TheStudioFormAskedForAgainShowsWhatWasSaved) {
  // The first pass stops inside the form to read what it shows; the second goes on with ESC to see
  // what is saved. Each pass prepares a fresh machine.
  for (const bool leave : {false, true}) {
    test::TestMachine m;
    flow::Session first;
    first.ready = false;
    flow::push_keys(
        m, script({"PHOTO ART STUDIO<CR>12 MAIN ST<CR><ESC>", "FIRST<CR>SECOND<CR>", "<BS>X"}));
    EXPECT_FALSE(flow::start_session(m, first));
    flow::Session again = first;
    again.studio = true;
    // Two returns step over name and street without typing, so the saved values must stay; ANYTOWN
    // then goes into the third field.
    flow::push_keys(m, leave ? "<CR><CR>ANYTOWN<CR><ESC>" : "<CR><CR>ANYTOWN<CR>");
    EXPECT_TRUE(flow::start_session(m, again));
    if (!leave) {
      EXPECT_EQ(m.text(1, 26, 21), "STUDIO IDENTIFICATION") << dump(m);
      EXPECT_EQ(m.text(4, 36, 16), "PHOTO ART STUDIO") << dump(m);
      EXPECT_EQ(m.text(6, 36, 10), "12 MAIN ST") << dump(m);
      EXPECT_EQ(m.text(8, 36, 7), "ANYTOWN") << dump(m);
      continue;
    }
    // ESC saves and, the disc being labelled, the main menu follows at once.
    EXPECT_EQ(m.text(19, 10, 23), "DATA DISC LABEL:  FIRST") << dump(m);
    // Reads the header back from the disc, which proves that ESC wrote both the old lines and the
    // new one.
    const PageHeaderData header = read_page_header_data(m.disc, m.block);
    EXPECT_EQ(header.identification[0].substr(0, 16), "PHOTO ART STUDIO");
    EXPECT_EQ(header.identification[1].substr(0, 10), "12 MAIN ST");
    EXPECT_EQ(header.identification[2].substr(0, 7), "ANYTOWN");
  }
}

TEST(FlowKaypro, TheSameKeysWriteTheSameFilesOnBothMachines) {
  const std::string keys = script({flow::full_order(), flow::kAlbum, "<CR>X"});
  auto ibm = run_system(keys, true, 1);
  auto kaypro = run_system(keys, true, 2);
  EXPECT_EQ(ibm->text(3, 19, 15), "M E R I D A N E") << dump(*ibm);
  EXPECT_EQ(kaypro->text(16, 31, 20), "EXIT PROGRAM TO CP/M") << dump(*kaypro);
  for (const char* name : {"B:FINT.ZEM", "B:GINT.ZEM", "B:PINT.ZEM", "B:CUSDIR.ZEM", "B:CUST01.ZEM",
                           "B:IDE01.ZEM", "B:NDE01.ZEM", "B:FDE01.ZEM", "B:GDE01.ZEM",
                           "B:PDE01.ZEM", "B:MDE01.ZEM", "B:ADE01.ZEM", "B:APR01.ZEM"}) {
    // Without this check, a file missing on both machines would compare as equal.
    EXPECT_FALSE(ibm->file(name).empty()) << name;
    EXPECT_EQ(kaypro->file(name), ibm->file(name)) << name;
  }
}

TEST(FlowKaypro, TheReportsPrintTheSameOnBothMachines) {
  const std::string keys = script({flow::full_order(), flow::kAlbum, "X<CR>X<CR>XXXXXXXXXXXXXXX"});
  auto ibm = run_system(keys, true, 1);
  auto kaypro = run_system(keys, true, 2);
  // The count is asserted first, so that two equally short lists of jobs cannot pass. Whole jobs
  // are then compared: the one-row shift belongs to the screen and must not reach the paper.
  ASSERT_EQ(ibm->printer.jobs.size(), 14U);
  EXPECT_EQ(kaypro->printer.jobs, ibm->printer.jobs);
}

TEST(FlowKaypro, TheFactSheetLandsInThePictureAndUpdatesTheDirectory) {
  // The keys stop before ESC, so the form is still open and its picture, legend and typed values
  // can be read from the screen.
  flow::TracedRun run = flow::run_traced(script({flow::kNewAccount,
                                                 "<CR><CR><CR>X1001<CR>12/01/26<CR>N<CR><CR>"
                                                 "JOHN<CR>SMITH<CR>"}),
                                         true, 2);
  test::TestMachine* m = run.m.get();
  // The set-up leaves the cursor at the start of the row above the dashed line, where the
  // form editor writes its messages.
  const flow::Step* setup = run.find(ProgramName::ZEMB01, 20);
  ASSERT_NE(setup, nullptr);
  EXPECT_EQ(setup->screen.cursor_row, 22);
  EXPECT_EQ(setup->screen.cursor_column, 1);
  EXPECT_EQ(m->text(24, 1, 23), "<ESC>    RETURN TO MENU") << "legend kept" << dump(*m);
  EXPECT_EQ(m->text(22, 1, 79), std::string(79, ' ')) << "message row cleared" << dump(*m);
  // The picture stands one row lower on the Kaypro, and so do the typed values.
  EXPECT_EQ(m->text(2, 26, 27), "CUSTOMER ACCOUNT FACT SHEET") << dump(*m);
  EXPECT_EQ(m->text(4, 9, 4), "1001") << dump(*m);
  EXPECT_EQ(m->text(5, 23, 4), "JOHN") << dump(*m);
  EXPECT_EQ(m->text(5, 54, 5), "SMITH") << dump(*m);
  EXPECT_EQ(m->text(23, 1, 79), std::string(79, '-')) << dump(*m);
  // A second run is needed for the directory: here the fact sheet is finished and saved, which the
  // run above leaves undone.
  auto saved = run_system(script({flow::kNewAccount, flow::kFactSheet}), true, 2);
  const std::string dir = saved->file("B:CUSDIR.ZEM");
  ASSERT_GE(dir.size(), 66U);
  const Record entry = decode(kCusdir, std::string_view(dir).substr(0, 66));
  EXPECT_EQ(entry.fields[cusdir::name].text, "SMITH     ");
  EXPECT_EQ(entry.fields[cusdir::account].text, "1001");
}

TEST(FlowStartGuard, EveryProgramButTheTutorialRefusesAStartWithoutTheStartProgram) {
  const ProgramTable programs = all_programs();
  // Number 0, the tutorial, is left out. The cast relies on ZEMB01 to ZEMB09 having the values 1
  // to 9.
  for (int p = 1; p <= 9; ++p) {
    test::TestMachine m;
    // Machine type 0 stands for a block that the start program has not filled in.
    m.block.machine_type = 0;
    const auto name = static_cast<ProgramName>(p);
    bool ended = true;
    try {
      // No keys are queued, so a program that waits for one throws ScriptEnded. A refusal has to
      // return by itself.
      run_programs(m.block, m.machine, name, programs);
    } catch (const test::ScriptEnded&) {
      ended = false;
    }
    EXPECT_TRUE(ended) << program_text(name) << " waited for a key";
    bool denied = false;
    // Looks through all 24 rows, so the test does not depend on where a program puts the message.
    for (int r = 1; r <= 24; ++r) denied |= m.row(r).find("ACCESS DENIED") != std::string::npos;
    EXPECT_TRUE(denied) << program_text(name) << flow::dump(m);
    EXPECT_TRUE(m.printer.jobs.empty());
  }
}

TEST(FlowColours, TheStartColoursStayThroughEveryProgram) {
  auto m = std::make_unique<test::TestMachine>();
  m->put_file("B:MASINT.ZEM", flow::ready_master());
  flow::push_keys(*m, std::string(flow::kTwoSizes) + "<CR><CR>X<CR>X");
  StartSettings s;
  s.date = "12/22/2026";
  s.foreground = 14;
  s.background = 1;
  // Calls the start program directly to give it the colours. It fills the block and names the
  // first program to run in r.first.
  const StartResult r = start_program(m->block, m->machine, s);
  try {
    // Running out of keys is the normal end of this script, so the exception is swallowed; the
    // screen number checked next shows that the session got far enough.
    run_programs(m->block, m->machine, r.first, all_programs());
  } catch (const test::ScriptEnded&) {
  }
  EXPECT_EQ(m->block.screen_number, 3);
  // Text written by the set-up and by the column editor, and a blank cell.
  for (auto [row, column] : {std::pair{1, 26}, std::pair{7, 8}, std::pair{12, 40}}) {
    EXPECT_EQ(m->screen.at(row, column).fg, 14) << row << "," << column;
    EXPECT_EQ(m->screen.at(row, column).bg, 1) << row << "," << column;
  }
}

}  // namespace
}  // namespace zembra
