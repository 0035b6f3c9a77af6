// The main roads through the real zembra, typed as the operator types them: from a new
// disc to the menu, from the studio's price table to an order and its printouts.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "support/files.h"
#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;

// The build must define ZEMBRA_BINARY as a string literal. start() writes it as the first word of
// the command line, inside single quotes.
constexpr const char* kZembra = ZEMBRA_BINARY;
constexpr const char* kMainTitle = "M E R I D A N E      Version 1.23";
constexpr const char* kAccountMenu = "ACCOUNT DATA ENTRY SELECTION MENU";
constexpr const char* kPrompt = "ENTER COMMAND? ";
// The date is fixed through --date, so the "* DATE:" line that expect_studio_box compares is the
// same on whichever day the tests run.
constexpr const char* kFlowDate = "12/22/2026";

// This has to be a macro: GTEST_SKIP returns from the function it stands in, so inside a helper
// function it would leave only the helper and the test would go on. It looks at the screen as it
// is now and does not wait, so each use follows a wait that has let the screen settle.
#define SKIP_WHEN_MISSING(t) \
  if ((t).shows("IS NOT INSTALLED")) GTEST_SKIP() << "a program is not built yet:\n" << (t).dump()

// resize cuts as well as fills, so the result is exactly width characters: padded("5X7", 10) gains
// seven blanks, while a text of twelve characters would lose its last two.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// An 81-byte form record: status byte and 80 characters.
std::string form(char status, const std::string& text) {
  // The status is a raw byte, not a digit: form(9, "A") is byte 9, the letter A and 79 blanks.
  // Text beyond 80 characters is cut, so the record keeps its 81 bytes and the records after it
  // keep their offsets.
  return std::string(1, status) + padded(text, 80);
}

// Low byte first: 1 becomes the bytes 1 and 0, and 300 becomes 44 and 1. The braces build the
// string from two single characters, so a zero byte counts as content; built from a C string it
// would end there.
std::string index2(int value) {
  return std::string{static_cast<char>(value & 0xff), static_cast<char>((value >> 8) & 0xff)};
}

// A list end record: status 255, "LR" and blanks.
std::string end_record(std::size_t length) {
  // length counts the status byte too and must be at least 1, as length - 1 is unsigned. Callers
  // pass the record length of the list that it closes: end_record(11) is byte 255, "LR" and eight
  // blanks.
  return "\xff" + padded("LR", length - 1);
}

// With the six amounts that the tests pass, a record is 1 + 10 + 6 * 6 = 47 bytes, the length
// given to end_record for this list. A different number of amounts would shift every record behind
// it.
std::string size_record(const std::string& name, const std::vector<std::string>& money) {
  std::string r = "\x09" + padded(name, 10);
  for (const std::string& m : money) r += padded(m, 6);
  return r;
}

// A generic proof directory entry of format letter f.
std::string proof_record(int k, char f) {
  // The parts add up to 1 + 20 + 3 + 2 + 1 + 2 = 29 bytes. The proof number is left-aligned in its
  // three columns, so proof 3 is "3  " and proof 12 is "12 ".
  return "\x09" + std::string(20, ' ') + padded(std::to_string(k), 3) + "  " + f + "  ";
}

// purchaser and size are positions counted from 1 in the purchaser list and the print size list,
// not names: in put_order, photo_record(2, 2, ...) means SMITH and 8X10. A record is 1 + 2 + 2 + 1
// + 2 + 3 = 11 bytes, so proof numbers longer than three characters are cut.
std::string photo_record(int purchaser, int size, char kind, const std::string& quantity,
                         const std::string& proof) {
  return "\x09" + index2(purchaser) + index2(size) + kind + padded(quantity, 2) + padded(proof, 3);
}

// A line of a print job that starts with text, or "" when there is none.
std::string job_line(const std::string& job, const std::string& start) {
  // getline splits at the line feed and leaves the carriage return of a printer line ending, which
  // is taken off so that callers can compare with plain text. Only the first line that matches is
  // given, so start has to be distinctive.
  std::istringstream lines(job);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(start)) return line;
  }
  return "";
}

// Each test gets a fresh fixture with its own folder and terminal. A test usually puts files on
// the disc, calls start(), waits for a screen, sends keys and then compares the screen, the disc
// files or the printed jobs. Disc files must be put before start() if the program is to find them
// when it opens.
class Flows : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's own name goes into the terminal's name, which keeps the terminals of different
    // tests apart. The Tmux object is made here because it needs the path of dir_.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tmux_ = std::make_unique<Tmux>(std::string("flows-") + info->name(), dir_.path());
  }

  // This folder is handed to zembra with --data. The tests reach the disc files in its subfolder B
  // through put() and disc_file().
  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::filesystem::path drive() const { return data() / "B"; }
  // Nothing here creates this folder. It appears only when the program prints to it, so jobs() has
  // to cope with its absence and the spooler test can check that it was never made.
  std::filesystem::path printed() const { return dir_.path() / "printed"; }
  std::filesystem::path status_file() const { return dir_.path() / "status"; }

  void put(const std::string& name, const std::string& bytes) {
    // Creating the folder on each call is harmless when it exists, and it means that a test which
    // puts nothing starts with no drive folder at all, as a new disc does.
    std::filesystem::create_directories(drive());
    // Binary mode keeps status and index bytes as they are. The stream is a temporary, closed at
    // the end of this statement, so the bytes are in the file before any later start(). An
    // existing file of that name is replaced.
    std::ofstream(drive() / name, std::ios::binary) << bytes;
  }
  std::string disc_file(const std::string& name) const { return test::file_bytes(drive() / name); }

  // zembra runs under a small shell script that keeps its exit status. path_for_zembra, when
  // given, is the PATH of zembra alone (the script itself keeps the usual one).
  void start(const std::vector<std::string>& extra = {},
             const std::vector<std::string>& printer = {}, const std::string& path_for_zembra = "",
             std::vector<std::string> env = {}) {
    // A status left by an earlier run in the same test would make exit_status() answer at once
    // with the old number.
    std::filesystem::remove(status_file());
    std::vector<std::string> words = {kZembra, "--data", data().string(), "--date", kFlowDate};
    // Without printer words, jobs go to the printed() folder, where jobs() and wait_for_job()
    // look. A test that passes its own printer words replaces this default altogether and must
    // look for its jobs elsewhere.
    if (printer.empty()) {
      words.insert(words.end(), {"--printer", "dir:" + printed().string()});
    } else {
      words.insert(words.end(), printer.begin(), printer.end());
    }
    words.insert(words.end(), extra.begin(), extra.end());
    const std::filesystem::path script = dir_.path() / "flow.sh";
    {
      // The inner block closes the stream before the shell is started, so the shell reads a
      // complete script.
      std::ofstream s(script);
      // An assignment in front of a command holds for that command alone, so the echo and mv that
      // follow still run with the usual PATH even when zembra is given one that leads nowhere.
      if (!path_for_zembra.empty()) s << "PATH='" << path_for_zembra << "' ";
      // Each word is wrapped in single quotes, so blanks in a word survive, but a word or path
      // that itself contains a single quote would break the script.
      for (const std::string& w : words) s << "'" << w << "' ";
      // $? must be read straight after zembra, before another command replaces it. The number goes
      // into a .tmp file that is then renamed, so the status file appears with its content in
      // place; a reader that found it empty would make std::stoi throw.
      s << "\necho $? > '" << status_file().string() << ".tmp'\n";
      s << "mv '" << status_file().string() << ".tmp' '" << status_file().string() << "'\n";
    }
    // Leak detection is off so that, in a build with AddressSanitizer, a leak report at the end
    // cannot change the exit status or write over the screen. Other builds ignore the variable.
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    t().start({"/bin/sh", script.string()}, env);
  }

  // Ends the pane of the last run, so that the next start begins afresh.
  void stop() { t().tmux({"kill-session", "-t", "main"}); }

  // Polls for the file that the script renames into place. On timeout it gives -1, which no shell
  // status can be, so a comparison with an expected status fails clearly. A program ended by a
  // signal is reported by the shell as 128 plus the signal number.
  int exit_status(std::chrono::milliseconds timeout = 15s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!std::filesystem::exists(status_file())) {
      if (std::chrono::steady_clock::now() > end) return -1;
      std::this_thread::sleep_for(50ms);
    }
    return std::stoi(test::file_bytes(status_file()));
  }

  // A disc whose studio has named itself and which has a label, so the main menu comes first.
  void put_named_disc() {
    std::string master;
    // The file is an array of 81-byte records counted from 1, so record r starts at byte (r - 1) *
    // 81: record 31 at 2430. Records without content must still be written, or the later ones
    // would sit at the wrong offsets.
    for (int r = 1; r <= 34; ++r) {
      // Records 3 and 4 hold the two label lines, 31 and 32 the studio's name, street, town and
      // telephone, two to a record with the second at character 40, and 34 the name that heads the
      // photograph labels.
      if (r == 3) {
        master += form(9, "SMITH WEDDING 1987");
      } else if (r == 4) {
        master += form(9, "DISC 1 OF 2");
      } else if (r == 31) {
        master += form(9, padded("PORTRAITS BY ANN", 40) + "12 MAIN STREET");
      } else if (r == 32) {
        master += form(9, padded("SPRINGFIELD IL 62701", 40) + "(217) 555-0100");
      } else if (r == 33) {
        master += form(9, "");
      } else if (r == 34) {
        master += form(9, "ANN PORTRAITS");
      } else {
        // Zero bytes throughout, status byte included, set an unused record apart from one that
        // was stored blank, as record 33 is with status 9.
        master += std::string(81, '\0');
      }
    }
    put("MASINT.ZEM", master);
  }

  // Account 1 of customer SMITH with an order: two print sizes, twelve proofs, two
  // purchasers and three separate photograph purchases.
  void put_order() {
    put_named_disc();
    // The order of these records matters: the purchases below refer to 5X7 as size 1 and to 8X10
    // as size 2.
    put("FINT.ZEM", size_record("5X7", {"10.00", "2.50", "2.75", "8.00", "2.00", "2.25"}) +
                        size_record("8X10", {"20.00", "4.50", "4.75", "16.00", "4.00", "4.25"}) +
                        end_record(47));
    std::string proofs;
    for (int k = 1; k <= 12; ++k) proofs += proof_record(k, 'H');
    put("IDE01.ZEM", proofs + end_record(29));
    // JONES is purchaser 1 and SMITH purchaser 2. SMITH is also the customer of the account, so
    // the screens and printouts show that name in both roles.
    put("NDE01.ZEM", "\x09" + padded("JONES", 10) + "\x09" + padded("SMITH", 10) + end_record(11));
    // The three purchases are two of 5X7 from proof 3, one 5X7 of kind D from proof 4, and one
    // 8X10 from proof 12. The expected rows of the report tests are worked out from these numbers,
    // so a change here has to be followed there.
    put("FDE01.ZEM", photo_record(1, 1, 'F', "2", "3") + photo_record(1, 1, 'D', "1", "4") +
                         photo_record(2, 2, 'F', "1", "12") + end_record(11));
    std::string cust;
    for (int r = 1; r <= 4; ++r) {
      // Only record 4 of the fact sheet is filled: the account number at the start and the
      // customer's name at character 50, after fields of 10, 10, 15 and 15 characters in all.
      cust += r == 4 ? form(9, padded("1", 50) + "SMITH") : std::string(81, '\0');
    }
    put("CUST01.ZEM", cust);
    // A directory entry is 1 + 10 + 4 + 1 + 5 + 5 + 30 + 10 = 66 bytes. The last three parts are
    // the update date, the status codes and a blank tail, all empty here. This file has no end
    // record: its length tells how many entries there are.
    put("CUSDIR.ZEM", "\x09" + padded("SMITH", 10) + padded("1", 4) + "N" + padded("06/14", 5) +
                          std::string(5 + 30 + 10, ' '));
  }

  // From the main menu into account n through the account directory.
  void open_account(int n) {
    // ASSERT_TRUE leaves by a plain return, so this helper has to stay void. One Enter moves the
    // selector from the first item to the second and x chooses it. The directory must have an
    // entry; with an empty one the program goes straight to the account menu and the first wait
    // here fails.
    t().keys({"Enter", "x"});
    ASSERT_TRUE(t().wait_for("ACTIVE ACCOUNT SUMMARY")) << t().dump();
    ASSERT_TRUE(t().wait_for(kPrompt)) << t().dump();
    t().key("C-e");
    ASSERT_TRUE(t().wait_for_at(18, 1, "EDIT WHICH ENTRY? ")) << t().dump();
    // n is the entry number in the list, in the order of CUSDIR.ZEM, and not the account number
    // that the entry shows.
    t().type(std::to_string(n));
    t().key("Enter");
    ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  }

  // From the main menu into account 1 and its multiple summary printout menu.
  void open_printout_queue() {
    open_account(1);
    choose(0);
    ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
    choose(1);
    ASSERT_TRUE(t().wait_for_at(1, 23, "MULTIPLE SUMMARY PRINTOUT SELECTION MENU")) << t().dump();
    // The title alone is not enough: callers count their key presses from item 1, so the selector
    // has to be drawn there before they send the first one.
    ASSERT_TRUE(t().wait_for_at(4, 25, "[X]  RETURN TO SALES SUMMARY MENU")) << t().dump();
  }

  // From the main menu to the print size list, at its command prompt.
  void open_print_size_list() {
    // This needs print sizes on the disc, as put_order() leaves them. With an empty list the
    // screen opens on an input field instead of the command prompt, as the print size test shows,
    // and the last wait would fail.
    choose(2);
    ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
    choose(1);
    ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  }

  // Moves the selector down n items and chooses.
  void choose(int n) {
    // The count starts from where the selector stands, so a menu must be freshly drawn with the
    // selector on its first item. choose(2) sends Enter, Enter, x and takes the third item.
    for (int i = 0; i < n; ++i) t().key("Enter");
    t().key("x");
  }

  // Types a field and ends it with carriage return.
  void field(const std::string& text) {
    // An empty text sends only the carriage return. What that does depends on the screen: it
    // leaves a form field blank, while in the purchase list it can repeat the value of the row
    // above.
    if (!text.empty()) t().type(text);
    t().key("Enter");
  }

  std::vector<std::filesystem::path> jobs() const {
    std::vector<std::filesystem::path> all;
    std::error_code ec;
    // With the error code the iterator turns into an end iterator when the folder is missing, so
    // the result is an empty list rather than an exception. wait_for_job() calls this before the
    // first job exists.
    for (const auto& e : std::filesystem::directory_iterator(printed(), ec))
      all.push_back(e.path());
    // Directory order is unspecified. The tests rely on job file names that sort in the order of
    // printing.
    std::sort(all.begin(), all.end());
    return all;
  }

  // Waits until the printer folder holds n jobs and gives the last one.
  std::string wait_for_job(std::size_t n) {
    // Waits at most 300 * 50 ms = 15 seconds. n counts from 1 and includes earlier jobs of the
    // same test, so the second printout is wait_for_job(2) even after a restart. On timeout the
    // result is empty, which callers check first.
    for (int i = 0; i < 300 && jobs().size() < n; ++i) std::this_thread::sleep_for(50ms);
    const auto all = jobs();
    if (all.size() < n) return "";
    // The file is made, then written: the job is whole once it stops growing.
    std::string job = test::file_bytes(all[n - 1]);
    for (int i = 0; i < 100; ++i) {
      std::this_thread::sleep_for(30ms);
      std::string again = test::file_bytes(all[n - 1]);
      // Two equal readings 30 ms apart count as finished. The test for empty content matters
      // because a file just created reads as empty twice and would look complete. After 100 rounds
      // the last reading is given as it is.
      if (again == job && !job.empty()) break;
      job = std::move(again);
    }
    return job;
  }

  // The boxed header of every printed page: the studio lines at column 38.
  void expect_studio_box(const std::string& job, const std::string& name,
                         const std::string& account) {
    // A box line is 37 characters for the left part, 40 for the studio text and " *", 79 in all.
    // The checks are EXPECTs, so one wrong line does not hide the state of the others.
    EXPECT_EQ(job_line(job, "* NAME: "),
              padded("* NAME: " + name, 37) + padded("PORTRAITS BY ANN", 40) + " *")
        << job;
    EXPECT_EQ(job_line(job, "* ACCT: "),
              padded("* ACCT: " + account, 37) + padded("12 MAIN STREET", 40) + " *");
    EXPECT_EQ(job_line(job, "* DATE: "), padded(std::string("* DATE: ") + kFlowDate, 37) +
                                             padded("(217) 555-0100", 40) + " *");
    // The town's line carries no tag on its left, and a search with job_line for "*" would stop at
    // the row of asterisks. The whole line is therefore looked up with its line ending.
    EXPECT_NE(job.find(padded("*", 37) + padded("SPRINGFIELD IL 62701", 40) + " *\r\n"),
              std::string::npos);
  }

  Tmux& t() { return *tmux_; }

  // Members are destroyed in reverse order, so tmux_ goes before the folder it was given. Swapping
  // the two declarations would take the folder away first.
  test::TempDir dir_;
  std::unique_ptr<Tmux> tmux_;
};

TEST_F(Flows, AccountDirectoryScreen) {
  put_named_disc();
  // This entry is written out in full instead of using put_order(), so that its six fields all
  // have something to show, including the update date and the status marks.
  put("CUSDIR.ZEM", "\x09" + padded("SMITH", 10) + "0001" + "N" + "06/14" + "07/01" +
                        padded("* *  *", 30) + std::string(10, ' '));
  start();
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  t().keys({"Enter", "x"});
  // The second wait runs only when the prompt has not come. It lets the test reach the skip below
  // when the screen reports a program that is not installed, instead of failing here.
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt) || t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  // screen() counts rows from 0, while row(), text() and wait_for_at() count from 1: s[18] is the
  // row that wait_for_at(19, ...) looked at.
  const std::vector<std::string> s = t().screen();
  EXPECT_EQ(s[0], padded(std::string(25, ' ') + "ACTIVE ACCOUNT SUMMARY", 80)) << t().dump();
  EXPECT_EQ(s[1], std::string(80, ' '));
  EXPECT_EQ(s[2], padded(std::string(52, ' ') + "S T A T U S   C O D E S", 80));
  EXPECT_EQ(s[3], padded("ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1 "
                         "2 2 2 2 2",
                         80));
  EXPECT_EQ(s[4], padded("NO.  NAME        NO.     ACCT   DATE     UPDT    1 3 5 7 9 1 3 5 7 9 "
                         "1 3 5 7 9",
                         80));
  EXPECT_EQ(s[5], padded("---  ----        ---     ----   ----     ----    - - - - - - - - - - "
                         "- - - - -",
                         80));
  // The entry's six fields at their columns: 6, 18, 27, 33, 42 and 50.
  EXPECT_EQ(s[6], padded(" 1   SMITH       0001     N     06/14    07/01   * *  *", 80));
  // The single entry is in row 7, so the rest of the list area, rows 8 to 18, has to be blank.
  for (int r = 8; r <= 18; ++r) EXPECT_EQ(t().row(r), std::string(80, ' ')) << r;
  EXPECT_EQ(s[18], padded(kPrompt, 80));
  EXPECT_EQ(s[19], padded(std::string(79, '-'), 80));
  EXPECT_EQ(s[20], padded("<ESC>    RETURN TO MENU         <CTRL-A> ADD ACCOUNT      <CTRL-L>  "
                          "LIST OUTPUT",
                          80));
  EXPECT_EQ(s[21], padded("<CTRL-N> VIEW NEXT SCREEN", 80));
  EXPECT_EQ(s[22], padded("<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ACCOUNT", 80));
  EXPECT_EQ(s[23], padded("  ACCT#: N/A     NAME: STUDIO INIT    PORTRAITS BY ANN", 80));

  // Leaving without a choice is the main menu; CTRL-E on entry 1 opens the account.
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  open_account(1);
  EXPECT_EQ(t().text(3, 25, 30), "[X]   SUMMARIZE CUSTOMER ORDER");

  // CTRL-A opens a new account 2; its fact sheet fills in its directory entry.
  choose(1);  // EXIT ACCOUNT
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  t().keys({"Enter", "x"});
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  t().key("C-a");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  choose(3);
  ASSERT_TRUE(t().wait_for_at(1, 26, "CUSTOMER ACCOUNT FACT SHEET")) << t().dump();
  for (const char* v : {"2", "07/04/87", "R", "", "MARY"}) field(v);
  // The last field is typed without its carriage return so that the screen can be checked first.
  // The Enter that follows accepts it, and only then does Escape leave the sheet.
  t().type("JONES");
  ASSERT_TRUE(t().wait_for_at(4, 54, "JONES")) << t().dump();
  t().keys({"Enter", "Escape"});
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  const std::string directory = disc_file("CUSDIR.ZEM");
  // Two entries of 66 bytes and nothing more: the new account was appended, and no end record was
  // written.
  ASSERT_EQ(directory.size(), 2U * 66U);
  // The first entry must be unchanged byte for byte, although account 1 was opened and left again.
  EXPECT_EQ(directory.substr(0, 66), "\x09" + padded("SMITH", 10) + "0001" + "N" + "06/14" +
                                         "07/01" + padded("* *  *", 30) + std::string(10, ' '));
  // The directory keeps shorter forms of the sheet's fields: the date 07/04/87 becomes the five
  // characters 07/04, and the number 2 is filled to four. The 21 bytes compared are 1 + 10 + 4 + 1
  // + 5.
  EXPECT_EQ(directory.substr(66, 21), "\x09" + padded("JONES", 10) + "2   " + "R" + "07/04");
  const std::string sheet = disc_file("CUST02.ZEM");
  ASSERT_GE(sheet.size(), 4U * 81U);
  // Record 4 starts at byte 3 * 81. The status R and the empty field after it share the 15
  // characters before MARY, and the name begins after 10 + 10 + 15 + 15 characters, the same place
  // where put_order() writes it.
  EXPECT_EQ(sheet.substr(3 * 81, 56), "\x09" + padded("2", 10) + padded("07/04/87", 10) +
                                          padded("R", 15) + padded("MARY", 15) + "JONES");
  choose(1);
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  t().keys({"Enter", "x"});
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  EXPECT_EQ(t().row(8), padded(" 2   JONES       2        R     07/04", 80)) << t().dump();
}

TEST_F(Flows, PrintSizesAccountProofsAndPhotographPurchases) {
  put_named_disc();
  start();
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());

  // The studio's print sizes.
  choose(2);
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  choose(1);
  ASSERT_TRUE(t().wait_for("PRINT SIZE DEFINITIONS") || t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  // The row of carets under a field shows that it is open for input. Keys sent before it is drawn
  // could reach the wrong screen.
  ASSERT_TRUE(t().wait_for_at(8, 8, "^^^^^^^^^^")) << t().dump();
  // Seven fields make a row, and the carriage return after the seventh opens the next row, so the
  // fourteen values fill two print sizes without any key in between.
  for (const char* v : {"5X7", "10.00", "2.50", "2.75", "8.00", "2.00", "2.25", "8X10", "20.00",
                        "4.50", "4.75", "16.00", "4.00", "4.25"}) {
    field(v);
  }
  ASSERT_TRUE(t().wait_for_at(8, 1, " 2     8X10         20.00     4.50      4.75         16.00"))
      << t().dump();
  ASSERT_TRUE(t().wait_for_at(9, 1, " 3 ")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  // The third row was open but empty when Escape was pressed, and it must leave no record: the two
  // sizes are followed directly by the end record.
  EXPECT_EQ(disc_file("FINT.ZEM"),
            size_record("5X7", {"10.00", "2.50", "2.75", "8.00", "2.00", "2.25"}) +
                size_record("8X10", {"20.00", "4.50", "4.75", "16.00", "4.00", "4.25"}) +
                end_record(47));

  // An empty account directory opens account 1 at once.
  choose(1);
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();

  // A generic proof set of 12.
  choose(4);
  ASSERT_TRUE(t().wait_for_at(1, 26, "PROOF ID DEFINITIONS")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(7, 9, "^^^^")) << t().dump();
  t().key("C-g");
  ASSERT_TRUE(t().wait_for_at(19, 1, "GENERATE A GENERIC SET OF PROOFS? (Y/N)")) << t().dump();
  field("y");
  ASSERT_TRUE(t().wait_for_at(19, 1, "ARE YOU SURE? (Y/N):")) << t().dump();
  field("y");
  ASSERT_TRUE(t().wait_for_at(19, 1, "HOW MANY PROOFS IN SET? (1-265):")) << t().dump();
  field("12");
  ASSERT_TRUE(t().wait_for_at(19, 1, "ALL PROOFS HORIZ, VERT, OR SQUARE? (H/V/S): ")) << t().dump();
  field("H");
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  // Proof k stands in row k + 5, so proof 5 is in row 10 and proof 10 in row 15.
  EXPECT_EQ(t().row(10), padded(" 5" + std::string(31, ' ') + "5" + std::string(19, ' ') + "H", 80))
      << t().dump();
  EXPECT_EQ(t().text(15, 1, 3), " 10");
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  std::string proofs;
  for (int k = 1; k <= 12; ++k) proofs += proof_record(k, 'H');
  const std::string ide = disc_file("IDE01.ZEM");
  // Twelve proofs and one end record of 29 bytes each. The size is asserted before the substr and
  // index below, which need those bytes to exist.
  ASSERT_GE(ide.size(), 13U * 29U);
  EXPECT_EQ(ide.substr(0, 12 * 29), proofs);
  // char may be signed, and byte 255 would then compare as -1, hence the cast.
  EXPECT_EQ(static_cast<unsigned char>(ide[12 * 29]), 255);

  // Three separate photograph purchases; carriage return repeats the column above.
  choose(5);
  ASSERT_TRUE(t().wait_for_at(1, 26, "INDIVIDUAL ORDER ENTRY")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(7, 8, "^^^^^^^^^^")) << t().dump();
  EXPECT_EQ(t().text(5, 66, 6), "!! 5X7");
  EXPECT_EQ(t().text(6, 66, 7), "!! 8X10");
  for (const char* v : {"JONES", "5X7", "F", "2", "3"}) field(v);
  for (const char* v : {"", "", "D", "1", "4"}) field(v);
  // The two empty fields take kind D and quantity 1 from the second purchase, not F and 2 from the
  // first. That is why the third record expected below is photo_record(2, 2, 'D', "1", "12").
  for (const char* v : {"SMITH", "8X10", "", "", "12"}) field(v);
  ASSERT_TRUE(t().wait_for_at(9, 1, " 4 ")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  // The 24 bytes are two purchasers of 11 bytes and the first two of the end record. JONES was
  // entered once and repeated once, but is stored a single time.
  EXPECT_EQ(disc_file("NDE01.ZEM").substr(0, 24),
            "\x09" + padded("JONES", 10) + "\x09" + padded("SMITH", 10) + "\xffL");
  const std::string fde = disc_file("FDE01.ZEM");
  ASSERT_GE(fde.size(), 34U);
  EXPECT_EQ(fde.substr(0, 33), photo_record(1, 1, 'F', "2", "3") +
                                   photo_record(1, 1, 'D', "1", "4") +
                                   photo_record(2, 2, 'D', "1", "12"));
  EXPECT_EQ(static_cast<unsigned char>(fde[33]), 255);

  // Back on the screen the purchases are there, and CTRL-L prints them.
  choose(5);
  // The list now has entries, so the screen opens at the command prompt and not on an input field
  // as it did the first time.
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  const char* rows[] = {" 1     JONES          5X7          F        2          3  ",
                        " 2     JONES          5X7          D        1          4  ",
                        " 3     SMITH          8X10         D        1          12 "};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(t().text(6 + i, 1, 58), rows[i]) << t().dump();
  t().key("C-l");
  const std::string job = wait_for_job(1);
  ASSERT_FALSE(job.empty());
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  EXPECT_TRUE(job.starts_with(padded(std::string(25, ' ') + "INDIVIDUAL ORDER ENTRY", 79) +
                              "\r\n\r\n" + std::string(79, '*') + "\r\n"))
      << job;
  EXPECT_EQ(job_line(job, "* PAGE:"), padded("* PAGE: 1", 79 - 2) + " *");
  // No fact sheet was filled in for this account, so the name and account parts of the box are
  // blank.
  expect_studio_box(job, "", "");
  for (const char* r : rows) EXPECT_NE(job.find(std::string(r) + "\r\n"), std::string::npos) << r;
  // The closing rule is 29 + 21 + 29 = 79 characters, the same width as the box. A form feed after
  // it ejects the page.
  EXPECT_TRUE(job.ends_with("\r\n" + std::string(29, '-') + "  END OF INPUT DATA  " +
                            std::string(29, '-') + "\r\n\f\r\n"))
      << job;
}

TEST_F(Flows, StudioIdentificationOnANewDisc) {
  // Nothing is put on the disc beforehand; without a stored studio the program opens with the
  // identification form instead of the main menu.
  start();
  ASSERT_TRUE(t().wait_for_at(1, 26, "STUDIO IDENTIFICATION") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  ASSERT_TRUE(t().wait_for_at(5, 36, "^^^^^")) << t().dump();
  for (const char* v : {"PORTRAITS BY ANN", "12 MAIN STREET", "SPRINGFIELD IL 62701",
                        "(217) 555-0100", "6.25", ""}) {
    field(v);
  }
  t().type("ANN PORTRAITS");
  ASSERT_TRUE(t().wait_for_at(16, 36, "ANN PORTRAITS")) << t().dump();
  t().key("Enter");  // only an accepted field is saved; the form goes round to field 1
  // The row under the last field goes blank when its carets are taken away, which shows that the
  // field was accepted. Escape sent earlier could lose it.
  ASSERT_TRUE(t().wait_for_at(17, 36, std::string(19, ' '))) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 1, "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)")) << t().dump();
  field("SMITH WEDDING 1987");
  ASSERT_TRUE(t().wait_for_at(3, 1, "LINE  2   : ")) << t().dump();
  field("DISC 1 OF 2");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  EXPECT_EQ(t().text(19, 10, 36), "DATA DISC LABEL:  SMITH WEDDING 1987");

  const std::string master = disc_file("MASINT.ZEM");
  ASSERT_GE(master.size(), 34U * 81U);
  EXPECT_EQ(master.substr(30 * 81, 81), form(9, padded("PORTRAITS BY ANN", 40) + "12 MAIN STREET"));
  EXPECT_EQ(master.substr(31 * 81, 81),
            form(9, padded("SPRINGFIELD IL 62701", 40) + "(217) 555-0100"));
  // The literal is split in two because a hex escape takes in every hex digit that follows: in
  // "\x09ANN" the A would be read as part of the number.
  EXPECT_EQ(master.substr(33 * 81, 20),
            "\x09"
            "ANN PORTRAITS      ");

  // The status line of a list screen names the studio, and so does its printout.
  choose(2);
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  choose(1);
  ASSERT_TRUE(t().wait_for("PRINT SIZE DEFINITIONS")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(24, 39, "PORTRAITS BY ANN")) << t().dump();
  EXPECT_EQ(t().row(24), padded("  ACCT#: N/A     NAME: STUDIO INIT    PORTRAITS BY ANN", 80));
  t().key("C-l");
  const std::string listing = wait_for_job(1);
  ASSERT_FALSE(listing.empty());
  // No account is open on this screen, so the box names STUDIO INIT and N/A, just as the status
  // line does.
  expect_studio_box(listing, "STUDIO INIT", "N/A");
  ASSERT_TRUE(t().wait_for(kPrompt)) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  choose(4);  // exit to the operating system
  ASSERT_EQ(exit_status(), 0) << t().dump();
  // The script has already ended here, but its session still has to be removed before start() is
  // called again in the same terminal.
  stop();

  // --studio brings the form back with what was stored; its printout has the same box.
  start({"--studio"});
  ASSERT_TRUE(t().wait_for_at(1, 26, "STUDIO IDENTIFICATION")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(4, 36, "PORTRAITS BY ANN")) << t().dump();
  EXPECT_EQ(t().text(6, 36, 14), "12 MAIN STREET");
  EXPECT_EQ(t().text(8, 36, 20), "SPRINGFIELD IL 62701");
  EXPECT_EQ(t().text(10, 36, 14), "(217) 555-0100");
  EXPECT_EQ(t().text(12, 36, 5), "6.25 ");
  EXPECT_EQ(t().text(16, 36, 13), "ANN PORTRAITS");
  t().key("C-l");
  // The printed folder outlives the restart, so this is job 2 although it is the first job of the
  // new run.
  const std::string printed_form = wait_for_job(2);
  ASSERT_FALSE(printed_form.empty());
  expect_studio_box(printed_form, "STUDIO INIT", "");
  EXPECT_NE(printed_form.find("STUDIO NAME:"), std::string::npos) << printed_form;
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  EXPECT_EQ(t().text(19, 10, 36), "DATA DISC LABEL:  SMITH WEDDING 1987");
}

// The first screen a new studio meets takes its rates: one above 100.00 is refused on the
// message row, and what it keeps is what the invoices read (master record 7).
TEST_F(Flows, StudioRatesRefusedAbove100AndKeptForTheInvoices) {
  start();
  ASSERT_TRUE(t().wait_for_at(1, 26, "STUDIO IDENTIFICATION") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  ASSERT_TRUE(t().wait_for_at(5, 36, "^^^^^")) << t().dump();
  for (const char* v :
       {"PORTRAITS BY ANN", "12 MAIN STREET", "SPRINGFIELD IL 62701", "(217) 555-0100", "150"}) {
    field(v);
  }
  // The 150 is refused and the form stays on that field, so the 6.25 sent next replaces it and the
  // remaining values fall into their own fields.
  ASSERT_TRUE(t().wait_for_at(21, 1, "RATE CANNOT BE ABOVE 100.00 %")) << t().dump();
  for (const char* v : {"6.25", "10", "ANN PORTRAITS"}) field(v);
  ASSERT_TRUE(t().wait_for_at(5, 36, "^^^^^")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 1, "ENTER LABEL (MAX. 50 CHARACTERS PER LINE)")) << t().dump();
  const std::string master = disc_file("MASINT.ZEM");
  ASSERT_GE(master.size(), 37U * 81U);
  // Record 7 starts at byte 6 * 81 and holds the two rates in ten characters each.
  EXPECT_EQ(master.substr(6 * 81, 81), form(9, padded("6.25", 10) + "10"));
  // Record 37 holds the same rates followed by the 19 characters of the last field: 1 + 10 + 10 +
  // 19 = 40 bytes are compared, and what comes after them is left open.
  EXPECT_EQ(master.substr(36 * 81, 40),
            form(9, padded("6.25", 10) + padded("10", 10) + "ANN PORTRAITS").substr(0, 40));
}

TEST_F(Flows, PhotographSalesLabelsAndSeparateOrderSummary) {
  put_order();
  start();
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_account(1);
  choose(0);
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
  choose(0);
  ASSERT_TRUE(t().wait_for_at(1, 23, "ACCOUNT PRODUCT SALES SUMMARY SELECTION MENU")) << t().dump();
  choose(1);
  ASSERT_TRUE(t().wait_for("TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  ASSERT_TRUE(t().wait_for_at(19, 1, "ENTER COMMAND?")) << t().dump();
  EXPECT_EQ(t().text(1, 16, 44), "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)");
  EXPECT_EQ(t().text(3, 12, 6), "!! 5X7");
  EXPECT_EQ(t().text(4, 1, 22), "PROOF      !!     8X10");
  // Proof 3: two 5X7; proof 4: one 5X7; proof 12: one 8X10, in the columns of the sizes.
  EXPECT_EQ(t().text(6, 1, 24), " ---   ----!! ----------");
  EXPECT_EQ(t().text(7, 1, 22), " 003    H  !!. 2 .   .") << t().dump();
  EXPECT_EQ(t().text(8, 1, 22), " 004    H  !!. 1 .   .");
  EXPECT_EQ(t().text(9, 1, 22), " 012    H  !!.   . 1 .");
  EXPECT_EQ(t().text(10, 1, 22), "           !!.   .   .");
  // The total counts different proofs, 3, 4 and 12, and not the four photographs ordered from
  // them.
  EXPECT_NE(t().row(19).find("TOTAL NO. OF PROOFS IN ORDER = 3"), std::string::npos);
  EXPECT_EQ(t().row(24).substr(38, 16), "PORTRAITS BY ANN");

  t().key("C-l");
  const std::string listing = wait_for_job(1);
  ASSERT_FALSE(listing.empty());
  ASSERT_TRUE(t().wait_for_at(19, 1, "ENTER COMMAND?")) << t().dump();
  EXPECT_NE(listing.find("TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"), std::string::npos);
  expect_studio_box(listing, "SMITH", "1");
  EXPECT_NE(job_line(listing, " 003    H  !!. 2 ."), "") << listing;
  EXPECT_NE(job_line(listing, " 012    H  !!.   . 1 ."), "") << listing;

  // Labels: no alignment test, labels are in, one per row, from summary line 1.
  t().key("C-g");
  ASSERT_TRUE(t().wait_for_at(19, 1, "TEST LABEL ALIGNMENT?")) << t().dump();
  // The two questions and the labels per row are answered by a single key without a carriage
  // return, unlike the starting entry, which is a field. An extra Enter here would fall into the
  // next question.
  t().key("n");
  ASSERT_TRUE(t().wait_for_at(19, 1, "LABELS SETUP IN PRINTER?")) << t().dump();
  t().key("y");
  ASSERT_TRUE(t().wait_for_at(19, 1, "# OF LABELS/ROW ?  1,2 or 3 (>2<) ")) << t().dump();
  t().key("1");
  ASSERT_TRUE(t().wait_for_at(19, 1, "STARTING ENTRY #")) << t().dump();
  field("1");
  const std::string labels = wait_for_job(2);
  ASSERT_FALSE(labels.empty());
  ASSERT_TRUE(t().wait_for_at(19, 1, "ENTER COMMAND?")) << t().dump();
  EXPECT_EQ(labels.find("CENTER OF LABEL"), std::string::npos) << "no alignment pattern";
  // The letter H of the proof record is printed as HORIZ, and the proof number takes four columns
  // with its blanks. The studio's short name fills 20 columns before it.
  EXPECT_NE(labels.find(padded("ANN PORTRAITS", 20) + "PR#: 3   HORIZ\r\n"), std::string::npos)
      << labels;
  EXPECT_NE(labels.find("1    /SMITH    R-F: 3-    MASK:   \r\n"), std::string::npos) << labels;
  EXPECT_NE(labels.find("   2-5X7 / \r\n"), std::string::npos) << labels;
  EXPECT_NE(labels.find("PR#: 12  HORIZ"), std::string::npos) << labels;
  EXPECT_NE(labels.find("   1-8X10 / \r\n"), std::string::npos) << labels;
  EXPECT_EQ(labels.find('\f'), std::string::npos) << "no form feed after labels";

  // After a report the account data entry menu; the separate photograph order summary.
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  choose(0);
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
  choose(4);
  ASSERT_TRUE(t().wait_for("SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)") ||
              t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  ASSERT_TRUE(t().wait_for_at(3, 1, "PURCHASER:  JONES")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(19, 1, "ENTER COMMAND?")) << t().dump();
  // The summary puts the D purchase of proof 4 ahead of the F purchase of proof 3, marks it
  // (DUPL), and joins the proof number to its format letter as 004H.
  EXPECT_EQ(t().text(7, 1, 35), "5X7.(DUPL)                1    004H") << t().dump();
  EXPECT_EQ(t().text(8, 1, 35), "5X7                       2    003H");
  t().key("C-n");
  ASSERT_TRUE(t().wait_for_at(3, 1, "PURCHASER:  SMITH")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(7, 1, "8X10                      1    012H")) << t().dump();
  t().key("C-l");
  const std::string summary = wait_for_job(3);
  ASSERT_FALSE(summary.empty());
  EXPECT_NE(summary.find("* CUST: SMITH"), std::string::npos) << summary;
  EXPECT_NE(summary.find("JONES"), std::string::npos);
  EXPECT_NE(job_line(summary, "JONES        5X7.(DUPL)           1    004H"), "") << summary;
  // In print the purchaser's name stands only on the first of its lines; the next one for JONES
  // begins with blanks.
  EXPECT_NE(job_line(summary, "             5X7                  2    003H"), "");
  EXPECT_NE(job_line(summary, "SMITH        8X10                 1    012H"), "");
  ASSERT_TRUE(t().wait_for_at(19, 1, "ENTER COMMAND?")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
}

TEST_F(Flows, MultipleSummaryPrintoutQueue) {
  put_order();
  start();
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_printout_queue();
  // Preselect items 3, 4, 6, 7 and 8; x moves the selector on to the next item.
  t().keys({"Enter", "Enter", "x", "x", "Enter", "x", "x", "x"});
  ASSERT_TRUE(t().wait_for_at(13, 25, "[X]")) << t().dump();
  for (int row : {7, 8, 10, 11, 12}) EXPECT_EQ(t().text(row, 25, 3), "[P]") << row;
  for (int row : {6, 9}) EXPECT_EQ(t().text(row, 25, 3), "[ ]") << row;
  // Eight steps lead from item 9 up to item 1, and the ninth goes round to the bottom line.
  t().keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace", "BSpace",
            "BSpace"});  // up past item 1, round to EXECUTE SELECTED PRINTOUTS
  ASSERT_TRUE(t().wait_for_at(21, 25, "[X]  EXECUTE SELECTED PRINTOUTS")) << t().dump();
  t().key("x");
  // Row 12 is item 8, the last one marked, so its DONE means that the whole queue has been worked
  // through.
  ASSERT_TRUE(t().wait_for_at(12, 10, "DONE      ") || t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  ASSERT_TRUE(t().wait_for_at(4, 25, "[X]")) << t().dump();
  EXPECT_EQ(t().text(7, 10, 10), "DONE      ") << t().dump();
  EXPECT_EQ(t().text(8, 10, 10), "DONE      ");
  // Item 6 has nothing to report for this order. It is marked as handled but makes no job, which
  // is why four files are expected for five marked items.
  EXPECT_EQ(t().text(10, 10, 10), "NO DATA   ");
  EXPECT_EQ(t().text(11, 10, 10), "DONE      ");
  EXPECT_EQ(t().text(12, 10, 10), "DONE      ");
  for (int row : {6, 9, 13, 14, 15, 16, 17, 18, 19}) {
    EXPECT_EQ(t().text(row, 10, 10), std::string(10, ' ')) << row;
  }
  for (int row : {7, 8, 10, 11, 12}) EXPECT_EQ(t().text(row, 25, 3), "[P]") << row;

  // One job per report with data (four of the five), in menu order.
  const auto all = jobs();
  ASSERT_EQ(all.size(), 4U);
  const std::string invoice = test::file_bytes(all[0]);
  const std::string first = test::file_bytes(all[1]);
  const std::string second = test::file_bytes(all[2]);
  const std::string third = test::file_bytes(all[3]);
  EXPECT_NE(invoice.find("TOTAL ORDER COST SUMMARY"), std::string::npos) << invoice;
  EXPECT_NE(first.find("SEPARATE PHOTOGRAPH ORDER SUMMARY"), std::string::npos) << first;
  EXPECT_NE(first.find("* CUST: SMITH"), std::string::npos) << first;
  EXPECT_NE(second.find("TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"), std::string::npos);
  EXPECT_NE(third.find("TOTAL PHOTOGRAPHS ORDERED (ROLL-FRAME SORTED)"), std::string::npos)
      << third;
  // The job called first is left out because its header names the customer as "* CUST:" and does
  // not use the "* NAME:" line that this check looks for.
  for (const std::string& job : {invoice, second, third}) expect_studio_box(job, "SMITH", "1");

  // The menu goes on: item 1 back to the sales summary menu.
  t().key("x");
  ASSERT_TRUE(t().wait_for_at(1, 23, "PURCHASER SALES SUMMARY SELECTION MENU")) << t().dump();
}

TEST_F(Flows, SpoolerMissingKeepsTheJobInTheDataFolder) {
  put_order();
  // zembra gets a PATH without any lp in it, while the script keeps its own and can still run mv.
  start({}, {"--printer", "lp"}, "/nonexistent");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  choose(2);
  ASSERT_TRUE(t().wait_for_at(1, 23, "INITIALIZATION SELECTION MENU")) << t().dump();
  choose(1);
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt) || t().wait_for("IS NOT INSTALLED", 1s))
      << t().dump();
  SKIP_WHEN_MISSING(t());
  t().key("C-l");
  ASSERT_TRUE(t().wait_for("JOB KEPT IN PRINTER/job-")) << t().dump();
  EXPECT_TRUE(t().row(19).starts_with("JOB KEPT IN PRINTER/job-")) << t().dump();
  std::vector<std::filesystem::path> kept;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(data() / "PRINTER", ec)) {
    kept.push_back(e.path());
  }
  // Exactly one file is asserted before kept[0] is read, since an empty vector has no first
  // element.
  ASSERT_EQ(kept.size(), 1U) << "the job is kept in DIR/PRINTER";
  const std::string job = test::file_bytes(kept[0]);
  EXPECT_TRUE(job.starts_with(std::string(25, ' ') + "PRINT SIZE DEFINITIONS")) << job;
  EXPECT_NE(job.find(" 2     8X10         20.00"), std::string::npos) << job;
  EXPECT_TRUE(job.ends_with("END OF INPUT DATA  " + std::string(29, '-') + "\r\n\f\r\n"));
  EXPECT_FALSE(std::filesystem::exists(printed()));
  // The session goes on.
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
}

TEST_F(Flows, InsertedPurchaseIsSavedAsItsRowShows) {
  put_order();
  start();
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_account(1);
  choose(5);
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  // Before SMITH's 8X10: CR on the blank purchaser, CR on the blank size.
  t().key("C-i");
  ASSERT_TRUE(t().wait_for_at(18, 1, "INSERT BEFORE WHICH ENTRY? ")) << t().dump();
  field("3");
  ASSERT_TRUE(t().wait_for_at(9, 8, "^^^^^^^^^^")) << t().dump();
  // In an inserted row the carriage return does not repeat the entry above: the purchaser stays
  // blank, and the size shows UNDEFINED with its field still open, so the 5X7 sent below goes into
  // the size.
  field("");
  field("");
  ASSERT_TRUE(t().wait_for_at(8, 23, "UNDEFINED ")) << t().dump();
  EXPECT_EQ(t().text(8, 8, 10), std::string(10, ' ')) << t().dump();
  for (const char* v : {"5X7", "F", "1", "2"}) field(v);
  ASSERT_TRUE(t().wait_for_at(
      8, 1, " 3     " + std::string(15, ' ') + "5X7          F        1          2  "))
      << t().dump();
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(1, 23, kAccountMenu)) << t().dump();
  // The blank purchaser is stored as a third name of ten blanks, ahead of the end record. The
  // existing names keep their positions, so the older purchases still refer to the right ones.
  EXPECT_EQ(disc_file("NDE01.ZEM"), "\x09" + padded("JONES", 10) + "\x09" + padded("SMITH", 10) +
                                        "\x09" + std::string(10, ' ') + "\xffLR" +
                                        std::string(8, ' '));
  // Bytes 22 to 43 are the third and fourth records: the new purchase, with purchaser 3 and size
  // 1, and behind it the 8X10 of SMITH, which moved down unchanged.
  EXPECT_EQ(disc_file("FDE01.ZEM").substr(22, 22),
            photo_record(3, 1, 'F', "1", "2") + photo_record(2, 2, 'F', "1", "12"));
}

}  // namespace
}  // namespace zembra::e2e

namespace zembra::e2e {
namespace {

// A spooler that holds every job until the test lets it go: it keeps the job as
// spooled-N and then waits on the named pipe "go" for a line.
class BlockingSpooler {
 public:
  explicit BlockingSpooler(const std::filesystem::path& folder) : folder_(folder) {
    std::filesystem::create_directories(folder_);
    const std::filesystem::path lp = folder_ / "lp";
    // The script counts the jobs already kept to number the new one from 0, and renames it only
    // when cat has read it to the end, so a file called spooled-N is complete. Opening the pipe
    // for reading then blocks until release() opens the other end. The temporary stream is closed
    // here, since a file still open for writing cannot be executed.
    std::ofstream(lp) << "#!/bin/sh\n"
                      << "here='" << folder_.string() << "'\n"
                      << "n=$(ls \"$here\" | grep -c '^spooled-')\n"
                      << "cat > \"$here/job.tmp\"\n"
                      << "mv \"$here/job.tmp\" \"$here/spooled-$n\"\n"
                      << "read line < \"$here/go\"\n";
    std::filesystem::permissions(lp, std::filesystem::perms::owner_all);
    ::mkfifo((folder_ / "go").c_str(), 0600);
  }
  // The folder comes first so that its lp is found before one installed on the system. The other
  // two are needed for the ls, grep, cat and mv of the script.
  std::string path() const { return folder_.string() + ":/usr/bin:/bin"; }

  // Waits until the spooler holds its nth job (from 1).
  bool holds(int n) const {
    // Job n is the file numbered n - 1, so the first job is spooled-0. The wait ends after 300 *
    // 50 ms = 15 seconds with false.
    for (int i = 0; i < 300; ++i) {
      if (std::filesystem::exists(folder_ / ("spooled-" + std::to_string(n - 1)))) return true;
      std::this_thread::sleep_for(50ms);
    }
    return false;
  }
  // Lets the job it holds go (never waits for a spooler that is not there).
  void release() const {
    for (int i = 0; i < 100; ++i) {
      // Opening a pipe for writing with O_NONBLOCK fails at once when nobody has it open for
      // reading; without the flag it would block. The script may still be on its way to its read,
      // so the attempt is repeated every 20 ms for about 2 seconds.
      const int fd = ::open((folder_ / "go").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        // One line feed completes the script's read, and it then ends. The result is named only
        // because the compiler may warn about an ignored write.
        [[maybe_unused]] const auto n = ::write(fd, "\n", 1);
        ::close(fd);
        return;
      }
      std::this_thread::sleep_for(20ms);
    }
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(Flows, ASlowSpoolerShowsThePrintoutQueueJobByJob) {
  put_order();
  const BlockingSpooler spooler(dir_.path() / "spooler");
  start({}, {"--printer", "lp"}, spooler.path());
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_printout_queue();
  // Items 3 and 4 preselected, then round to EXECUTE SELECTED PRINTOUTS.
  t().keys({"Enter", "Enter", "x", "x"});
  ASSERT_TRUE(t().wait_for_at(9, 25, "[X]")) << t().dump();
  // The selector stands on item 5 after the two marks: four steps lead to item 1 and the fifth
  // round to the bottom line.
  t().keys({"BSpace", "BSpace", "BSpace", "BSpace", "BSpace"});
  ASSERT_TRUE(t().wait_for_at(21, 25, "[X]  EXECUTE SELECTED PRINTOUTS")) << t().dump();
  t().key("x");
  // While the spooler holds the first job the screen says so.
  ASSERT_TRUE(spooler.holds(1)) << t().dump();
  EXPECT_TRUE(t().wait_for_at(7, 10, "PRINTING", 2s)) << t().dump();
  // The second report must not show a state yet: the queue waits for the first job before it
  // touches the next.
  EXPECT_EQ(t().text(8, 10, 10), std::string(10, ' ')) << t().dump();
  spooler.release();
  ASSERT_TRUE(spooler.holds(2)) << t().dump();
  EXPECT_TRUE(t().wait_for_at(8, 10, "PRINTING", 2s)) << t().dump();
  EXPECT_EQ(t().text(7, 10, 10), "DONE      ") << t().dump();
  spooler.release();
  ASSERT_TRUE(t().wait_for_at(8, 10, "DONE      ")) << t().dump();
  ASSERT_TRUE(t().wait_for_at(4, 25, "[X]")) << t().dump();
}

TEST_F(Flows, ASlowSpoolerShowsTheListingMessageAndSigtermEndsTheSessionAtOnce) {
  put_order();
  const BlockingSpooler spooler(dir_.path() / "spooler");
  start({}, {"--printer", "lp"}, spooler.path());
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_print_size_list();
  t().key("C-l");
  ASSERT_TRUE(spooler.holds(1)) << t().dump();
  EXPECT_TRUE(t().wait_for_at(19, 1, "LISTING OUTPUT TO PRINTER ", 2s)) << t().dump();
  // The session answers SIGTERM while the spooler still has the job.
  const std::string shell = std::to_string(t().pane_pid());
  const std::string children = test::file_bytes("/proc/" + shell + "/task/" + shell + "/children");
  ASSERT_FALSE(children.empty());
  const auto sent = std::chrono::steady_clock::now();
  ASSERT_EQ(::kill(static_cast<pid_t>(std::stol(children)), SIGTERM), 0);
  // 128 + 15 = 143 is what the shell records for a program ended by SIGTERM. The time check after
  // it shows that the session did not wait for the spooler, which has not been released yet.
  EXPECT_EQ(exit_status(5s), 128 + SIGTERM) << t().dump();
  EXPECT_LT(std::chrono::steady_clock::now() - sent, 3s);
  // Lets the lp script finish if it is still waiting on its pipe, so that it does not stay behind
  // after the test.
  spooler.release();
}

TEST_F(Flows, AFailingPrinterSaysWhyInTheMessageRowAndTakesNoKey) {
  put_order();
  // A spooler that refuses every job with a long reason.
  const std::filesystem::path bin = dir_.path() / "bin";
  std::filesystem::create_directories(bin);
  // cat reads the whole job before the script fails, so the failure comes from the exit status and
  // its message and not from a pipe closed in the middle of writing.
  std::ofstream(bin / "lp") << "#!/bin/sh\ncat > /dev/null\n"
                               "echo 'lp: The printer or class does not exist.' >&2\nexit 1\n";
  std::filesystem::permissions(bin / "lp", std::filesystem::perms::owner_all);
  const std::filesystem::path log = dir_.path() / "debug.log";
  start({}, {"--printer", "lp"}, bin.string() + ":/usr/bin:/bin",
        {"ZEMBRA_DEBUG_LOG=" + log.string()});
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
  SKIP_WHEN_MISSING(t());
  open_print_size_list();
  t().key("C-l");
  // The message is shortened for the screen: both the job name and the reason are cut, the reason
  // after its first letter. The remaining 26 columns of the row must be blank.
  const std::string told = "JOB KEPT IN PRINTER/job-000001  -  lp exit status 1: l";
  ASSERT_TRUE(t().wait_for_at(19, 1, told)) << t().dump();
  EXPECT_EQ(t().row(19).substr(told.size()), std::string(80 - told.size(), ' ')) << t().dump();
  // The whole reason and the job's whole name are in the debug log.
  const std::string logged = test::file_bytes(log);
  // The dash after the number shows that the log goes on with the rest of the job name, which the
  // screen leaves out.
  EXPECT_NE(logged.find("note JOB KEPT IN PRINTER/job-000001-"), std::string::npos) << logged;
  EXPECT_NE(logged.find("PRINTER FAILED (lp exit status 1: lp: The printer or class does not "
                        "exist.)"),
            std::string::npos)
      << logged;
  // The next command clears the whole message: no tail of it on the prompt row.
  t().key("C-n");
  ASSERT_TRUE(t().wait_for_at(19, 1, kPrompt)) << t().dump();
  // The prompt takes 15 columns, so the other 65 must be blank; the failure message was longer
  // than the prompt and would show here if it were only written over.
  EXPECT_EQ(t().row(19).substr(15), std::string(65, ' ')) << t().dump();
  // And ESC leaves at once.
  t().key("Escape");
  ASSERT_TRUE(t().wait_for_at(3, 19, kMainTitle)) << t().dump();
}

}  // namespace
}  // namespace zembra::e2e
