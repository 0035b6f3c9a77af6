// The report frame: a print job that does not go out is told to the operator; a report
// made a piece at a time is made only as far as the pages shown need.

#include <gtest/gtest.h>

#include "fixture.h"
#include "reports/report_frame.h"

namespace zembra::test {
namespace {

class RefusingPrinter : public Printer {
 public:
  void begin_job() override { ++jobs; }
  void write(std::string_view) override {}
  Status end_job() override { return Status::failure("PRINTER NOT READY - JOB KEPT IN SPOOL"); }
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

// Five sections of 25 lines, made a line a call.
reports::Report counted_report(int& calls) {
  return reports::Report([&calls](std::vector<reports::Section>& sections) {
    ++calls;
    if (sections.empty() || sections.back().lines.size() == 25) sections.emplace_back();
    sections.back().lines.push_back("LINE " + std::to_string(sections.back().lines.size()));
    return !(sections.size() == 5 && sections.back().lines.size() == 25);
  });
}

TEST(ReportFrame, PiecewiseReportIsMadeOnlyAsFarAsThePageNeeds) {
  int calls = 0;
  reports::Report report = counted_report(calls);
  report.make_page(0, 0);
  // The first page and one line more: enough to know a next page is there.
  EXPECT_EQ(calls, 11);
  ASSERT_EQ(report.sections().size(), 1u);
  report.make_page(0, 20);
  // The last page of the first section: made until the next section begins.
  ASSERT_EQ(report.sections().size(), 2u);
  EXPECT_EQ(report.sections()[0].lines.size(), 25u);
  EXPECT_EQ(report.sections()[1].lines.size(), 1u);
  report.make_all();
  EXPECT_EQ(calls, 125);
  ASSERT_EQ(report.sections().size(), 5u);
  EXPECT_EQ(report.sections()[4].lines.back(), "LINE 24");
  report.make_page(4, 20);  // a complete report makes no more
  EXPECT_EQ(calls, 125);
}

TEST(ReportFrame, LinesMadeOneAtATimeInOrder) {
  std::vector<std::size_t> made;
  reports::Report report = reports::one_line_at_a_time(3, [&made](std::size_t i) {
    made.push_back(i);
    return "L" + std::to_string(i);
  });
  report.make_all();
  EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 2}));
  ASSERT_EQ(report.sections().size(), 1u);
  EXPECT_EQ(report.sections()[0].lines, (std::vector<std::string>{"L0", "L1", "L2"}));
  reports::Report none = reports::one_line_at_a_time(0, [](std::size_t) { return "X"; });
  none.make_all();
  EXPECT_TRUE(none.sections().empty());
}

}  // namespace
}  // namespace zembra::test
