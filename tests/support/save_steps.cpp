/*
 * Runs a save once whole, to learn its files before and after and the disc steps it takes, then
 * twice for each step: with a power cut there, and with that step failing. After each run a fresh
 * Disc clears the leftovers, and the files must all match one side.
 */
#include "support/save_steps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace zembra::test {

namespace {

std::vector<std::string> on_disc(const TestMachine& m, const std::vector<std::string>& files) {
  std::vector<std::string> out;
  for (const std::string& name : files) {
    std::ifstream in(*m.disc.path_of(name), std::ios::binary);
    // A missing file must differ from an empty one.
    out.push_back(in ? std::string(std::istreambuf_iterator<char>(in), {}) : "<no file>");
  }
  return out;
}

}  // namespace

void expect_one_side_at_every_step(const SaveSteps& save) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  int first = 0;
  int last = 0;
  {
    TestMachine m;
    save.prepare(m);
    before = on_disc(m, save.files);
    // The steps of prepare are counted too, so the save's own are first + 1 to last.
    first = m.fs.steps();
    m.run(save.program);
    last = m.fs.steps();
    after = on_disc(m, save.files);
  }
  for (std::size_t i = 0; i < save.files.size(); ++i) {
    ASSERT_NE(before[i], after[i]) << save.files[i] << " is written by the save";
  }
  bool some_before = false;
  bool some_after = false;
  for (int step = first + 1; step <= last; ++step) {
    for (const bool power_cut : {true, false}) {
      TestMachine m;
      save.prepare(m);
      ASSERT_EQ(m.fs.steps(), first);
      if (power_cut) {
        m.fs.power_cut_at(m.dir.path(), step);
      } else {
        m.faults().fail_at_step = step;
      }
      m.run(save.program);
      Disc restarted(m.dir.path());
      // The first two characters are the drive: "B:" of "B:NDE05.ZEM".
      restarted.remove_leftovers(save.files.front().substr(0, 2));
      const std::vector<std::string> now = on_disc(m, save.files);
      EXPECT_TRUE(now == before || now == after)
          << (power_cut ? "power cut" : "failure") << " at step " << step - first << " of "
          << last - first;
      some_before = some_before || now == before;
      some_after = some_after || now == after;
    }
  }
  // A save that never took effect would pass the loop, so both sides must turn up.
  EXPECT_TRUE(some_before);
  EXPECT_TRUE(some_after);
}

}  // namespace zembra::test
