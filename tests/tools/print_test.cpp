// zembra print: each item of the printout queue, run without a terminal, prints the very
// job that CTRL-L prints from that report's screen.

#include <gtest/gtest.h>

#include "library/library.h"
#include "start/flow_support.h"
#include "tools_support.h"

namespace zembra::tools {
namespace {

using test::tool;

// Compares what the print subcommand writes with the jobs that scripted interactive sessions send
// to their printer. screen_job plays a session that keys in the full order, goes to one report's
// screen and presses CTRL-L; full_account leaves the same data behind as a library for the
// subcommand. Each entry of kItems ties a queue number to the keys that reach its screen, so the
// expected bytes come from the program itself and not from stored text. The later tests cover
// order, missing data, failing destinations, dates, bad input and locking.
struct QueueItem {
  int item;
  const char* keys;  // from the account data entry selection menu to the report's screen
};

// X opens the purchaser sales summary menu; XX the account product sales summary menu.
constexpr QueueItem kItems[] = {
    {2, "X<CR><CR>X"},
    {3, "X<CR><CR><CR>X"},
    {4, "X<CR><CR><CR><CR>X"},
    {5, "X<CR><CR><CR><CR><CR>X"},
    {6, "X<CR><CR><CR><CR><CR><CR>X"},
    {7, "XX<CR>X"},
    {8, "XX<CR><CR>X"},
    {9, "XX<CR><CR><CR>X"},
    {10, "XX<CR><CR><CR><CR>X"},
    {11, "XX<CR><CR><CR><CR><CR>X"},
    {12, "XX<CR><CR><CR><CR><CR><CR>X"},
    {13, "XX<CR><CR><CR><CR><CR><CR><CR>X"},
    {14, "XX<CR><CR><CR><CR><CR><CR><CR><CR>X"},
    {15, "XX<CR><CR><CR><CR><CR><CR><CR><CR><CR>X"},
};

std::string everything() {
  return flow::script({flow::full_order(), flow::kAlbum});
}

// The job CTRL-L prints from the item's report screen, in a session on the full account.
std::string screen_job(const QueueItem& q) {
  // Each call plays a whole new session from the first key, so jobs from earlier calls cannot mix
  // in.
  auto m = flow::run_system(flow::script({everything(), q.keys, "<^L>"}));
  // An ASSERT cannot be used in a function that returns a value, so the check goes on after a
  // failure and the return below has to cope with an empty job list.
  EXPECT_EQ(m->printer.jobs.size(), 1U) << flow::dump(*m);
  return m->printer.jobs.empty() ? std::string() : m->printer.jobs.front();
}

// The account's data as a session leaves it, as a library of one disc.
std::unique_ptr<zembra::test::TestMachine> full_account() {
  // The caller must keep the returned machine while it uses the paths, since they lie in that
  // machine's own folder.
  return flow::run_system(everything());
}

// Tests change these arguments by position: the date is at index 8 and the printer is last, so a
// new option would shift them. The date has to be that of the scripted sessions, because it is
// printed on the pages and the jobs are compared byte for byte.
std::vector<std::string> print_args(const std::filesystem::path& data, const std::string& reports,
                                    const std::filesystem::path& out) {
  return {"print",  "--data",     data.string(), "--account",           "1", "--reports", reports,
          "--date", "12/22/2026", "--printer",   "file:" + out.string()};
}

class PrintItem : public ::testing::TestWithParam<QueueItem> {};

TEST_P(PrintItem, PrintsTheJobOfItsScreenByteForByte) {
  const QueueItem& q = GetParam();
  const std::string expected = screen_job(q);
  // Stops here when the session printed nothing, so that an empty job is never taken as the
  // expected result.
  ASSERT_FALSE(expected.empty());
  auto m = full_account();
  const auto out = m->dir.path() / "out.txt";
  const auto r = tool(print_args(m->dir.path(), std::to_string(q.item), out));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(test::file_bytes(out), expected);
}

// Names each case after its queue number, such as Item2, so a failure shows which report differs.
INSTANTIATE_TEST_SUITE_P(Queue, PrintItem, ::testing::ValuesIn(kItems),
                         [](const ::testing::TestParamInfo<QueueItem>& p) {
                           return "Item" + std::to_string(p.param.item);
                         });

// Items can be given by number or by name, in either case and with blanks around the commas. Here
// 14, 3 and 4 are asked for and 3, 4 and 14 are printed; kItems[i] holds item i + 2, so these are
// indexes 1, 2 and 12.
TEST(Print, RunsTheItemsInTheQueuesOrderWhateverOrderTheyAreGivenIn) {
  auto m = full_account();
  const auto out = m->dir.path() / "out.txt";
  const auto r = tool(print_args(m->dir.path(),
                                 "net profit summary (color lab 1), 3,SEPARATE PHOTOGRAPH ORDER "
                                 "SUMMARY",
                                 out));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(test::file_bytes(out),
            screen_job(kItems[1]) + screen_job(kItems[2]) + screen_job(kItems[12]));
}

// All jobs go to the same file one after another with nothing between them, so the expected text
// is the plain sum of the screen jobs.
TEST(Print, AllPrintsEveryItemOnce) {
  auto m = full_account();
  const auto out = m->dir.path() / "out.txt";
  const auto r = tool(print_args(m->dir.path(), "all", out));
  EXPECT_EQ(r.status, 0) << r.err;
  std::string expected;
  for (const QueueItem& q : kItems) expected += screen_job(q);
  EXPECT_EQ(test::file_bytes(out), expected);
}

TEST(Print, AReportWithoutDataIsSaidAndTheBatchGoesOn) {
  // An account with purchases but no album: the album reports have nothing to print.
  auto m = flow::run_system(flow::full_order());
  const auto out = m->dir.path() / "out.txt";
  // Item 5 has no data and item 4 has. Status 1 marks the batch as incomplete, yet the file must
  // hold item 4's job in full.
  const auto r = tool(print_args(m->dir.path(), "5,4", out));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "zembra print: ALBUM PRINT FORMAT ANALYSIS: no data for this report\n");
  // The comparison session is built without the album as well, so both jobs come from the same
  // data.
  auto with_screen = flow::run_system(flow::script({flow::full_order(), kItems[2].keys, "<^L>"}));
  ASSERT_EQ(with_screen->printer.jobs.size(), 1U);
  EXPECT_EQ(test::file_bytes(out), with_screen->printer.jobs.front());
}

TEST(Print, ADestinationThatFailsKeepsTheJobAndSaysSo) {
  auto m = full_account();
  const auto not_a_folder = m->dir.path() / "plain-file";
  test::put_bytes(not_a_folder, "x");
  auto args = print_args(m->dir.path(), "4", not_a_folder);
  // Replaces the last argument, the printer. A dir: destination needs a folder and finds an
  // ordinary file.
  args.back() = "dir:" + not_a_folder.string();
  const auto r = tool(args);
  EXPECT_EQ(r.status, 3);
  EXPECT_TRUE(
      r.err.starts_with("zembra print: SEPARATE PHOTOGRAPH ORDER SUMMARY: JOB KEPT IN "
                        "PRINTER/"))
      << r.err;
  std::vector<std::filesystem::path> kept;
  // The job that could not be delivered is kept in PRINTER under the data folder. There must be
  // exactly one file, with the same bytes the screen would have printed.
  for (const auto& e : std::filesystem::directory_iterator(m->dir.path() / "PRINTER")) {
    kept.push_back(e.path());
  }
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(test::file_bytes(kept.front()), screen_job(kItems[2]));
}

TEST(Print, DatesThePagesAsASessionDoes) {
  auto m = full_account();
  const auto out = m->dir.path() / "out.txt";
  auto args = print_args(m->dir.path(), "4", out);
  args[8] = "01/02/2027";
  // Guards the index used above: if the arguments are ever reordered, the test stops here instead
  // of running with a date in the wrong place.
  ASSERT_EQ(args[7], "--date");
  ASSERT_EQ(tool(args).status, 0);
  EXPECT_EQ(flow::job_line(test::file_bytes(out), 7).substr(0, 18), "* DATE: 01/02/2027");
  // The date given is also stored on the disc, as a session would do. It starts at byte 21 of the
  // first record, after the leading byte and 20 columns.
  EXPECT_EQ(m->file("B:MASINT.ZEM").substr(21, 10), "01/02/2027");
}

struct BadPrint {
  const char* name;
  std::vector<std::string> extra;  // after --data
  const char* message;
};

TEST(Print, BadInputGetsOneLineAndStatusTwo) {
  auto m = full_account();
  const std::string data = m->dir.path().string();
  const BadPrint cases[] = {
      {"no account", {"--reports", "2"}, "zembra print: missing --account N\n"},
      {"account zero",
       {"--account", "0", "--reports", "2"},
       "zembra print: bad value for --account: \"0\" (an account number from 1 to 99)\n"},
      {"unknown account",
       {"--account", "7", "--reports", "2"},
       "zembra print: no account 7 on drive B: of this disc\n"},
      {"no reports", {"--account", "1"}, "zembra print: missing --reports LIST\n"},
      {"unknown item",
       {"--account", "1", "--reports", "2,16"},
       "zembra print: no report \"16\" in the printout queue (items 2 to 15, or their names)\n"},
      {"unknown name",
       {"--account", "1", "--reports", "INVOICE"},
       "zembra print: no report \"INVOICE\" in the printout queue (items 2 to 15, or their "
       "names)\n"},
      {"unknown disc",
       {"--disc", "weddings", "--account", "1", "--reports", "2"},
       "zembra print: no disc \"weddings\" in the library DATA\n"},
      {"no such drive",
       {"--drive", "C", "--account", "1", "--reports", "2"},
       "zembra print: disc default has no drive C:\n"},
      {"bad destination",
       {"--account", "1", "--reports", "2", "--printer", "fax:0123"},
       "zembra print: unknown printer destination \"fax:0123\" (use dir:PATH, file:PATH, lp, "
       "lp:QUEUE or pdf:PATH)\n"},
      {"bad date",
       {"--account", "1", "--reports", "2", "--date", "02/30/2026"},
       "zembra print: bad value for --date: \"02/30/2026\" (a date MM/DD/YYYY)\n"},
      {"unknown option",
       {"--account", "1", "--reports", "2", "--colour", "7"},
       "zembra print: unknown option --colour (zembra print --help lists the options)\n"},
  };
  const auto before = test::tree(m->dir.path());
  for (const BadPrint& c : cases) {
    std::vector<std::string> args = {"print", "--data", data};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto r = tool(args);
    std::string message = c.message;
    // DATA in an expected message stands for the library's path, which is known only when the test
    // runs.
    if (const auto at = message.find("DATA"); at != std::string::npos) message.replace(at, 4, data);
    EXPECT_EQ(r.status, 2) << c.name;
    EXPECT_EQ(r.err, message) << c.name;
    EXPECT_EQ(r.out, "") << c.name;
  }
  // One snapshot covers all the cases, so none of them may have changed a data file, whether the
  // fault was in an option, the account, the disc or the destination.
  EXPECT_EQ(test::tree(m->dir.path()), before) << "bad input touches nothing";
}

TEST(Print, WaitsForASessionOnTheDriveAndNamesItsHolder) {
  auto m = full_account();
  // Holds the drive until the end of the test, as an open session would. With no waiting time the
  // lock is either taken at once or not at all, which the next check confirms.
  const zembra::library::DriveLock session(m->dir.path() / "B", std::chrono::milliseconds(0));
  ASSERT_TRUE(session.held());
  const auto out = m->dir.path() / "out.txt";
  auto args = print_args(m->dir.path(), "2", out);
  // A wait of 0 makes the subcommand give up at once instead of waiting for the holder.
  args.insert(args.end(), {"--wait", "0"});
  // The lock is per open file: this process's own second lock on the drive is refused too.
  const auto r = tool(args);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.err.starts_with("zembra print: disc default is open (host ")) << r.err;
  // The refusal must come before the destination is opened, so no output file is left behind.
  EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace zembra::tools
