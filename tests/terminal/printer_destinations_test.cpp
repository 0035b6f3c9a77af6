// Where print jobs go: job files in a folder, one appended file, the system's spooler,
// and what becomes of a job the destination refuses.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "start/printer_parts.h"
#include "start/printers.h"
#include "support/files.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

namespace fs = std::filesystem;

// Replaces what the file held. The folder must already be there, unlike with test::put_bytes.
void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  // With an error code a missing folder gives an empty list instead of an exception, so tests can
  // look into a folder that was never made.
  for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
  // A directory is listed in no set order. Job names carry a number with leading zeros, so sorting
  // by name gives print order.
  std::sort(files.begin(), files.end());
  return files;
}

// Runs one job through the printer and returns what end_job() said.
std::string print(Printer& printer, const std::string& bytes) {
  PrintJob job(printer);
  job.text(bytes);
  return job.finish().error();
}

std::unique_ptr<Destination> make(const std::string& destination, const fs::path& data_root,
                                  const SpoolerSettings& spooler = {}) {
  // Checks on the way that a printer made without trouble also has an empty error text.
  auto made = make_printer(destination, data_root, spooler);
  EXPECT_TRUE(made) << destination << ": " << made.error();
  EXPECT_EQ(made.error(), "");
  return made ? std::move(made.value()) : nullptr;
}

// PATH for the length of a test: the spooler is looked up there.
class SearchPath {
 public:
  // Changes the whole process's environment, which a spooler started meanwhile inherits. The old
  // value is copied, because the pointer from getenv may not outlive the setenv.
  explicit SearchPath(const std::string& path) {
    if (const char* old = std::getenv("PATH")) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~SearchPath() { ::setenv("PATH", old_.c_str(), 1); }
  SearchPath(const SearchPath&) = delete;
  SearchPath& operator=(const SearchPath&) = delete;

 private:
  std::string old_;
};

// What the process writes on one of its own descriptors meanwhile (the terminal, in use).
class Capture {
 public:
  // Redirects the descriptor itself, not a C++ stream, so that the output of child processes is
  // caught too. The dup keeps the real target for restore.
  explicit Capture(int fd) : fd_(fd), saved_(::dup(fd)), file_(std::tmpfile()) {
    // Output buffered earlier must go to the real target before the switch, or it would count as
    // captured.
    std::fflush(nullptr);
    ::dup2(fileno(file_), fd_);
  }
  ~Capture() {
    restore();
    std::fclose(file_);
  }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;
  // Ends the capture before reading, so that test messages printed afterwards reach the terminal
  // again. A second call reads the same bytes.
  std::string text() {
    restore();
    std::string bytes;
    // The duplicated descriptor shares its file position with file_, which therefore stands behind
    // the last byte written.
    std::rewind(file_);
    for (int c = std::fgetc(file_); c != EOF; c = std::fgetc(file_)) bytes += static_cast<char>(c);
    return bytes;
  }

 private:
  void restore() {
    // Already restored: text() and the destructor both come here, and only the first call may act.
    if (saved_ < 0) return;
    // Flushed while the descriptor still leads to the file, so that buffered output lands in the
    // capture.
    std::fflush(nullptr);
    ::dup2(saved_, fd_);
    ::close(saved_);
    saved_ = -1;
  }
  int fd_;
  int saved_;
  std::FILE* file_;
};

void put_script(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  write_bytes(path, text);
  // The script needs the execute permission, or it could not be started as a program.
  fs::permissions(path, fs::perms::owner_all);
}

// The listings hold an empty line, and form feeds at the end and in mid-line, so that a
// destination which tidied up line ends or page breaks would be found out.
const std::string listing_one = "TITLE ONE\r\n\r\nLINE 1\r\n\f\r\n";
const std::string listing_two = "TITLE TWO\r\nLINE 2\r\n\fPAGE 2\r\n\f\r\n";

TEST(PrinterDestinations, FolderGetsOneFileAJobWithTheExactBytesInPrintOrder) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "out";
  auto printer = make("dir:" + folder.string(), dir.path());
  // Enough jobs that a running number without leading zeros would sort wrongly.
  std::vector<std::string> jobs;
  for (int i = 1; i <= 12; ++i) jobs.push_back("JOB " + std::to_string(i) + "\r\n\f\r\n");
  for (const auto& job : jobs) EXPECT_EQ(print(*printer, job), "");
  const auto files = files_in(folder);
  ASSERT_EQ(files.size(), jobs.size());
  for (std::size_t i = 0; i < jobs.size(); ++i) {
    EXPECT_EQ(test::file_bytes(files[i]), jobs[i]) << files[i];
    EXPECT_TRUE(files[i].filename().string().starts_with("job-")) << files[i];
    EXPECT_EQ(files[i].extension(), ".txt");
  }
  // A job that reached its destination leaves no copy in the data folder.
  EXPECT_FALSE(fs::exists(dir.path() / "PRINTER"));
}

TEST(PrinterDestinations, FolderJobsOfALaterRunSortAfterTheEarlierOnes) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "out";
  {
    // The first printer is gone before the second is made, so the second can only learn the last
    // number from the files in the folder: after nine jobs it must go on with 000010.
    auto first_run = make("dir:" + folder.string(), dir.path());
    for (int i = 0; i < 9; ++i) print(*first_run, "EARLIER\r\n");
  }
  auto second_run = make("dir:" + folder.string(), dir.path());
  EXPECT_EQ(print(*second_run, "LATER\r\n"), "");
  const auto files = files_in(folder);
  ASSERT_EQ(files.size(), 10U);
  EXPECT_EQ(test::file_bytes(files.back()), "LATER\r\n");
  EXPECT_TRUE(files.back().filename().string().starts_with("job-000010-"));
}

TEST(PrinterDestinations, DefaultIsThePrinterFolderOfTheDataRoot) {
  test::TempDir dir;
  auto printer = make("", dir.path());
  EXPECT_EQ(print(*printer, listing_one), "");
  const auto files = files_in(dir.path() / "PRINTER");
  ASSERT_EQ(files.size(), 1U);
  EXPECT_EQ(test::file_bytes(files[0]), listing_one);
}

TEST(PrinterDestinations, FileGetsEveryJobAppended) {
  test::TempDir dir;
  const fs::path file = dir.path() / "printer.txt";
  // Text from before the run must stay in front of the jobs.
  write_bytes(file, "OLD\r\n");
  auto printer = make("file:" + file.string(), dir.path());
  EXPECT_EQ(print(*printer, listing_one), "");
  EXPECT_EQ(print(*printer, listing_two), "");
  EXPECT_EQ(test::file_bytes(file), "OLD\r\n" + listing_one + listing_two);
}

TEST(PrinterDestinations, AJobIsWhatWasWrittenBetweenBeginAndEnd) {
  test::TempDir dir;
  const fs::path file = dir.path() / "printer.txt";
  auto printer = make("file:" + file.string(), dir.path());
  {
    // No finish() here: the destructor of PrintJob ends the job. line() adds CR LF while
    // form_feed() adds the one byte, which gives "HEADER\r\n\f".
    PrintJob job(*printer);
    job.line("HEADER");
    job.form_feed();
  }  // ended by going out of scope
  EXPECT_EQ(test::file_bytes(file), "HEADER\r\n\f");
  // A job with nothing in it prints nothing.
  EXPECT_EQ(print(*printer, ""), "");
  EXPECT_EQ(test::file_bytes(file), "HEADER\r\n\f");
}

// Only the form is judged, before anything is printed. The words are matched exactly, so "DIR:"
// and a leading blank fail, and a bare path is not taken for a file. "lp:-o" is refused because lp
// would read a queue name with a leading dash as an option.
TEST(PrinterDestinations, UnknownFormsAreRefusedWithOneLine) {
  test::TempDir dir;
  for (const std::string destination :
       {"dir:", "file:", "pdf:", "lp:", "lpr", "lp:-o", "printer", "DIR:/tmp", " lp", "/tmp/x"}) {
    const auto made = make_printer(destination, dir.path());
    const std::string& error = made.error();
    EXPECT_FALSE(made) << destination;
    EXPECT_NE(error.find("unknown printer destination"), std::string::npos) << destination;
    EXPECT_EQ(error.find('\n'), std::string::npos) << destination;
  }
  // "lp" is accepted here whether or not there is a spooler on PATH; its absence shows only when a
  // job is printed.
  for (const std::string destination : {"dir:x", "file:x", "pdf:x", "lp", "lp:office"}) {
    const auto made = make_printer(destination, dir.path());
    EXPECT_TRUE(made) << destination;
    EXPECT_EQ(made.error(), "") << destination;
  }
}

// The job must be kept in the data folder's PRINTER folder with its bytes, and the
// message say so and where, in what the narrowest message row holds: the job's number
// ("job-000001") and as much of the reason as fits after it.
void expect_kept(const std::string& message, const fs::path& data_root, const std::string& job,
                 const std::string& reason) {
  const auto kept = files_in(data_root / "PRINTER");
  ASSERT_EQ(kept.size(), 1U) << message;
  EXPECT_EQ(test::file_bytes(kept[0]), job);
  // "job-" and six digits make ten characters; the date and time behind them are left out of the
  // message.
  const std::string number = kept[0].filename().string().substr(0, 10);
  // The fixed text and the number take 35 of the 54 characters, which leaves 19 for the reason.
  EXPECT_EQ(message, ("JOB KEPT IN PRINTER/" + number + "  -  " + reason).substr(0, 54));
}

TEST(PrinterDestinations, AFolderThatCannotBeWrittenKeepsTheJobInTheDataFolder) {
  test::TempDir dir;
  const fs::path plain_file = dir.path() / "plain";
  write_bytes(plain_file, "");
  // A path under a regular file fails even for root, where permissions would not.
  auto printer = make("dir:" + (plain_file / "sub").string(), dir.path());
  const std::string message = print(*printer, listing_one);
  expect_kept(message, dir.path(), listing_one,
              "cannot make folder " + (plain_file / "sub").string() + ": Not a directory");
}

TEST(PrinterDestinations, AFileThatCannotBeWrittenKeepsTheJobInTheDataFolder) {
  test::TempDir dir;
  const fs::path plain_file = dir.path() / "plain";
  write_bytes(plain_file, "");
  auto printer = make("file:" + (plain_file / "printer.txt").string(), dir.path());
  const std::string message = print(*printer, listing_two);
  expect_kept(message, dir.path(), listing_two,
              "cannot open " + (plain_file / "printer.txt").string() + ": Not a directory");
}

TEST(PrinterDestinations, WhenTheDataFolderFailsTooTheMessageSaysTheJobIsLost) {
  test::TempDir dir;
  const fs::path plain_file = dir.path() / "plain";
  write_bytes(plain_file, "");
  // The data folder also lies below the regular file, so neither the destination nor the PRINTER
  // folder that would catch the job can be made.
  auto printer = make("dir:" + (plain_file / "out").string(), plain_file / "data");
  std::vector<std::string> log;
  // Only the second hook is set, the one that receives log lines; the other two stay empty.
  printer->set_hooks({{}, [&](std::string_view line) { log.emplace_back(line); }, {}});
  const std::string message = print(*printer, listing_one);
  // "JOB LOST  -  " takes 13 of the 54 characters and "cannot make folder " another 19. The cut
  // thus falls inside the path, and neither the system's error text nor the second failure
  // appears.
  EXPECT_EQ(message,
            ("JOB LOST  -  cannot make folder " + (plain_file / "out").string()).substr(0, 54));
  // The whole of both reasons goes to the debug log.
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(log[0], "JOB LOST  -  PRINTER FAILED (cannot make folder " +
                        (plain_file / "out").string() + ": Not a directory)  -  NOT KEPT (" +
                        "cannot make folder " + (plain_file / "data" / "PRINTER").string() +
                        ": Not a directory)");
}

TEST(PrinterDestinations, TheDefaultFolderFailingLosesTheJobAndSaysWhy) {
  test::TempDir dir;
  const fs::path plain_file = dir.path() / "plain";
  write_bytes(plain_file, "");
  // The data root is itself a regular file. The default destination is the very folder where
  // failed jobs are kept, so there is nowhere else for this one to go.
  auto printer = make("", plain_file);
  const std::string message = print(*printer, listing_one);
  EXPECT_TRUE(message.starts_with("JOB LOST  -  cannot make folder ")) << message;
  EXPECT_LE(message.size(), kPrinterMessageWidth);
  EXPECT_EQ(message.find('\n'), std::string::npos);
}

// A stand-in for the spooler: records its arguments and its standard input beside itself,
// and talks on its standard output as the real one does.
const std::string recording_lp =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "printf '%s\\n' \"$#\" \"$@\" > \"$here/arguments\"\n"
    "cat > \"$here/input\"\n"
    "echo 'request id is office-1 (1 file(s))'\n";

// Reads its whole input before it fails, so that the refusal is seen in the exit status and the
// error text and not as a broken pipe while the job is being written.
const std::string refusing_lp =
    "#!/bin/sh\n"
    "cat > /dev/null\n"
    "echo 'lp: The printer or class does not exist.' >&2\n"
    "exit 1\n";

// A data folder with a stand-in spooler first on PATH, for the length of a test.
struct StandInSpooler {
  // The script's folder comes first, so its lp is found before a real one. The system folders stay
  // on PATH because the scripts themselves call cat, dirname and sleep.
  explicit StandInSpooler(const std::string& script)
      : bin(with_lp(dir.path() / "bin", script)), path(bin.string() + ":/usr/bin:/bin") {}
  // Writes the script and hands the folder back, so that the script is in place by the time bin is
  // set.
  static fs::path with_lp(const fs::path& bin, const std::string& script) {
    put_script(bin / "lp", script);
    return bin;
  }
  // The order of these three members matters: bin is built from dir and path from bin. On the way
  // out PATH is put back first and the folder removed last.
  test::TempDir dir;
  fs::path bin;
  SearchPath path;
};

TEST(PrinterDestinations, SpoolerGetsTheJobOnItsInputAndTheQueueAsArguments) {
  struct Case {
    std::string destination;
    std::string arguments;
  };
  // The script writes the count of its arguments and then each on a line, so "lp" alone gives "0".
  // The last queue name holds blanks and a semicolon and must arrive as one argument, which shows
  // that no shell takes it apart.
  for (const Case& c : {Case{"lp", "0\n"}, Case{"lp:office", "2\n-d\noffice\n"},
                        Case{"lp:back room; rm -rf /", "2\n-d\nback room; rm -rf /\n"}}) {
    test::TempDir dir;
    const fs::path bin = dir.path() / "bin";
    put_script(bin / "lp", recording_lp);
    SearchPath path(bin.string() + ":/usr/bin:/bin");
    auto printer = make(c.destination, dir.path());
    Capture terminal(STDOUT_FILENO);
    EXPECT_EQ(print(*printer, listing_two), "") << c.destination;
    EXPECT_EQ(terminal.text(), "") << "the spooler's talk must not reach the screen";
    EXPECT_EQ(test::file_bytes(bin / "arguments"), c.arguments) << c.destination;
    EXPECT_EQ(test::file_bytes(bin / "input"), listing_two) << c.destination;
    // The spooler took the job, so no copy is kept.
    EXPECT_FALSE(fs::exists(dir.path() / "PRINTER")) << c.destination;
  }
}

TEST(PrinterDestinations, SpoolerRefusingTheJobKeepsItAndSaysWhy) {
  StandInSpooler spooler(refusing_lp);
  const test::TempDir& dir = spooler.dir;
  auto printer = make("lp:nowhere", dir.path());
  // Watches standard error, where the script complains: the text must come back as the reason in
  // the message and not appear on the terminal.
  Capture terminal(STDERR_FILENO);
  const std::string message = print(*printer, listing_one);
  EXPECT_EQ(terminal.text(), "");
  expect_kept(message, dir.path(), listing_one,
              "lp exit status 1: lp: The printer or class does not exist.");
}

TEST(PrinterDestinations, NoSpoolerKeepsTheJob) {
  test::TempDir dir;
  const fs::path empty = dir.path() / "empty";
  fs::create_directories(empty);
  // PATH holds nothing but an empty folder, so a spooler installed on the test machine is not
  // found either.
  SearchPath path(empty.string());
  auto printer = make("lp", dir.path());
  const std::string message = print(*printer, listing_one);
  expect_kept(message, dir.path(), listing_one, "lp not found");
  // The next job is kept after the first, not over it.
  print(*printer, listing_two);
  const auto kept = files_in(dir.path() / "PRINTER");
  // Two files show that the second job got a number of its own; being the higher one, it sorts
  // last.
  ASSERT_EQ(kept.size(), 2U);
  EXPECT_EQ(test::file_bytes(kept[1]), listing_two);
}

TEST(PrinterDestinations, TheMessageRowGetsTheJobAndTheReasonInWhatFits) {
  // A full file name as the printer gives it; the messages below show only its first ten
  // characters.
  const std::string name = "job-000001-20261222-103000.txt";
  struct Case {
    std::string reason;
    std::string message;
  };
  const std::vector<Case> cases = {
      // The job's number and as much of the reason as fits.
      {"lp not done in 30 s", "JOB KEPT IN PRINTER/job-000001  -  lp not done in 30 s"},
      {"lp not found", "JOB KEPT IN PRINTER/job-000001  -  lp not found"},
      {"lp exit status 1: lp: The printer or class does not exist.",
       "JOB KEPT IN PRINTER/job-000001  -  lp exit status 1: l"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printing::kept_message(name, c.reason), c.message) << c.reason;
    EXPECT_LE(printing::kept_message(name, c.reason).size(), kPrinterMessageWidth);
  }
  EXPECT_EQ(printing::lost_message("disc full", "no room"),
            "JOB LOST  -  disc full  -  NOT KEPT: no room");
  // 13 characters of fixed text and 41 of the reason fill the 54. The part about the job not being
  // kept gives way first.
  EXPECT_EQ(printing::lost_message(std::string(80, 'r'), "no room"),
            "JOB LOST  -  " + std::string(41, 'r'));
}

TEST(PrinterDestinations, AFailureGoesWholeToTheLogAndTheScreenIsShownBeforeTheJobGoesOut) {
  StandInSpooler spooler(refusing_lp);
  const test::TempDir& dir = spooler.dir;
  auto printer = make("lp:nowhere", dir.path());
  std::vector<std::string> log;
  int shown = 0;
  // The first hook counts how often the screen is shown, the second collects the log lines.
  printer->set_hooks({[&] { ++shown; }, [&](std::string_view line) { log.emplace_back(line); }, {}});
  const std::string message = print(*printer, listing_one);
  EXPECT_EQ(shown, 1);
  const auto kept = files_in(dir.path() / "PRINTER");
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(message, "JOB KEPT IN PRINTER/" + kept[0].filename().string().substr(0, 10) +
                         "  -  lp exit status 1: l");
  // The log gets one line with the full file name and the uncut reason, where the message stops
  // after 19 characters of it.
  ASSERT_EQ(log.size(), 1U);
  EXPECT_EQ(log[0], "JOB KEPT IN PRINTER/" + kept[0].filename().string() +
                        "  -  PRINTER FAILED (lp exit status 1: lp: The printer or class does "
                        "not exist.)");
  // Nothing to print: nothing shown, nothing sent.
  EXPECT_EQ(print(*printer, ""), "");
  // Still 1: an empty job does not call the hook again.
  EXPECT_EQ(shown, 1);
}

// A spooler that takes its time: marks that it has the job, then waits for the test.
const std::string slow_lp =
    "#!/bin/sh\n"
    "here=$(dirname \"$0\")\n"
    "cat > \"$here/input\"\n"
    "sleep 5\n";

TEST(PrinterDestinations, ASpoolerPastItsTimeIsLeftToFinishAndTheJobKept) {
  StandInSpooler stand_in(slow_lp);
  const test::TempDir& dir = stand_in.dir;
  SpoolerSettings spooler;
  // Far below the five seconds the script sleeps, so the limit is sure to run out first.
  spooler.limit = std::chrono::milliseconds(300);
  auto printer = make("lp", dir.path(), spooler);
  const auto start = std::chrono::steady_clock::now();
  const std::string message = print(*printer, listing_one);
  // Under the script's five seconds, which proves that the printer did not wait for it to end.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  const auto kept = files_in(dir.path() / "PRINTER");
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(test::file_bytes(kept[0]), listing_one);
  // The limit of 300 ms is told in whole seconds, rounded up to 1.
  EXPECT_EQ(message, "JOB KEPT IN PRINTER/" + kept[0].filename().string().substr(0, 10) +
                         "  -  lp not done in 1 s");
}

TEST(PrinterDestinations, ASignalWhileTheSpoolerRunsIsAnsweredAtOnce) {
  StandInSpooler stand_in(slow_lp);
  const test::TempDir& dir = stand_in.dir;
  struct Ended {};
  int waits = 0;
  SpoolerSettings spooler;
  // Called again and again while the printer waits for the spooler. What it throws must come out
  // through print, which is how a signal gets to end the program in the middle of a wait.
  spooler.between_waits = [&] {
    // The first look finds nothing; the second stands for a SIGTERM that came meanwhile.
    if (++waits == 2) throw Ended{};
  };
  auto printer = make("lp", dir.path(), spooler);
  // A timer signal stands in for the SIGTERM that wakes the wait.
  struct sigaction wake {};
  // The handler does nothing but must be there, since SIGALRM would otherwise end the process.
  // With no flags set, a blocking wait is interrupted and not taken up again.
  wake.sa_handler = [](int) {};
  sigemptyset(&wake.sa_mask);
  struct sigaction before {};
  ::sigaction(SIGALRM, &wake, &before);
  ::alarm(1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_THROW(print(*printer, listing_one), Ended);
  // The alarm comes after one second and the script ends after five, so less than three means that
  // the signal ended the wait.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  ::alarm(0);
  ::sigaction(SIGALRM, &before, nullptr);
  EXPECT_FALSE(fs::exists(dir.path() / "PRINTER")) << "the spooler has the job";
}

}  // namespace
}  // namespace zembra
