#include <gtest/gtest.h>

#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::FaultPlan;
using test::TestMachine;

FaultPlan plan(int write, int fsync, int rename, bool full) {
  FaultPlan p;
  p.fail_write = write;
  p.fail_fsync = fsync;
  p.fail_rename = rename;
  p.disc_full = full;
  return p;
}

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
  EXPECT_FALSE(f.close());
  EXPECT_FALSE(f.error().empty());
  EXPECT_EQ(m.file("B:NDE01.ZEM"), "OLD BYTES");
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
  m.faults().fail_write = 2;
  std::string error;
  EXPECT_FALSE(close_together({&names, &list}, error));
  EXPECT_NE(error.find("FDE01.ZEM"), std::string::npos);
  EXPECT_EQ(m.file("B:NDE01.ZEM"), "OLD NAMES");
  EXPECT_EQ(m.file("B:FDE01.ZEM"), "OLD LIST");
  EXPECT_TRUE(close_together({&names, &list}, error));
  EXPECT_EQ(m.file("B:NDE01.ZEM").substr(0, 9), "NEW NAMES");
  EXPECT_EQ(m.file("B:FDE01.ZEM").substr(0, 8), "NEW LIST");
}

TEST(RecordFile, ShortAndMissingRecordsReadAsNotLive) {
  TestMachine m;
  m.put_file("B:IDE01.ZEM", std::string(29, '\x09') + "\x09partial");
  const RecordFile f(m.disc, "B:IDE01.ZEM", 29);
  EXPECT_EQ(f.record_count(), 1);
  EXPECT_EQ(f.status(1), kLive);
  EXPECT_EQ(f.status(2), 0);
  EXPECT_FALSE(f.read(2));
  EXPECT_FALSE(f.read(0));
  const RecordFile missing(m.disc, "B:IDE02.ZEM", 29);
  EXPECT_EQ(missing.record_count(), 0);
  EXPECT_EQ(count_live(m.disc, "B:IDE01.ZEM", kIde, 265), 1);
}

}  // namespace
}  // namespace zembra
