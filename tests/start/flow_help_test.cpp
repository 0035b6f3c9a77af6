// The help pages and the tutorial, and what they leave for the menu program.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

using flow::script;

constexpr std::string_view kAccountMenuTitle = "ACCOUNT DATA ENTRY SELECTION MENU";

TEST(FlowHelp, QuestionMarkInTheAccountMenuShowsNinePagesThenTheMainMenu) {
  {
    auto m = run_system(script({flow::kNewAccount, "?"}));
    EXPECT_EQ(m->trimmed(17), "  Press any key to continue.") << dump(*m);
  }
  {
    // Any key turns a page, a control key too: after eight, page 9.
    auto m = run_system(script({flow::kNewAccount, "?", "ab<CR><ESC><^A>12 "}));
    EXPECT_EQ(m->trimmed(10), "                Refer to the 'MERIDANE    USER'S GUIDE'")
        << dump(*m);
  }
  auto m = run_system(script({flow::kNewAccount, "?", "ab<CR><ESC><^A>12 x"}));
  EXPECT_EQ(m->text(3, 19, 15), "M E R I D A N E") << dump(*m);
  EXPECT_EQ(m->text(8, 25, 3), "[X]") << dump(*m);
  EXPECT_EQ(m->text(19, 10, 31), "DATA DISC LABEL:  WEDDINGS 1987") << dump(*m);
  EXPECT_EQ(m->block.account_number, 1) << "the help pages leave the account open";
}

TEST(FlowHelp, TheOpenAccountComesBackAfterTheNextProgram) {
  // Help, then SYSTEM FAMILIARIZATION from the main menu: the tutorial hands back to the
  // menu program, which shows the account menu again because the account is still open.
  auto m = run_system(script({flow::kNewAccount, "?123456789", "X", "12345678901234567890"}));
  EXPECT_EQ(m->text(1, 23, 33), kAccountMenuTitle) << dump(*m);
  EXPECT_EQ(m->block.account_number, 1);
}

TEST(FlowHelp, RestrictionsPageFollowsTheMachineType) {
  auto ibm = run_system("?123456", true, 1);
  // The accounts drive B:'s directory takes on each machine.
  EXPECT_EQ(ibm->trimmed(6), "             1.  Max # Accounts                    -   4")
      << dump(*ibm);
  EXPECT_EQ(ibm->trimmed(7), "             2.  Max # Tracking Tasks              -  30");
  auto kaypro = run_system("?123456", true, 2);
  EXPECT_EQ(kaypro->trimmed(6), "             1.  Max # Accounts                    -  15")
      << dump(*kaypro);
  EXPECT_EQ(kaypro->trimmed(7), "             2.  Max # Tracking Tasks              -  20");
}

TEST(FlowTutorial, TwentyPagesThenTheMainMenu) {
  {
    auto m = run_system("X");
    EXPECT_EQ(m->block.screen_number, 0);
    EXPECT_EQ(m->trimmed(20),
              "    In reading through this tutorial, each screen will be updated only")
        << dump(*m);
    EXPECT_EQ(m->trimmed(22), "    upon you pressing any key to continue.") << dump(*m);
  }
  {
    // After nineteen keys the twentieth page is still waiting.
    auto m = run_system("X1234567890123456789");
    EXPECT_NE(m->text(3, 19, 15), "M E R I D A N E") << dump(*m);
    EXPECT_NE(m->text(19, 10, 16), "DATA DISC LABEL:") << dump(*m);
    EXPECT_NE(m->trimmed(2), "") << "the last page is on the screen" << dump(*m);
  }
  flow::TracedRun run = flow::run_traced("X12345678901234567890");
  test::TestMachine& m = *run.m;
  EXPECT_EQ(m.text(3, 19, 15), "M E R I D A N E") << dump(m);
  EXPECT_EQ(m.text(8, 25, 3), "[X]") << dump(m);
  EXPECT_EQ(flow::program_list(run.programs()), "ZEMB02 ZEMB00 ZEMB02 ");
  ASSERT_EQ(run.steps.size(), 3U);
  // The tutorial changes nothing in the hand-over block.
  const HandOverBlock& given = run.steps[1].given;
  const HandOverBlock& left = run.steps[1].left;
  EXPECT_EQ(left.account_number, given.account_number);
  EXPECT_EQ(left.screen_number, given.screen_number);
  EXPECT_EQ(left.queue_item, given.queue_item);
  EXPECT_EQ(left.machine_type, given.machine_type);
}

TEST(FlowTutorial, OnTheKayproToo) {
  auto m = run_system("X12345678901234567890", true, 2);
  EXPECT_EQ(m->text(16, 31, 20), "EXIT PROGRAM TO CP/M") << dump(*m);
  EXPECT_EQ(m->text(8, 25, 3), "[X]") << dump(*m);
}

}  // namespace
}  // namespace zembra
