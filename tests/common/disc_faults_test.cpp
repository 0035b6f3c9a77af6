/*
 * Makes chosen steps of a save fail and checks that the old files survive, that the refusal is
 * reported, and that a retry succeeds from the records still held in memory. The faults are set on
 * the test machine's file system, beneath the disc and record file code, so the ordinary save path
 * runs up to the failing step. Single saves, saves of two files together and direct replacement
 * are covered, followed by reads of short and missing records.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::FaultPlan;
using test::TestMachine;

// The first three numbers say which call of that kind fails, counted from 1, with 0 for none; full
// is a standing condition instead of a count.
FaultPlan plan(int write, int fsync, int rename, bool full) {
  FaultPlan p;
  p.fail_write = write;
  p.fail_fsync = fsync;
  p.fail_rename = rename;
  p.disc_full = full;
  return p;
}

// The what field becomes part of the generated test name, so it must be unique and hold only
// letters, digits or underscores.
struct FaultCase {
  const char* what;
  FaultPlan plan;
};

class DiscFaults : public ::testing::TestWithParam<FaultCase> {};

// Whatever step of a safe write fails, the old file stays whole and the failure is told.
TEST_P(DiscFaults, AFailedWriteLeavesTheOldFile) {
  TestMachine m;
  m.put_file("B:NDE01.ZEM", "OLD BYTES");
  m.faults() = GetParam().plan;
  RecordFile f(m.disc, "B:NDE01.ZEM", 11);
  f.write(1, "NEW RECORD!");
  const Status refused = f.close();
  EXPECT_FALSE(refused.ok());
  EXPECT_FALSE(refused.error().empty());
  EXPECT_EQ(m.file("B:NDE01.ZEM"), "OLD BYTES");
  // The new bytes go to this side file first, and a refused save must not leave it behind.
  EXPECT_FALSE(std::filesystem::exists(m.dir.path() / "B" / "NDE01.ZEM.new"));
  m.faults() = FaultPlan{};
  EXPECT_TRUE(f.close());  // the writes are still in memory: saving again works
  EXPECT_EQ(m.file("B:NDE01.ZEM").substr(0, 11), "NEW RECORD!");
}

INSTANTIATE_TEST_SUITE_P(Steps, DiscFaults,
                         ::testing::Values(FaultCase{"write", plan(1, 0, 0, false)},
                                           FaultCase{"fsync", plan(0, 1, 0, false)},
                                           FaultCase{"rename", plan(0, 0, 1, false)},
                                           FaultCase{"full", plan(0, 0, 0, true)}),
                         [](const auto& param_info) { return std::string(param_info.param.what); });

TEST(DiscFaults, FilesCommittedTogetherStayOldWhenTheSecondCannotBeWritten) {
  TestMachine m;
  m.put_file("B:NDE01.ZEM", "OLD NAMES");
  m.put_file("B:FDE01.ZEM", "OLD LIST");
  RecordFile names(m.disc, "B:NDE01.ZEM", 11);
  RecordFile list(m.disc, "B:FDE01.ZEM", 11);
  names.write(1, "NEW NAMES");
  list.write(1, "NEW LIST");
  // The files are written in the order listed, so the second write belongs to FDE01.ZEM, after the
  // new names were already written to their side file.
  m.faults().fail_write = 2;
  const Status saved = close_together({&names, &list});
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.error().find("FDE01.ZEM"), std::string::npos);
  EXPECT_EQ(m.file("B:NDE01.ZEM"), "OLD NAMES");
  EXPECT_EQ(m.file("B:FDE01.ZEM"), "OLD LIST");
  // The plan is not cleared first: the fault struck once, so this retry must get through.
  EXPECT_TRUE(close_together({&names, &list}).ok());
  EXPECT_EQ(m.file("B:NDE01.ZEM").substr(0, 9), "NEW NAMES");
  EXPECT_EQ(m.file("B:FDE01.ZEM").substr(0, 8), "NEW LIST");
}

// A refused save says which file and why, and carries the system's error number, by which
// the start tells a read-only disc from a full one.
TEST(DiscFaults, ARefusedSaveCarriesTheFileTheReasonAndTheErrorNumber) {
  struct Case {
    const char* name;
    bool read_only;
    bool full;
    int code;
    const char* starts;
  };
  const Case cases[] = {
      {"B:NDE01.ZEM", true, false, EROFS, "B:NDE01.ZEM: "},
      {"B:NDE01.ZEM", false, true, ENOSPC, "B:NDE01.ZEM: "},
      {"B:nde01.zem", false, false, 0, "BAD FILE NAME B:nde01.zem"},
      {"B:NDE01.ZEM", false, false, 0, ""},
  };
  for (const Case& c : cases) {
    TestMachine m;
    m.put_file("B:NDE01.ZEM", "OLD");
    m.faults().read_only = c.read_only;
    m.faults().disc_full = c.full;
    const Status saved = m.disc.replace(c.name, "NEW");
    // Only the last case has no reason to be refused; the badly formed name counts through its
    // expected message, as its error number is 0.
    const bool refused = c.read_only || c.full || c.code != 0 || *c.starts != '\0';
    EXPECT_EQ(saved.ok(), !refused) << c.name;
    EXPECT_EQ(saved.code(), c.code) << c.name;
    // Searching backwards from position 0 tests for a prefix. An empty prefix always matches, so
    // the successful case relies on the next check.
    EXPECT_EQ(saved.error().rfind(c.starts, 0), 0u) << saved.error();
    EXPECT_EQ(saved.error().empty(), !refused) << saved.error();
    EXPECT_EQ(m.file("B:NDE01.ZEM"), refused ? "OLD" : "NEW");
  }
}

TEST(RecordFile, ShortAndMissingRecordsReadAsNotLive) {
  TestMachine m;
  // This makes 37 bytes: one whole record of 29 and 8 bytes of a second. The fragment starts with
  // the same byte as the live record, yet must not count as live.
  m.put_file("B:IDE01.ZEM", std::string(29, '\x09') + "\x09partial");
  const RecordFile f(m.disc, "B:IDE01.ZEM", 29);
  EXPECT_EQ(f.record_count(), 1);
  EXPECT_EQ(f.status(1), kLive);
  EXPECT_EQ(f.status(2), 0);
  EXPECT_FALSE(f.read(2));
  // Records are numbered from 1, so 0 is refused like a record past the end.
  EXPECT_FALSE(f.read(0));
  const RecordFile missing(m.disc, "B:IDE02.ZEM", 29);
  EXPECT_EQ(missing.record_count(), 0);
  EXPECT_EQ(count_live(m.disc, "B:IDE01.ZEM", kIde, 265), 1);
}

}  // namespace
}  // namespace zembra
