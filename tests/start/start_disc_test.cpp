// The start program on a data disc that takes no writes, or whose master file cannot be
// read: the session starts, the date is not forced in, and the menu says why.

#include <gtest/gtest.h>

#include "menu/menu.h"
#include "start/system.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

std::string identified_master() {
  std::string master(81 * 31, ' ');
  master[81 * 2] = 9;  // record 3 live: the disc has its label
  master[81 * 3] = 9;
  master[81 * 30] = 9;  // record 31 live: the studio has named itself
  return master;
}

struct StuckDisc {
  const char* what;
  bool read_only;
  bool full;
  const char* line;
  const char* reason;
};

class StartOnAStuckDisc : public ::testing::TestWithParam<StuckDisc> {};

TEST_P(StartOnAStuckDisc, StartsAndTheMenuSaysWhy) {
  const StuckDisc c = GetParam();
  TestMachine m;
  m.put_file("B:MASINT.ZEM", identified_master());
  m.faults().read_only = c.read_only;
  m.faults().disc_full = c.full;
  const StartResult r = start_program(m.block, m.machine, StartSettings{});
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(r.first, ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:MASINT.ZEM"), identified_master());
  EXPECT_EQ(m.run(zemb02::run), std::nullopt);  // the menu waits for its first key
  EXPECT_EQ(m.trimmed(24), c.line);
  EXPECT_EQ(m.text(3, 19, 33), "M E R I D A N E      Version 1.23");
  const Status saved = m.disc.replace("B:NDE01.ZEM", "X");
  EXPECT_FALSE(saved.ok());
  EXPECT_NE(saved.error().find(c.reason), std::string::npos) << saved.error();
}

INSTANTIATE_TEST_SUITE_P(
    Discs, StartOnAStuckDisc,
    ::testing::Values(StuckDisc{"ReadOnly", true, false,
                                "DATA DISC IS READ-ONLY  -  NOTHING CAN BE SAVED",
                                "Read-only file system"},
                      StuckDisc{"Full", false, true, "DATA DISC IS FULL  -  NOTHING CAN BE SAVED",
                                "No space left on device"}),
    [](const auto& param_info) { return std::string(param_info.param.what); });

// The date does not replace a master file that could not be read.
TEST(StartProgram, LeavesAnUnreadableMasterFileAlone) {
  TestMachine m;
  m.put_file("B:MASINT.ZEM", identified_master());
  m.faults().only = "MASINT.ZEM";
  m.faults().fail_read = 1;
  start_program(m.block, m.machine, StartSettings{});
  EXPECT_EQ(m.file("B:MASINT.ZEM"), identified_master());
  EXPECT_EQ(m.disc.take_notice(), "FILE CANNOT BE READ  B:MASINT.ZEM: Input/output error");
  EXPECT_EQ(m.disc.take_notice(), "");
}

// A save cut short between its renames is finished by the start.
TEST(StartProgram, FinishesASaveOfFilesSavedTogether) {
  TestMachine m;
  m.put_file("B:FDE01.ZEM", "OLD LIST");
  m.put_file("B:NDE01.ZEM", "OLD NAMES");
  m.faults().fail_rename = 2;
  EXPECT_FALSE(m.disc.replace_all({{"B:FDE01.ZEM", "NEW LIST"}, {"B:NDE01.ZEM", "NEW NAMES"}}));
  TestMachine restarted;
  std::filesystem::remove_all(restarted.dir.path());
  std::filesystem::copy(m.dir.path(), restarted.dir.path(),
                        std::filesystem::copy_options::recursive);
  start_program(restarted.block, restarted.machine, StartSettings{});
  EXPECT_EQ(restarted.file("B:FDE01.ZEM"), "NEW LIST");
  EXPECT_EQ(restarted.file("B:NDE01.ZEM"), "NEW NAMES");
  EXPECT_FALSE(std::filesystem::exists(restarted.dir.path() / "B" / "COMMIT"));
}

}  // namespace
}  // namespace zembra
