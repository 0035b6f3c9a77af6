/*
 * Locks drive folders and whole discs in temporary folders and checks who holds them, what a
 * refusal says and when the hold ends. Most tests pass a wait of 0 ms, so a taken drive is refused
 * at once; one test waits for a holder to let go. A lock lives as long as its object, so blocks, a
 * reset pointer and a killed child process decide when a drive is free again. The LOCK file in the
 * drive folder carries the holder's host, process and time.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "library/library.h"
#include "support/test_machine.h"

namespace zembra::library {
namespace {

using namespace std::chrono_literals;

// The time after "since " is left out because it changes from run to run, so callers can match
// this text as a beginning only. The length passed is one short of the array, which keeps a zero
// at the end even if a long host name is cut.
std::string held_by_us() {
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return std::string("host ") + host + ", process " + std::to_string(getpid()) + ", since ";
}

TEST(DriveLock, OneSessionPerDriveAndTheRefusalNamesTheHolder) {
  test::TempDir dir;
  const auto a = dir.path() / "A";
  const auto b = dir.path() / "B";
  std::filesystem::create_directories(a);
  std::filesystem::create_directories(b);
  {
    DriveLock first(b, 0ms);
    ASSERT_TRUE(first.held()) << first.error();
    DriveLock second(b, 0ms);
    EXPECT_FALSE(second.held());
    ASSERT_TRUE(second.holder().has_value());
    EXPECT_EQ(second.holder()->pid, getpid());
    // rfind with position 0 can match only at the start, so a result of 0 means the message begins
    // with this text.
    EXPECT_EQ(second.error().rfind(
                  "DATA DISC IN USE BY ANOTHER SESSION: " + b.string() + " (" + held_by_us(), 0),
              0u)
        << second.error();
    // since: an ISO 8601 time of today, local, with its offset.
    const std::string& since = second.holder()->since;
    // For example 2026-12-22T09:00:00+0000: 10 for the date, 1 for the T, 8 for the time and 5 for
    // the offset make 24.
    ASSERT_EQ(since.size(), 24u) << since;
    EXPECT_EQ(since[4], '-');
    EXPECT_EQ(since[10], 'T');
    DriveLock other_drive(a, 0ms);
    EXPECT_TRUE(other_drive.held());
  }
  // The locks of the block above ended with it, so B can be taken again in the same process.
  DriveLock again(b, 0ms);
  EXPECT_TRUE(again.held());
}

TEST(DriveLock, HeldAgainstAnotherProcessAndFreedWhenItEnds) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "B");
  int ready[2];
  // The child writes one byte after it has tried the lock. Without that wait the parent could try
  // first and find the drive free.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    DriveLock lock(dir.path() / "B", 0ms);
    const char c = lock.held() ? 'y' : 'n';
    [[maybe_unused]] auto n = write(ready[1], &c, 1);
    pause();  // killed by the parent, without unwinding
    _exit(0);
  }
  char c = 0;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  EXPECT_EQ(c, 'y');
  const DriveLock refused(dir.path() / "B", 0ms);
  EXPECT_FALSE(refused.held());
  ASSERT_TRUE(refused.holder().has_value());
  EXPECT_EQ(refused.holder()->pid, child);
  ASSERT_TRUE(held_by(dir.path() / "B").has_value());
  EXPECT_EQ(held_by(dir.path() / "B")->pid, child);
  kill(child, SIGKILL);
  // kill only sends the signal; waiting for the child makes sure that it has ended before the
  // drive is expected to be free.
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(held_by(dir.path() / "B").has_value());
  EXPECT_TRUE(DriveLock(dir.path() / "B", 0ms).held());
  close(ready[0]);
  close(ready[1]);
}

TEST(DriveLock, WaitsForTheHolderToLetGo) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "B");
  auto first = std::make_unique<DriveLock>(dir.path() / "B", 0ms);
  ASSERT_TRUE(first->held());
  std::thread release([&] {
    std::this_thread::sleep_for(200ms);
    first.reset();
  });
  // The holder lets go after about 200 ms, well within the 5000 ms allowed. The thread works on
  // first by reference, so it must be joined before first goes out of scope.
  const DriveLock waited(dir.path() / "B", 5000ms);
  release.join();
  EXPECT_TRUE(waited.held()) << waited.error();
}

TEST(DriveLock, FolderThatCannotHoldTheLock) {
  test::TempDir dir;
  DriveLock lock(dir.path() / "missing", 0ms);
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.holder().has_value());
  EXPECT_NE(lock.error().find("LOCK"), std::string::npos);
}

TEST(DriveLock, TheLockFileNamesOnlyTheHolderOfNow) {
  test::TempDir dir;
  const auto b = dir.path() / "B";
  std::filesystem::create_directories(b);
  // An earlier holder's longer lines, left when its process was killed.
  std::ofstream(b / "LOCK") << "host=" << std::string(200, 'h') << "\npid=99999\nsince=then\n";
  // The old text is longer than the new. Writing over it without cutting the file would leave a
  // tail of h's, which the size check below would find.
  const DriveLock lock(b, 0ms);
  ASSERT_TRUE(lock.held());
  std::ifstream in(b / "LOCK");
  std::stringstream text;
  text << in.rdbuf();
  const std::string lines = text.str();
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  const std::string start =
      std::string("host=") + host + "\npid=" + std::to_string(getpid()) + "\nsince=";
  EXPECT_EQ(lines.rfind(start, 0), 0u) << lines;
  // 24 characters of time and the closing newline follow the start.
  EXPECT_EQ(lines.size(), start.size() + 24 + 1) << lines;
}

TEST(DriveLock, MovedLockStaysHeld) {
  test::TempDir dir;
  std::filesystem::create_directories(dir.path() / "B");
  DriveLock first(dir.path() / "B", 0ms);
  DriveLock moved(std::move(first));
  EXPECT_TRUE(moved.held());
  // The moved-from object is still alive here, so the refusal shows that the move itself did not
  // let go.
  EXPECT_FALSE(DriveLock(dir.path() / "B", 0ms).held());
}

TEST(DiscLock, AllDrivesOrNone) {
  test::TempDir dir;
  for (const char* d : {"A", "B", "C"}) std::filesystem::create_directories(dir.path() / d);
  {
    // C is taken beforehand while A and B are free, so the disc can be refused for one drive
    // alone.
    const DriveLock c(dir.path() / "C", 0ms);
    const DiscLock disc(dir.path(), 0ms);
    EXPECT_FALSE(disc.held());
    ASSERT_TRUE(disc.holder().has_value());
    EXPECT_EQ(disc.holder()->pid, getpid());
    EXPECT_NE(disc.error().find("DATA DISC IN USE BY ANOTHER SESSION"), std::string::npos);
    // The drives taken before the refusal were let go again.
    EXPECT_TRUE(DriveLock(dir.path() / "A", 0ms).held());
  }
  const DiscLock disc(dir.path(), 0ms);
  EXPECT_TRUE(disc.held()) << disc.error();
  EXPECT_FALSE(DriveLock(dir.path() / "B", 0ms).held());
}

}  // namespace
}  // namespace zembra::library
