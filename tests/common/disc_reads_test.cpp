// What the data disc does with files it cannot read, files that are not data files, files
// far too large, and the mode and owner of a file it replaces.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

const std::string kNames =
    std::string("\x09") + "JONES     " + "\x09" + "SMITH     " + "\xff" + "LR        ";

struct ReadFault {
  const char* what;
  bool at_open;
  int error;
  const char* reason;
};

class ReadFailures : public ::testing::TestWithParam<ReadFault> {};

// A file that is there but cannot be read reads as empty, is told once, and no save of the
// session writes over it; its bytes stay as they were.
TEST_P(ReadFailures, AreNotAMissingFile) {
  const ReadFault c = GetParam();
  TestMachine m;
  m.put_file("B:NDE01.ZEM", kNames);
  m.faults().only = "NDE01.ZEM";
  if (c.at_open) {
    m.faults().fail_open = 1;
    m.faults().open_errno = c.error;
  } else {
    m.faults().fail_read = 1;
    m.faults().read_errno = c.error;
  }
  RecordFile names(m.disc, "B:NDE01.ZEM", 11);
  EXPECT_EQ(names.record_count(), 0);
  EXPECT_EQ(m.disc.read_failure("B:NDE01.ZEM"), c.reason);
  EXPECT_EQ(m.disc.take_notice(), std::string("FILE CANNOT BE READ  B:NDE01.ZEM: ") + c.reason);
  EXPECT_EQ(m.disc.take_notice(), "");
  names.write(1, std::string("\x09") + "BROWN");
  const Status refused = names.close();
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.error(), std::string("B:NDE01.ZEM: ") + c.reason + " (CANNOT BE READ)");
  // Read again it is whole, but this session's copy was not: it is not saved over.
  RecordFile again(m.disc, "B:NDE01.ZEM", 11);
  EXPECT_EQ(again.record_count(), 3);
  EXPECT_FALSE(close_together({&names, &again}).ok());
  EXPECT_EQ(m.file("B:NDE01.ZEM"), kNames);
  EXPECT_EQ(m.disc.take_notice(), "");  // told once
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ReadFailures,
    ::testing::Values(ReadFault{"Permission", true, EACCES, "Permission denied"},
                      ReadFault{"TooManyOpenFiles", true, EMFILE, "Too many open files"},
                      ReadFault{"IoError", false, EIO, "Input/output error"}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// A file of mode 000, read by a user who may not (a child that gives up root's rights).
TEST(ReadFailures, AFileTheUserCannotRead) {
  TestMachine m;
  m.put_file("B:NDE01.ZEM", kNames);
  const auto path = m.dir.path() / "B" / "NDE01.ZEM";
  std::filesystem::permissions(path, std::filesystem::perms::none);
  std::filesystem::permissions(m.dir.path(), std::filesystem::perms::all);
  std::filesystem::permissions(m.dir.path() / "B", std::filesystem::perms::all);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(2);
    Disc disc(m.dir.path());
    const bool refused = disc.read_all("B:NDE01.ZEM").empty() &&
                         disc.read_failure("B:NDE01.ZEM") == "Permission denied" &&
                         !disc.replace("B:NDE01.ZEM", "X");
    ::_exit(refused ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  EXPECT_EQ(m.file("B:NDE01.ZEM"), kNames);
}

// A FIFO in place of a data file: refused at once, never waited on, never replaced.
TEST(ReadFailures, AFifoIsNoDataFile) {
  TestMachine m;
  std::filesystem::create_directories(m.dir.path() / "B");
  const auto path = m.dir.path() / "B" / "NDE01.ZEM";
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  EXPECT_EQ(m.disc.read_all("B:NDE01.ZEM"), "");  // would block for ever if opened to wait
  EXPECT_EQ(m.disc.read_failure("B:NDE01.ZEM"), "NOT A DATA FILE");
  EXPECT_FALSE(m.disc.exists("B:NDE01.ZEM"));
  EXPECT_FALSE(m.disc.replace("B:NDE01.ZEM", kNames));
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// A list file grown past 2 GiB is neither read whole nor taken for an empty one.
TEST(ReadFailures, AFileOfTwoGigabytesReadsItsRecords) {
  TestMachine m;
  m.put_file("B:NDE01.ZEM", kNames.substr(0, 22));
  const auto path = m.dir.path() / "B" / "NDE01.ZEM";
  std::filesystem::resize_file(path, (std::uintmax_t{1} << 31) + 5);  // sparse: no real room
  const RecordFile names(m.disc, "B:NDE01.ZEM", 11);
  EXPECT_EQ(names.record_count(), kMostRecordsRead);
  EXPECT_EQ(names.bytes_of(2).substr(1, 5), "SMITH");
  EXPECT_EQ(count_live(m.disc, "B:NDE01.ZEM", kNde, kMaxPurchasers), 2);
  EXPECT_EQ(m.disc.read_failure("B:NDE01.ZEM"), "");
}

// A replaced file keeps its mode and its owner.
TEST(Replace, KeepsModeAndOwner) {
  for (const mode_t mode : {0600, 0640, 0664}) {
    TestMachine m;
    m.put_file("B:NDE01.ZEM", kNames);
    const auto path = m.dir.path() / "B" / "NDE01.ZEM";
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    const bool may_give = ::geteuid() == 0;
    if (may_give) {
      ASSERT_EQ(::chown(path.c_str(), 1234, 4321), 0);
    }
    const Status saved = m.disc.replace("B:NDE01.ZEM", "NEW");
    ASSERT_TRUE(saved.ok()) << saved.error();
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    if (may_give) {
      EXPECT_EQ(info.st_uid, 1234U);
      EXPECT_EQ(info.st_gid, 4321U);
    }
  }
}

// The work files are renamed into place without a sync; data files are synced.
TEST(Replace, WorkFilesAreNotSynced) {
  struct Case {
    const char* name;
    std::vector<std::string> steps;
  };
  for (const Case& c : {Case{"B:HEAD.ZEM", {"write B/HEAD.ZEM.new", "rename B/HEAD.ZEM.new"}},
                        Case{"B:TOTEMP.ZEM", {"write B/TOTEMP.ZEM.new", "rename B/TOTEMP.ZEM.new"}},
                        Case{"B:MASINT.ZEM",
                             {"write B/MASINT.ZEM.new", "fsync B/MASINT.ZEM.new",
                              "rename B/MASINT.ZEM.new", "fsync "}}}) {
    TestMachine m;
    m.put_file("B:FINT.ZEM", "");
    m.fs.record_steps();
    const Status saved = m.disc.replace(c.name, "BYTES");
    ASSERT_TRUE(saved.ok()) << saved.error();
    std::vector<std::string> steps = m.fs.step_log();
    if (steps.size() == 4) steps[3] = steps[3].substr(0, 6);  // the folder's own name
    EXPECT_EQ(steps, c.steps) << c.name;
    EXPECT_EQ(m.file(c.name), "BYTES");
  }
}

// On a disc that takes no writes the work files live in memory for the session, so that
// every screen can still be set up; a data file is not saved.
TEST(Replace, WorkFilesOfADiscThatTakesNoWritesStayInMemory) {
  for (const bool read_only : {true, false}) {
    TestMachine m;
    m.put_file("B:HEAD.ZEM", "OLD HEADINGS");
    m.faults().read_only = read_only;
    m.faults().disc_full = !read_only;
    const Status saved = m.disc.replace("B:HEAD.ZEM", "NEW HEADINGS");
    EXPECT_TRUE(saved.ok()) << saved.error();
    EXPECT_EQ(m.disc.read_all("B:HEAD.ZEM"), "NEW HEADINGS");
    EXPECT_EQ(m.disc.read_all("B:HEAD.ZEM", 3), "NEW");
    EXPECT_TRUE(m.disc.exists("B:HEAD.ZEM"));
    EXPECT_TRUE(m.disc.replace("B:HEAD.ZEM", "NEWER"));
    EXPECT_EQ(m.disc.read_all("B:HEAD.ZEM"), "NEWER");
    EXPECT_FALSE(m.disc.replace("B:NDE01.ZEM", "NAMES"));
    m.faults() = test::FaultPlan{};
    EXPECT_EQ(test::TestMachine().disc.read_all("B:HEAD.ZEM"), "");
    Disc other(m.dir.path());
    EXPECT_EQ(other.read_all("B:HEAD.ZEM"), "OLD HEADINGS");
  }
}

// The console shows the disc's line on row 24 before the next key, once, and leaves the
// cursor where the program put it.
TEST(Notices, ShownOnceBeforeTheNextKey) {
  TestMachine m;
  m.console.move_to(5, 7);
  m.disc.tell("DATA DISC IS READ-ONLY  -  NOTHING CAN BE SAVED");
  m.key("x").key("y");
  m.console.wait_key();
  EXPECT_EQ(m.trimmed(24), "DATA DISC IS READ-ONLY  -  NOTHING CAN BE SAVED");
  EXPECT_EQ(m.screen.cursor_row, 5);
  EXPECT_EQ(m.screen.cursor_column, 7);
  EXPECT_EQ(m.screen.beeps, 1);
  m.console.move_to(24, 1);
  m.console.write(std::string(79, ' '));
  m.console.wait_key();
  EXPECT_EQ(m.trimmed(24), "");
}

}  // namespace
}  // namespace zembra
