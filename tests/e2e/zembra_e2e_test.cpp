// The real zembra as the operator meets it: in a terminal of 80x24 (a tmux pane), from the
// keyboard. Tests that need a program that is not built yet skip while the pane says so.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "support/files.h"
#include "support/records.h"
#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* kBinary = ZEMBRA_BINARY;
// On the main menu of an 80x24 pane this stands at row 3, column 19, which the tests use as the
// sign that the menu is back.
constexpr const char* kTitle = "M E R I D A N E      Version 1.23";
// A fixed date given on the command line, so that the date in the master file and on printouts can
// be compared exactly.
constexpr const char* kDate = "12/22/2026";

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: it has to
// expand in the test body itself to end the test.
#define SKIP_IF_NOT_INSTALLED(t) \
  if ((t).shows("IS NOT INSTALLED")) GTEST_SKIP() << "a program is not built yet:\n" << (t).dump()

using test::form_bytes;

// Each test gets a folder and a tmux server of its own. The usual course is put_disc, start, wait
// for a screen, send keys and wait again; a check of the pane is only sound after a wait, since
// keys are handled while the test runs on.
class Session : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tmux_ = std::make_unique<Tmux>(info->name(), dir_.path());
  }

  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::filesystem::path printed() const { return dir_.path() / "printed"; }

  std::vector<std::string> command(const std::vector<std::string>& extra = {}) const {
    std::vector<std::string> c = {
        kBinary,  "--data", data().string(), "--printer", "dir:" + printed().string(),
        "--date", kDate};
    // The extra words come after the defaults, so an option may stand twice on the line; the test
    // that gives a second --date expects the later one to count.
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
  }

  // zembra runs under a small shell script that keeps the terminal settings from before
  // and after it and its exit status, for the checks that the terminal is given back.
  void start(const std::vector<std::string>& extra = {}, std::vector<std::string> env = {}) {
    const std::filesystem::path script = dir_.path() / "session.sh";
    {
      std::ofstream s(script);
      // Words and paths are put between single quotes for the shell, so none of them may hold a
      // single quote itself.
      s << "stty -g > '" << file("before") << "'\n";
      for (const std::string& word : command(extra)) s << "'" << word << "' ";
      s << "\necho $? > '" << file("status.tmp") << "'\n";
      s << "stty -g > '" << file("after") << "'\n";
      // The status is written under another name and renamed last. Once the file status exists it
      // is therefore complete, and the terminal settings in after have been written too, which
      // exit_status and expect_terminal_as_before rely on.
      s << "mv '" << file("status.tmp") << "' '" << file("status") << "'\n";
    }
    tmux_->start({"/bin/sh", script.string()}, env);
  }

  std::string file(const char* name) const { return (dir_.path() / name).string(); }

  // The zembra process: the child of the pane's shell.
  pid_t zembra_pid() {
    // The kernel lists the children of the shell as numbers with spaces between them, and stol
    // takes the first. The stty commands of the script are children of the same shell, so call
    // this while zembra is known to run, for example once its menu shows. It gives up with -1
    // after 100 tries of 50 ms, about 5 s.
    const std::string shell = std::to_string(t().pane_pid());
    for (int i = 0; i < 100; ++i) {
      const std::string children = test::file_bytes("/proc/" + shell + "/task/" + shell + "/children");
      if (!children.empty()) return static_cast<pid_t>(std::stol(children));
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

  // zembra's exit status once it has ended, or -1.
  int exit_status(std::chrono::milliseconds timeout = 15s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    // The file's existence is the signal that the script has finished with zembra, so a status
    // file left by an earlier session in the same folder has to be removed before a new start.
    while (!std::filesystem::exists(file("status"))) {
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(50ms);
    }
    return std::stoi(test::file_bytes(file("status")));
  }

  void expect_terminal_as_before() {
    // Two empty texts would compare equal, so the first check makes sure that there are settings
    // to compare. Call this only after exit_status, when the script has written both files.
    EXPECT_FALSE(test::file_bytes(file("before")).empty());
    EXPECT_EQ(test::file_bytes(file("before")), test::file_bytes(file("after")));
  }

  // A disc whose studio has named itself (so the menus come first), with or without a label.
  void put_disc(bool labelled) {
    std::filesystem::create_directories(data() / "B");
    std::string master;
    // Records are 81 bytes and count from 1, so record r starts at byte (r - 1) * 81: the first
    // label line, record 3, at byte 162. Records 31 to 34 are the studio's own lines; the first
    // one being filled is what brings up the menus in place of the studio identification.
    for (int r = 1; r <= 34; ++r) {
      if (r == 31) {
        master += form_bytes("PORTRAITS BY ANN");
      } else if (labelled && r == 3) {
        master += form_bytes("SMITH WEDDING 1987");
      } else if (labelled && r == 4) {
        master += form_bytes("DISC 1 OF 2");
      } else if (r >= 32) {
        master += form_bytes("");
      } else {
        master += std::string(81, '\0');
      }
    }
    std::ofstream(data() / "B" / "MASINT.ZEM", std::ios::binary) << master;
  }

  // Started on a labelled disc and at the main menu (false when the menu is not built yet).
  bool start_at_main_menu(const std::vector<std::string>& extra = {}) {
    put_disc(true);
    start(extra);
    // The title is waited for first, up to 15 s; the pane is searched for the other message only
    // when that wait has failed.
    return t().wait_for(kTitle) || !t().shows("IS NOT INSTALLED");
  }

  Tmux& t() { return *tmux_; }

  test::TempDir dir_;
  std::unique_ptr<Tmux> tmux_;
};

TEST(Start, BadOptionsGiveOneLineAndStatusTwo) {
  // One bad option in each set. The lone --data comes after a complete --data in argv below, so it
  // is the second one that lacks its value; 02/30/2020 has the right form but is no day of the
  // calendar.
  const std::vector<std::vector<std::string>> bad = {
      {"--machine", "3"}, {"--drive", "D"}, {"--colours", "1,2"},     {"--date", "02/30/2020"},
      {"--bogus"},        {"--data"},       {"--printer", "fax:123"},
  };
  for (const auto& args : bad) {
    std::vector<std::string> argv = {kBinary, "--data", "/tmp/zembra-e2e-never"};
    argv.insert(argv.end(), args.begin(), args.end());
    const Ran r = run(argv);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.err.starts_with("zembra: ")) << r.err;
    // Exactly one line end means one line of message, without a usage text after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST(Start, DataFolderThatCannotBeMade) {
  // Nobody can make a folder under /proc, not even root, so this fails whichever user runs the
  // tests. The message has to name the drive folder B, the one used when no drive is given.
  const Ran r = run({kBinary, "--data", "/proc/zembra-cannot-be-here"});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("/proc/zembra-cannot-be-here/B"), std::string::npos) << r.err;
}

TEST(Start, HelpAndVersion) {
  const Ran help = run({kBinary, "--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* o : {"--data", "--drive", "--machine", "--function", "--colours", "--printer",
                        "--date", "--studio", "--help", "--version"}) {
    EXPECT_NE(help.out.find(o), std::string::npos) << o;
  }
  const Ran version = run({kBinary, "--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, "zembra 1.23\n");
}

TEST(Start, NotATerminal) {
  test::TempDir dir;
  // run gives the program /dev/null and two pipes, so none of its standard streams is a terminal;
  // that is why this test needs no pane.
  const Ran r = run({kBinary, "--data", dir.path().string()});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("terminal"), std::string::npos) << r.err;
}

TEST_F(Session, FreshDiscStartsWithTheStudioIdentification) {
  start();
  ASSERT_TRUE(t().wait_for("STUDIO IDENTIFICATION", 15s) || t().shows("IS NOT INSTALLED"))
      << t().dump();
  const std::string master = test::file_bytes(data() / "B" / "MASINT.ZEM");
  // The size is asserted first because substr throws when its start lies beyond the end. The date
  // takes the 10 bytes from offset 21 of the first record.
  ASSERT_GE(master.size(), 81U);
  EXPECT_EQ(master.substr(21, 10), kDate);
  // Only the folder of the drive in use is made, and it holds the lock while the session runs.
  EXPECT_FALSE(std::filesystem::exists(data() / "A"));
  EXPECT_TRUE(std::filesystem::exists(data() / "B" / "LOCK"));
  SKIP_IF_NOT_INSTALLED(t());
  EXPECT_EQ(t().text(1, 26, 21), "STUDIO IDENTIFICATION") << t().dump();
}

TEST_F(Session, LabelADisc) {
  put_disc(false);
  start();
  ASSERT_TRUE(t().wait_for("ENTER LABEL") || t().wait_for("IS NOT INSTALLED", 1s)) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  EXPECT_EQ(t().text(1, 1, 41), "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)");
  EXPECT_EQ(t().text(2, 1, 12), "LINE  1   : ");
  // The last X is typed to be taken back: after Backspace the label has 19 characters, which the
  // screen and the file below have to show.
  t().type("JONES WEDDINGS 1987X");
  t().key("BSpace");
  // Keys without a character, and a lone Esc, leave no trace of their sequences.
  t().keys({"Up", "F1", "Left", "PageDown", "F12", "Escape"});
  // Esc is also the first byte of the sequences that other keys send. The pause lets it be taken
  // as a key alone before Enter arrives.
  std::this_thread::sleep_for(100ms);
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(3, 1, "LINE  2   : ")) << t().dump();
  t().type("PORTRAITS");
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
  // The caption takes 18 characters from column 10, so the label starts at column 28, and the
  // second label line stands under it at the same column. The length of 37 is 18 and the 19
  // characters typed.
  EXPECT_EQ(t().text(19, 10, 37), "DATA DISC LABEL:  JONES WEDDINGS 1987") << t().dump();
  EXPECT_EQ(t().text(20, 28, 9), "PORTRAITS");
  const std::string master = test::file_bytes(data() / "B" / "MASINT.ZEM");
  ASSERT_GE(master.size(), 4U * 81U);
  // Record 3 starts at byte 2 * 81 = 162 with a 9, and its text follows from byte 163, filled with
  // spaces: 19 characters and 31 spaces make the full 50. The second label line is the next
  // record, 81 bytes further on.
  EXPECT_EQ(master[2 * 81], 9);
  EXPECT_EQ(master.substr(2 * 81 + 1, 50), "JONES WEDDINGS 1987" + std::string(31, ' '));
  EXPECT_EQ(master.substr(3 * 81 + 1, 9), "PORTRAITS");
}

TEST_F(Session, MainMenuAndTheInitializationMenu) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  EXPECT_EQ(t().text(5, 21, 39), "Software for Professional Photographers");
  const char* items[] = {"[X]   SYSTEM FAMILIARIZATION", "[ ]   DISPLAY CURRENT ACCOUNTS",
                         "[ ]   INITIALIZE STUDIO DATA", "[ ]   SETUP DATA DISC LABEL",
                         "[ ]   EXIT PROGRAM TO MS-DOS"};
  for (int i = 0; i < 5; ++i) {
    // The items stand on every second row: 8, 10, 12, 14 and 16.
    EXPECT_EQ(t().text(8 + 2 * i, 25, static_cast<int>(std::string(items[i]).size())), items[i]);
  }
  EXPECT_EQ(t().text(19, 10, 36), "DATA DISC LABEL:  SMITH WEDDING 1987");
  EXPECT_EQ(t().text(20, 28, 11), "DISC 1 OF 2");
  // The selector moves down with Enter and up with Backspace, round the ends.
  t().key("BSpace");
  ASSERT_TRUE(t().wait_for_at(16, 25, "[X]")) << t().dump();
  EXPECT_EQ(t().text(8, 25, 3), "[ ]");
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(8, 25, "[X]")) << t().dump();
  // Two steps down from the item on row 8 reach row 12, the third item. It is chosen with a small
  // x here and the next menu's with a capital X, so both are shown to work.
  t().keys({"Enter", "Enter"});
  ASSERT_TRUE(t().wait_for_at(12, 25, "[X]")) << t().dump();
  t().key("x");
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  EXPECT_EQ(t().text(5, 25, 25), "[X]   RETURN TO MAIN MENU");
  EXPECT_EQ(t().text(19, 25, 41), "[ ]   INVOICE COMMENTS/TAX-DISCOUNT RATES");
  t().key("X");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

TEST_F(Session, KayproConsoleShowsTheSameMenu) {
  ASSERT_TRUE(start_at_main_menu({"--machine", "2"})) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // The choice of machine changes the wording of the exit item; the other machine's menu names
  // MS-DOS there.
  EXPECT_EQ(t().text(16, 25, 26), "[ ]   EXIT PROGRAM TO CP/M") << t().dump();
  EXPECT_EQ(t().text(8, 25, 3), "[X]");
}

TEST_F(Session, HelpPagesThenTheMainMenu) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().key("?");
  ASSERT_TRUE(t().wait_for_at(17, 1, "  Press any key to continue.")) << t().dump();
  struct Page {
    int row;
    const char* text;
  };
  // A row and a text that tell each page from the one before it. Every key waits for its page, so
  // a page that is left out or shown twice fails at its own text.
  const Page pages[] = {
      {1, "   THE MERIDANE IS DIVIDED INTO 3 SECTIONS:"},
      {1, "  The INITIALIZATION phase is divided into 6 segments:"},
      {1, "  The DATA ENTRY phase is divided into 9 segments:"},
      {1, "  The PROCESS SUMMARY phase is divided into 13 segments:"},
      {4, "         CTRL-A    -   ADD      new entry"},
      {6, "             1.  Max # Accounts                    -   4"},
      {3, "  PER ALBUM :"},
      {10, "                Refer to the 'MERIDANE    USER'S GUIDE'"},
  };
  for (const Page& p : pages) {
    t().key("Space");
    ASSERT_TRUE(t().wait_for_at(p.row, 1, p.text)) << p.text << "\n" << t().dump();
  }
  t().key("C-a");  // a control key turns the page as well
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

TEST_F(Session, TutorialThenTheMainMenu) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().key("X");
  // The text gets the full 15 s before the other message is looked for, and that one only 1 s,
  // because by then it would have been on the pane for long.
  ASSERT_TRUE(t().wait_for("In reading through this tutorial") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().key("Enter");
  ASSERT_TRUE(
      t().wait_for_at(2, 5, "The MERIDANE   is structured in block diagram form as follows:"))
      << t().dump();
  // Page 2 is on the pane, and 18 Spaces lead on to page 20. The pages between are not checked;
  // keys sent ahead wait in the terminal until they are read, so only the last page needs a wait.
  for (int page = 3; page <= 20; ++page) {
    t().key("Space");
    if (page == 20) {
      ASSERT_TRUE(t().wait_for_at(2, 5, "The MERIDANE   software program is currently configured"))
          << t().dump();
    }
  }
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

TEST_F(Session, ExitGivesTheTerminalBackAsItWas) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().keys({"Enter", "Enter", "Enter", "Enter"});
  ASSERT_TRUE(t().wait_for_at(16, 25, "[X]")) << t().dump();
  t().key("X");
  // Waiting for the status comes first, as the settings are compared from files that the script
  // writes after zembra has ended. The pane can still be read then, because the tmux configuration
  // keeps it after its program exits.
  EXPECT_EQ(exit_status(), 0) << t().dump();
  expect_terminal_as_before();
  EXPECT_FALSE(t().shows(kTitle)) << "the shell's screen is back";
}

TEST_F(Session, SecondSessionOnTheSameDriveRefused) {
  put_disc(true);
  start();
  ASSERT_TRUE(t().wait_for(kTitle) || t().shows("IS NOT INSTALLED")) << t().dump();
  // This one runs without a terminal, yet it has to be refused for the lock: the lock is tried
  // before the terminal is looked at. With drive C below the lock is free, and the refusal is for
  // another reason.
  const Ran second = run(command());
  EXPECT_EQ(second.status, 2);
  // The refusal names the holder: host, process and since when.
  char host[256] = {};
  // The buffer starts as zeros and its last byte is never offered, so the name ends with a zero
  // even when it is cut.
  gethostname(host, sizeof host - 1);
  const std::string named =
      "zembra: DATA DISC IN USE BY ANOTHER SESSION: " + (data() / "B").string() + " (host " + host +
      ", process " + std::to_string(zembra_pid()) + ", since ";
  // rfind from position 0 finds the text only at the very start, so this is a test for a prefix.
  // The time after it is not known here; only the closing bracket and the line end are checked.
  EXPECT_EQ(second.err.rfind(named, 0), 0u) << second.err;
  EXPECT_TRUE(second.err.ends_with(")\n")) << second.err;
  // Another drive of the same folder is free (that one then wants a terminal).
  const Ran other = run(command({"--drive", "C"}));
  EXPECT_EQ(other.err.find("IN USE"), std::string::npos) << other.err;
}

TEST_F(Session, IdleMenuUsesNoProcessorTime) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  const pid_t pid = zembra_pid();
  ASSERT_GT(pid, 0);
  auto ticks = [&] {
    const std::string stat = test::file_bytes("/proc/" + std::to_string(pid) + "/stat");
    // The second field of the stat line is the program's name in brackets, which may itself hold
    // spaces or brackets. Reading therefore starts two characters after the last bracket, at field
    // 3; fields 14 and 15 are the user and system time in clock ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string f;
    long used = 0;
    for (int i = 3; i <= 15 && fields >> f; ++i) {
      if (i == 14 || i == 15) used += std::stol(f);
    }
    return used;
  };
  // The work of starting up and drawing the menu is left to settle, so that it does not count as
  // time used by waiting.
  std::this_thread::sleep_for(500ms);
  const long first = ticks();
  std::this_thread::sleep_for(2s);
  const long used = ticks() - first;
  // A few ticks are allowed for chance work. At the common rate of 100 ticks a second, 3 ticks are
  // 30 ms out of 2 s, far less than a loop that keeps asking for keys would use.
  EXPECT_LE(used, 3) << "clock ticks used in 2 seconds of waiting for a key";
}

TEST_F(Session, SigtermEndsTheSessionAndGivesTheTerminalBack) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  const std::string master_before = test::file_bytes(data() / "B" / "MASINT.ZEM");
  ASSERT_EQ(kill(zembra_pid(), SIGTERM), 0);
  // A shell reports a child ended by a signal as 128 and the signal's number, so SIGTERM, 15,
  // gives 143.
  EXPECT_EQ(exit_status(), 128 + SIGTERM);
  expect_terminal_as_before();
  EXPECT_FALSE(t().shows(kTitle)) << t().dump();
  EXPECT_EQ(test::file_bytes(data() / "B" / "MASINT.ZEM"), master_before);
}

TEST_F(Session, SighupEndsTheSession) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  // The signal goes to zembra alone and not to the pane's shell, which lives on to write the
  // status and the settings.
  ASSERT_EQ(kill(zembra_pid(), SIGHUP), 0);
  EXPECT_EQ(exit_status(), 128 + SIGHUP);
  expect_terminal_as_before();
}

TEST_F(Session, CrashGivesTheTerminalBackFirst) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  ASSERT_EQ(kill(zembra_pid(), SIGABRT), 0);
  EXPECT_EQ(exit_status(), 128 + SIGABRT);
  expect_terminal_as_before();
  EXPECT_FALSE(t().shows(kTitle)) << t().dump();
}

TEST_F(Session, EveryCrashSignalGivesTheTerminalBack) {
  // Under the address sanitizer its own report follows a fault signal, with its own exit
  // status; without it the signal ends the process. Either way the terminal comes back.
  for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGQUIT}) {
    SCOPED_TRACE(signal);
    // The folder is the same in every round. A status file left from the round before would make
    // exit_status return at once with the old value, and old settings could hide that new ones
    // were not written.
    for (const char* f : {"status", "before", "after"}) std::filesystem::remove(file(f));
    // The new server object is built before the old one is destroyed, so both exist for a moment
    // and need different socket names; the signal's number in the name sees to that.
    tmux_ = std::make_unique<Tmux>("crash" + std::to_string(signal), dir_.path());
    ASSERT_TRUE(start_at_main_menu()) << t().dump();
    ASSERT_EQ(kill(zembra_pid(), signal), 0);
    const int status = exit_status();
    // -1 would mean that the session did not end in time, and 0 that it ended as if nothing had
    // happened. The exact number is left open for the reason given above.
    EXPECT_NE(status, -1);
    EXPECT_NE(status, 0);
    expect_terminal_as_before();
  }
}

TEST_F(Session, CentredInALargerTerminalAndAskedToEnlargeInASmallerOne) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().resize(100, 30);
  // The 80x24 screen is centred: (30 - 24) / 2 = 3 rows and (100 - 80) / 2 = 10 columns are added
  // to the usual place of the title.
  ASSERT_TRUE(t().wait_for_at(3 + 3, 19 + 10, kTitle)) << t().dump();
  t().resize(70, 20);
  ASSERT_TRUE(t().wait_for("PLEASE MAKE THE TERMINAL AT LEAST 80 x 24 (IT IS 70 x 20)"))
      << t().dump();
  t().key("Enter");  // waits in the terminal until the screen can be seen
  std::this_thread::sleep_for(300ms);
  t().resize(80, 24);
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
  // The Enter sent while the pane was too small has been kept and acted on: the selector is one
  // item further, on row 10 and no longer on row 8.
  ASSERT_TRUE(t().wait_for_at(10, 25, "[X]")) << t().dump();
  EXPECT_EQ(t().text(8, 25, 3), "[ ]");
}

TEST_F(Session, StoppedAndContinued) {
  // As at a shell with job control: stopped, the shell's screen is back; "fg" brings back
  // the screen as it was.
  put_disc(true);
  // An interactive bash is the pane's program here, because a script's shell has no job control.
  // zembra is then its child, so zembra_pid works as before, but the files with status and
  // settings are not written.
  t().start({"bash", "--norc", "--noprofile", "-i"}, {"PS1=$ "});
  ASSERT_TRUE(t().wait_for("$ ")) << t().dump();
  std::string line;
  for (const std::string& word : command()) line += "'" + word + "' ";
  t().type(line);
  t().key("Enter");
  ASSERT_TRUE(t().wait_for(kTitle) || t().shows("IS NOT INSTALLED")) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(10, 25, "[X]")) << t().dump();
  const pid_t pid = zembra_pid();
  // A process number of -1 would address every process that kill may reach, so it is checked
  // before it is used.
  ASSERT_GT(pid, 0);
  ASSERT_EQ(kill(pid, SIGTSTP), 0);
  ASSERT_TRUE(t().wait_for("Stopped")) << t().dump();
  EXPECT_FALSE(t().shows(kTitle));
  t().type("fg");
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
  EXPECT_EQ(t().text(19, 10, 36), "DATA DISC LABEL:  SMITH WEDDING 1987");
  EXPECT_EQ(t().text(10, 25, 3), "[X]");
  // The screen alone could be an old picture; one more step of the selector shows that keys are
  // read again after fg.
  t().key("Enter");
  EXPECT_TRUE(t().wait_for_at(12, 25, "[X]")) << t().dump();
}

TEST_F(Session, DebugLogHoldsBytesAndKeys) {
  put_disc(true);
  const std::filesystem::path log = dir_.path() / "debug.log";
  start({}, {"ZEMBRA_DEBUG_LOG=" + log.string()});
  ASSERT_TRUE(t().wait_for(kTitle) || t().shows("IS NOT INSTALLED")) << t().dump();
  t().key("Enter");
  // The key is handled while the test runs on, so the log is read again until the entry is there,
  // at most 100 times with 50 ms between. The backslash is part of the log's text: Enter arrives
  // as the byte 0d and is written as four characters.
  for (int i = 0; i < 100 && test::file_bytes(log).find("key \\x0d") == std::string::npos; ++i) {
    std::this_thread::sleep_for(50ms);
  }
  const std::string text = test::file_bytes(log);
  EXPECT_NE(text.find("out "), std::string::npos);
  EXPECT_NE(text.find("in \\x0d"), std::string::npos);
  EXPECT_NE(text.find("key \\x0d"), std::string::npos);
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, ColoursAndTheBorder) {
  put_disc(true);
  start({"--colours", "14,1,4"});
  ASSERT_TRUE(t().wait_for(kTitle) || t().shows("IS NOT INSTALLED")) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // The border shows only where the terminal is larger than the screen. At 90x26 there are 5
  // columns on each side and one row above and below, so row 1 of the pane is all border.
  t().resize(90, 26);
  ASSERT_TRUE(t().wait_for_at(3 + 1, 19 + 5, kTitle)) << t().dump();
  // With -e the capture keeps the colour sequences, which the plain capture behind screen() leaves
  // out.
  const std::string coloured = t().tmux({"capture-pane", "-e", "-p", "-t", "main"});
  const std::string first_row = coloured.substr(0, coloured.find('\n'));
  // The option counts colours in the PC's order, where 1 is blue and 4 is red; the terminal's
  // background codes have them the other way round, 41 for red and 44 for blue. The blue is looked
  // for without its start, as other attributes may stand before it in the same sequence.
  EXPECT_NE(first_row.find("\x1b[41m"), std::string::npos) << "a red border row: " << first_row;
  EXPECT_NE(coloured.find("44m"), std::string::npos) << "a blue screen";
}

TEST_F(Session, NoColorTurnsColoursOff) {
  put_disc(true);
  start({"--colours", "14,1,4"}, {"NO_COLOR=1"});
  ASSERT_TRUE(t().wait_for(kTitle) || t().shows("IS NOT INSTALLED")) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  const std::string plain = t().tmux({"capture-pane", "-e", "-p", "-t", "main"});
  // Sequences that start with 4 or 3 set a background or a text colour. The same colours are asked
  // for as in the test above, so their absence is the work of NO_COLOR.
  EXPECT_EQ(plain.find("\x1b[4"), std::string::npos) << plain;
  EXPECT_EQ(plain.find("\x1b[3"), std::string::npos) << plain;
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

struct Opened {
  int item;  // in its menu
  int column;
  const char* title;  // on row 1
};

// The selector moved down to item k of a menu and k chosen.
void choose(Tmux& t, int item) {
  // This counts from the first item, so the menu must have just opened with its selector there.
  // Item 3 sends Enter, Enter, X, and item 1 only X. The item must be at least 1, because the
  // count of Enters is unsigned.
  std::vector<std::string> keys(static_cast<std::size_t>(item - 1), "Enter");
  keys.push_back("X");
  t.keys(keys);
}

// Fields typed one after another, each ended by Enter.
void type_fields(Tmux& t, std::initializer_list<const char*> fields) {
  // Nothing is waited for between the fields, as the terminal keeps what is typed ahead. The
  // caller has to wait for a sign of the last field before it goes on.
  for (const char* field : fields) {
    t.type(field);
    t.key("Enter");
  }
}

// From the main menu to the studio's print sizes: false when the list did not open.
bool open_print_sizes(Tmux& t) {
  // Needs the main menu with its selector on the first item; the third item leads to the
  // initialization menu, whose second item is the list.
  choose(t, 3);
  if (!t.wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) return false;
  choose(t, 2);
  return t.wait_for_at(1, 26, "PRINT SIZE DEFINITIONS", std::chrono::seconds(5));
}

constexpr const char* kAccountMenu = "ACCOUNT DATA ENTRY SELECTION MENU";

// The main menu's "DISPLAY CURRENT ACCOUNTS" on a disc without accounts opens account 1.
bool open_first_account(Tmux& t) {
  choose(t, 2);
  return t.wait_for_at(1, 23, kAccountMenu) || t.shows("IS NOT INSTALLED");
}

TEST_F(Session, EveryStudioInitializationScreenOpensAndEscLeadsBack) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // Item 1 is left out because it only returns to the main menu. Items 6 and 7 have the same
  // title, so the title alone does not show which of the two has opened.
  const Opened screens[] = {
      {2, 26, "PRINT SIZE DEFINITIONS"},
      {3, 26, "FOLIO INITIALIZATION"},
      {4, 21, "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION"},
      {5, 21, "TRACKING STATUS TIMELINE DEFINITIONS"},
      {6, 26, "COLOR LAB IDENTIFICATION"},
      {7, 26, "COLOR LAB IDENTIFICATION"},
      {8, 21, "INVOICE COMMENTS / TAX-DISCOUNT RATES INITIALIZATION"},
  };
  for (const Opened& s : screens) {
    // Esc leads from these screens straight to the main menu and not to the initialization menu,
    // so every round goes through both menus again.
    choose(t(), 3);
    ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
    choose(t(), s.item);
    ASSERT_TRUE(t().wait_for_at(1, s.column, s.title) || t().wait_for("IS NOT INSTALLED", 1s))
        << s.title << "\n"
        << t().dump();
    SKIP_IF_NOT_INSTALLED(t());
    // The key prompt is waited for as well as the title, so that Esc is sent only when the screen
    // has been drawn as far as its prompt.
    ASSERT_TRUE(t().wait_for("<ESC>")) << t().dump();
    t().key("Escape");
    ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << s.title << "\n" << t().dump();
  }
}

TEST_F(Session, EveryAccountDataEntryScreenOpensAndEscLeadsBack) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(open_first_account(t())) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // Items 1 and 2 are the way to the summaries and the exit from the account, which the test of
  // the summary menus takes. Here Esc leads back to the account menu itself, so the next item can
  // be chosen at once.
  const Opened screens[] = {
      {3, 21, "CUSTOMER STATUS TRACKING TIMELINE"},
      {4, 26, "CUSTOMER ACCOUNT FACT SHEET"},
      {5, 26, "PROOF ID DEFINITIONS"},
      {6, 26, "PROOF ID DEFINITIONS"},  // no proofs yet: the proof directory first
      {7, 26, "ALBUM DATA ENTRY SUMMARY"},
      {8, 26, "ALBUM COVER/PAGE DATA ENTRY"},
      {9, 26, "PROOF ID DEFINITIONS"},
      {10, 16, "PACKAGE/MISC/STUDIO EXPENSES DATA ENTRY"},
      {11, 21, "CREDIT/PAYMENT DATA ENTRY"},
  };
  for (const Opened& s : screens) {
    choose(t(), s.item);
    ASSERT_TRUE(t().wait_for_at(1, s.column, s.title) || t().wait_for("IS NOT INSTALLED", 1s))
        << s.title << "\n"
        << t().dump();
    SKIP_IF_NOT_INSTALLED(t());
    ASSERT_TRUE(t().wait_for("<ESC>")) << t().dump();
    t().key("Escape");
    ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << s.title << "\n" << t().dump();
  }
}

TEST_F(Session, SummaryMenusAndBackToTheMainMenu) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(open_first_account(t())) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  EXPECT_EQ(t().text(3, 25, 30), "[X]   SUMMARIZE CUSTOMER ORDER");
  EXPECT_EQ(t().text(23, 25, 22), "[ ]   CREDITS/PAYMENTS");
  choose(t(), 1);
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
  EXPECT_EQ(t().text(5, 25, 42), "[X]   ACCOUNT PRODUCT SALES SELECTION MENU");
  EXPECT_EQ(t().text(21, 31, 17), "SCRATCH PAD NOTES");
  choose(t(), 2);
  ASSERT_TRUE(t().wait_for_at(1, 23, "MULTIPLE SUMMARY PRINTOUT SELECTION MENU")) << t().dump();
  EXPECT_EQ(t().text(4, 10, 6), "STATUS");
  EXPECT_EQ(t().text(4, 25, 33), "[X]  RETURN TO SALES SUMMARY MENU");
  EXPECT_EQ(t().text(21, 25, 31), "[ ]  EXECUTE SELECTED PRINTOUTS");
  t().key("BSpace");  // round to the last item
  ASSERT_TRUE(t().wait_for_at(21, 25, "[X]")) << t().dump();
  // From the last item Enter goes round to the first one, which returns to the sales summary menu
  // when it is chosen.
  t().key("Enter");
  ASSERT_TRUE(t().wait_for_at(4, 25, "[X]")) << t().dump();
  t().key("X");
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
  choose(t(), 1);
  ASSERT_TRUE(t().wait_for_at(1, 23, "ACCOUNT PRODUCT SALES SUMMARY SELECTION MENU")) << t().dump();
  EXPECT_EQ(t().text(23, 31, 32), "NET PROFIT SUMMARY (COLOR LAB 2)");
  // The first item of this menu leads to the account menu and passes over the sales summary menu
  // it was opened from.
  choose(t(), 1);
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  choose(t(), 2);  // EXIT ACCOUNT
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

// Each report of the summary menus opens under its title on an account without data, and
// control comes back to the account data entry selection menu (by itself after the
// report's no-data message, or on Esc).
void each_report(Tmux& t, bool product_menu, const std::vector<Opened>& reports) {
  // An assertion that fails in here returns from this function only and not from the test, so a
  // caller should have nothing after the call that depends on it.
  for (const Opened& r : reports) {
    // A report ends at the account menu and not at the menu it was chosen from, so each round
    // walks the whole way down again.
    choose(t, 1);
    ASSERT_TRUE(t.wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t.dump();
    if (product_menu) {
      choose(t, 1);
      ASSERT_TRUE(t.wait_for_at(1, 23, "ACCOUNT PRODUCT SALES SUMMARY SELECTION MENU")) << t.dump();
    }
    choose(t, r.item);
    ASSERT_TRUE(t.wait_for_at(1, r.column, r.title) || t.wait_for("IS NOT INSTALLED", 1s))
        << r.title << "\n"
        << t.dump();
    if (t.shows("IS NOT INSTALLED")) {
      t.key("Enter");
    } else {
      t.key("Escape");
    }
    ASSERT_TRUE(t.wait_for_at(1, 23, kAccountMenu)) << r.title << "\n" << t.dump();
  }
}

TEST_F(Session, PurchaserSummaryReportsOpenAndComeBack) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(open_first_account(t())) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // Items 1 and 2 of this menu open further menus and not reports, so the list starts at 3.
  each_report(t(), false,
              {{3, 26, "CUSTOMER ORDER COST SUMMARY"},
               {4, 21, "TOTAL ORDER COST SUMMARY"},
               {5, 21, "SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)"},
               {6, 26, "ALBUM PAGE FORMAT SUMMARY"},
               {7, 26, "GIFT FOLIO PRINT FORMAT ANALYSIS"},
               {8, 21, "ROLL/FRAME DIRECTORY DUPLICATE SEARCH"},
               {9, 38, "NOTES"}});
}

TEST_F(Session, ProductSummaryReportsOpenAndComeBack) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(open_first_account(t())) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // Item 1 returns to the account menu, so the reports start at 2. The last four items are two
  // pairs with one title each.
  each_report(t(), true,
              {{2, 16, "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"},
               {3, 16, "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)"},
               {4, 26, "GIFT FOLIO ORDER REQUIREMENTS"},
               {5, 26, "ALBUM INSERT ORDER REQUIREMENTS"},
               {6, 21, "PAPER FOLDER ORDER REQUIREMENTS"},
               {7, 26, "COLOR LAB INVOICE SUMMARY"},
               {8, 26, "COLOR LAB INVOICE SUMMARY"},
               {9, 21, "NET PROFIT SUMMARY"},
               {10, 21, "NET PROFIT SUMMARY"}});
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, PrintSizeTypedSavedAndPrinted) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  choose(t(), 3);
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  choose(t(), 2);
  ASSERT_TRUE(t().wait_for_at(1, 26, "PRINT SIZE DEFINITIONS") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(t().wait_for_at(8, 8, "^^^^^^^^^^")) << "an empty list starts adding\n" << t().dump();
  type_fields(t(), {"8X10", "25.00", "5.00", "6.00", "15.00", "3.00", "4.00"});
  // The Enter after the seventh field completes the entry, and the number 2 at the start of the
  // row shows that the list is ready for the next one. Esc then leaves that one unused, and only
  // the first is saved.
  ASSERT_TRUE(t().wait_for_at(8, 2, "2")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
  const std::string sizes = test::file_bytes(data() / "B" / "FINT.ZEM");
  // Records in this file are 47 bytes, so one size and the end record make 94. The end record
  // starts at byte 47 with 255; the cast is needed because char may be signed and would then read
  // as -1.
  ASSERT_EQ(sizes.size(), 2U * 47U) << "one size and the end record";
  EXPECT_EQ(sizes[0], 9);
  EXPECT_EQ(static_cast<unsigned char>(sizes[47]), 255);

  choose(t(), 3);
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  choose(t(), 2);
  ASSERT_TRUE(t().wait_for("ENTER COMMAND?")) << t().dump();
  EXPECT_EQ(t().text(7, 1, 76),
            " 1     8X10         25.00     5.00      6.00         15.00     3.00     4.00");
  t().key("C-l");
  std::string job;
  // The folder may not exist yet and the file may still be empty, so both count as not printed so
  // far. The wait ends after about 10 s.
  for (int i = 0; i < 200 && job.empty(); ++i) {
    if (std::filesystem::exists(printed())) {
      for (const auto& f : std::filesystem::directory_iterator(printed()))
        job = test::file_bytes(f.path());
    }
    if (job.empty()) std::this_thread::sleep_for(50ms);
  }
  ASSERT_FALSE(job.empty()) << t().dump();
  EXPECT_NE(job.find("PRINT SIZE DEFINITIONS"), std::string::npos) << job;
  EXPECT_NE(job.find("8X10"), std::string::npos) << job;
  EXPECT_NE(job.find("* DATE: 12/22/2026"), std::string::npos) << job;
  // The job has to end its lines with carriage return and line feed, as printers expect.
  EXPECT_NE(job.find("\r\n"), std::string::npos);
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, DriveAndFunctionNameTheFiles) {
  start({"--drive", "C", "--function", "13", "--date", "01/02/1987"});
  ASSERT_TRUE(t().wait_for("STUDIO IDENTIFICATION") || t().shows("IS NOT INSTALLED")) << t().dump();
  // The function number shows in the file's name, MASINT3 for 13 here where the other tests find
  // MASINT, and the drive letter gives the folder.
  const std::string master = test::file_bytes(data() / "C" / "MASINT3.ZEM");
  ASSERT_GE(master.size(), 81U);
  EXPECT_EQ(master.substr(21, 10), "01/02/1987");
  EXPECT_FALSE(std::filesystem::exists(data() / "B"));
}

TEST_F(Session, StudioOptionOpensTheIdentificationFirst) {
  // On this disc the main menu would come first without the option, so the identification screen
  // can only come from --studio.
  put_disc(true);
  start({"--studio"});
  ASSERT_TRUE(t().wait_for_at(1, 26, "STUDIO IDENTIFICATION") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, EveryOtherEndingSignalGivesTheTerminalBack) {
  // A broken pipe (a debug log read through a pipe), the user signals, the timers and a
  // real-time signal: each ends the process as it would, after the terminal is given back.
  for (int signal : {SIGPIPE, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGRTMIN + 1}) {
    SCOPED_TRACE(signal);
    for (const char* f : {"status", "before", "after"}) std::filesystem::remove(file(f));
    // As in the test of the crash signals, a new name keeps the two servers apart while both
    // exist.
    tmux_ = std::make_unique<Tmux>("ending" + std::to_string(signal), dir_.path());
    ASSERT_TRUE(start_at_main_menu()) << t().dump();
    ASSERT_EQ(kill(zembra_pid(), signal), 0);
    // Unlike after a fault signal the status is exact here: SIGPIPE, 13, has to give 141.
    EXPECT_EQ(exit_status(), 128 + signal);
    expect_terminal_as_before();
    EXPECT_FALSE(t().shows(kTitle)) << t().dump();
  }
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, SigtermLosesWhatWasTypedSinceTheListWasOpenedAndNothingElse) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  // One print size saved with ESC ...
  ASSERT_TRUE(open_print_sizes(t())) << t().dump();
  ASSERT_TRUE(t().wait_for_at(8, 8, "^^^^^^^^^^")) << t().dump();
  type_fields(t(), {"8X10", "25.00", "5.00", "6.00", "15.00", "3.00", "4.00"});
  ASSERT_TRUE(t().wait_for_at(8, 2, "2")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kTitle)) << t().dump();
  // The file as Esc saved it, kept whole in memory for the comparison after the signal.
  const std::string saved = test::file_bytes(data() / "B" / "FINT.ZEM");
  ASSERT_EQ(saved.size(), 2U * 47U);
  // ... and a second one typed whole but not saved when the session is ended.
  ASSERT_TRUE(open_print_sizes(t())) << t().dump();
  ASSERT_TRUE(t().wait_for("ENTER COMMAND?")) << t().dump();
  // The list is no longer empty, so it waits for a command and does not start adding by itself;
  // Ctrl-A begins the new entry, numbered 2.
  t().key("C-a");
  ASSERT_TRUE(t().wait_for_at(8, 2, "2")) << t().dump();
  type_fields(t(), {"5X7", "12.50", "3.00", "3.25", "9.00", "2.00", "2.25"});
  ASSERT_TRUE(t().wait_for_at(8, 8, "5X7")) << t().dump();
  ASSERT_EQ(kill(zembra_pid(), SIGTERM), 0);
  EXPECT_EQ(exit_status(), 128 + SIGTERM);
  expect_terminal_as_before();
  EXPECT_EQ(test::file_bytes(data() / "B" / "FINT.ZEM"), saved) << "the saved size stands, whole";
  // No second file with a half-made save may be left beside the good one.
  EXPECT_FALSE(std::filesystem::exists(data() / "B" / "FINT.ZEM.new"));
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

TEST_F(Session, AKeyEndsTheNoDataPauseAndDoesNothingElse) {
  ASSERT_TRUE(start_at_main_menu()) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  ASSERT_TRUE(open_first_account(t())) << t().dump();
  SKIP_IF_NOT_INSTALLED(t());
  choose(t(), 1);
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
  choose(t(), 3);
  ASSERT_TRUE(t().wait_for("NO DATA INPUT FOR THIS FUNCTION")) << t().dump();
  // X on the account menu would choose its first item: here it only ends the pause.
  const auto sent = std::chrono::steady_clock::now();
  t().key("X");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  // The limit lies under the 2 s of the untouched pause, so a return within 1.5 s can only come
  // from the key.
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 1500ms) << "the pause lasts 2 s untouched";
  // Had the X been passed on to the account menu, its first item would have opened the sales
  // summary menu by now. The title and the selector still on the first item show that the key was
  // used up.
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(t().text(1, 23, 33), kAccountMenu) << t().dump();
  EXPECT_EQ(t().text(3, 25, 30), "[X]   SUMMARIZE CUSTOMER ORDER") << t().dump();
}

}  // namespace
}  // namespace zembra::e2e
