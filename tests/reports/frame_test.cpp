// The report frame: a print job that does not go out is told to the operator.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zembra::test {
namespace {

class RefusingPrinter : public Printer {
 public:
  void begin_job() override { ++jobs; }
  void write(std::string_view) override {}
  std::string end_job() override { return "PRINTER NOT READY - JOB KEPT IN SPOOL"; }
  int jobs = 0;
};

TEST(ReportFrame, PrintProblemIsToldInAQueueRunAndOnTheScreen) {
  for (const bool queued : {true, false}) {
    TestMachine m;
    studio(m, 32);
    RefusingPrinter printer;
    Machine machine(m.console, m.disc, printer, m.clock);
    m.console.set_machine_type(1);
    m.block.queue_item = static_cast<std::int16_t>(queued ? 11 : 0);
    if (!queued) m.ctrl('L');
    m.key("x");  // the key that acknowledges the problem
    if (!queued) m.esc();
    EXPECT_EQ(zemb09::run(m.block, machine), ProgramName::ZEMB02);
    EXPECT_EQ(printer.jobs, 1);
    EXPECT_EQ(m.keys.left(), 0u);
    if (queued) {
      EXPECT_EQ(m.block.queue_item, 11);
      EXPECT_EQ(m.trimmed(19), "");
    } else {
      EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
    }
  }
}

}  // namespace
}  // namespace zembra::test
