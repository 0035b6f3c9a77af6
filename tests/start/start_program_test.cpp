/*
 * Starts a test machine with chosen settings and checks what is left in the hand-over block, the
 * master file and the drive folder, then runs small program tables through the trampoline. The
 * start tests put files on the disc first, call start_program and read the result back. The last
 * test uses a disc of its own, because a forked child has to write to it and be killed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "start/system.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

TEST(StartProgram, FillsTheHandOverBlockAndWritesTheDate) {
  TestMachine m;
  // A leftover value, so the zero checked below shows that the start clears this field.
  m.block.queue_item = 5;
  StartSettings s;
  s.machine_type = 2;
  s.data_drive = 3;
  s.function_number = 4;
  s.foreground = 14;
  s.background = 1;
  s.border = 2;
  s.date = "01/02/1987";
  const StartResult r = start_program(m.block, m.machine, s);
  EXPECT_TRUE(r.error.empty());
  EXPECT_EQ(m.block.machine_type, 2);
  EXPECT_EQ(m.block.data_drive, 3);
  EXPECT_EQ(m.block.function_number, 4);
  EXPECT_EQ(m.block.account_number, 0);
  EXPECT_EQ(m.block.queue_item, 0);
  EXPECT_EQ(m.block.queue_pending, 0);
  EXPECT_EQ(m.block.queue_batch, 0);
  EXPECT_EQ(m.block.foreground_colour, 14.0F);
  // Drive 3 is C and function number 4 ends the file name, hence C:MASINT4.ZEM. Byte 0 of the 81
  // is the live mark 9, and the date takes bytes 21 to 30.
  const std::string master = m.file("C:MASINT4.ZEM");
  ASSERT_EQ(master.size(), 81U);
  EXPECT_EQ(master[0], 9);
  EXPECT_EQ(master.substr(21, 10), "01/02/1987");
  EXPECT_EQ(master.substr(1, 20), std::string(20, ' '));
}

TEST(StartProgram, KeepsTheRestOfMasterRecordOneAndUsesTodayByDefault) {
  TestMachine m;
  std::string rec(81, 'x');
  rec[0] = 9;
  m.put_file("B:MASINT.ZEM", rec);
  start_program(m.block, m.machine, StartSettings{});
  const std::string master = m.file("B:MASINT.ZEM");
  EXPECT_EQ(master.substr(1, 20), std::string(20, 'x'));
  EXPECT_EQ(master.substr(21, 10), "12/22/2026");
  EXPECT_EQ(master.substr(31), std::string(50, 'x'));
}

TEST(StartProgram, RemovesTheNewFilesOfAWriteCutShort) {
  TestMachine m;
  m.put_file("B:FDE01.ZEM", "OLD");
  std::ofstream(m.dir.path() / "B" / "FDE01.ZEM.new") << "HALF";
  std::ofstream(m.dir.path() / "B" / "NOTES.TXT") << "KEEP";
  start_program(m.block, m.machine, StartSettings{});
  EXPECT_FALSE(std::filesystem::exists(m.dir.path() / "B" / "FDE01.ZEM.new"));
  EXPECT_TRUE(std::filesystem::exists(m.dir.path() / "B" / "NOTES.TXT"));
  EXPECT_EQ(m.file("B:FDE01.ZEM"), "OLD");
}

TEST(StartProgram, StudioIdentificationFirstOnANewDiscOrWhenAsked) {
  TestMachine m;
  StartResult r = start_program(m.block, m.machine, StartSettings{});
  EXPECT_EQ(r.first, ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 1);

  TestMachine n;
  std::string master(81 * 31, ' ');
  // Record 31 starts at 81 * 30 = 2430 in a file of 2511 bytes. The label records stay blank, so
  // this mark alone is enough to get ZEMB02.
  master[81 * 30] = 9;  // record 31 live
  n.put_file("B:MASINT.ZEM", master);
  r = start_program(n.block, n.machine, StartSettings{});
  EXPECT_EQ(r.first, ProgramName::ZEMB02);
  StartSettings studio;
  studio.studio = true;
  r = start_program(n.block, n.machine, studio);
  EXPECT_EQ(r.first, ProgramName::ZEMB01);
  EXPECT_EQ(n.block.screen_number, 1);
}

TEST(Trampoline, RunsProgramsUntilTheOperatingSystemAndReportsAMissingOne) {
  TestMachine m;
  ProgramTable table{};
  // The first run raises the screen number to 1 and asks for ZEMB05, whose slot is empty. After
  // the message the trampoline comes back here, the number becomes 2 and the run ends.
  table[static_cast<int>(ProgramName::ZEMB02)] = [](HandOverBlock& b, Machine&) {
    return ++b.screen_number == 1 ? ProgramName::ZEMB05 : ProgramName::OperatingSystem;
  };
  m.type("x");
  m.console.set_machine_type(1);
  run_programs(m.block, m.machine, ProgramName::ZEMB02, table);
  EXPECT_EQ(m.block.screen_number, 2);
  EXPECT_EQ(m.trimmed(24), "PROGRAM ZEMB05 IS NOT INSTALLED  -  PRESS ANY KEY");
}

TEST(Trampoline, AHandOverLeavesTheScreenAsItWas) {
  TestMachine m;
  ProgramTable table{};
  table[0] = [](HandOverBlock&, Machine& machine) {
    machine.console.move_to(3, 4);
    machine.console.write("KEPT");
    return ProgramName::ZEMB01;
  };
  table[1] = [](HandOverBlock&, Machine& machine) {
    // There is no move_to here: the mark lands in column 8, right after KEPT, only if the cursor
    // survives the hand-over along with the text.
    machine.console.write("!");
    return ProgramName::OperatingSystem;
  };
  run_programs(m.block, m.machine, ProgramName::ZEMB00, table);
  EXPECT_EQ(m.text(3, 4, 5), "KEPT!");
}

// The label is written by one safe write of the master file: a kill at any moment leaves
// either the old label or the new one, never a mix.
TEST(SafeWrites, AKillWhileTheLabelIsWrittenLeavesOldOrNew) {
  test::TempDir dir;
  Disc disc(dir.path());
  auto write_label = [&](char fill) {
    RecordFile f(disc, "B:MASINT.ZEM", kFormRecordLength);
    FormRecord line;
    line.set_chars(1, 50, std::string(50, fill));
    write_form_record(f, master::kLabelLine1, line);
    write_form_record(f, master::kLabelLine2, line);
    return f.close();
  };
  // Gives the file a whole label before the first kill, so a child stopped before its first save
  // still leaves a valid one.
  ASSERT_TRUE(write_label('A'));
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child must not return into the test runner, so it saves without end until the signal
      // comes.
      for (int i = 0;; ++i) static_cast<void>(write_label(i % 2 == 0 ? 'B' : 'A'));
    }
    // The wait grows from 1 ms in round 0 to 14.3 ms in round 19, so the kills fall at different
    // points of the writing.
    usleep(static_cast<useconds_t>(1000 + round * 700));
    kill(child, SIGKILL);
    // Once the child is reaped nothing else writes to the folder, so the reads below see a settled
    // file.
    waitpid(child, nullptr, 0);
    const RecordFile f(disc, "B:MASINT.ZEM", kFormRecordLength);
    const std::string l1 = read_form_record(f, master::kLabelLine1).chars(1, 50);
    const std::string l2 = read_form_record(f, master::kLabelLine2).chars(1, 50);
    EXPECT_TRUE(l1 == std::string(50, 'A') || l1 == std::string(50, 'B')) << l1;
    EXPECT_EQ(l1, l2);
  }
}

}  // namespace
}  // namespace zembra
