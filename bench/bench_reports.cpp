// The reports on the full account: the photograph requirements (gathering, sorting and
// grouping 500 entries, and printing the listing, as a queue run of screen 26), the
// separate photograph order summary with 250 purchases, and the invoices of a full
// account (screens 41 and 42 as queue runs).
#include <benchmark/benchmark.h>

#include "rig.h"

namespace zembra::bench {
namespace {

constexpr int kAccount = 1;

// 250 individual purchases: the most the order summary reads.
std::string purchases(int count) {
  std::vector<Record> fde;
  for (int k = 1; k <= count; ++k) {
    fde.push_back(test::record(kFde, {{"", static_cast<std::int16_t>(1 + k % kMaxPurchasers)},
                                      {"", static_cast<std::int16_t>(1 + k % kMaxSizes)},
                                      {k % 2 ? "F" : "D", 0},
                                      {std::to_string(1 + k % 9), 0},
                                      {std::to_string(1 + (k * 97) % kMaxProofs), 0}}));
  }
  return test::list_bytes(kFde, fde);
}

struct ReportCase {
  ProgramName program;
  int screen;
  bool queued;
  int fde;  // individual purchases; 0: the full disc's 150
  const char* name;
};

constexpr ReportCase kReports[] = {
    {ProgramName::ZEMB07, 26, true, 0, "requirements 500 entries, listing"},
    {ProgramName::ZEMB07, 26, false, 0, "requirements 500 entries, first screen"},
    {ProgramName::ZEMB06, 36, false, 250, "order summary 250, first screen"},
    {ProgramName::ZEMB06, 36, true, 250, "order summary 250, listing"},
    {ProgramName::ZEMB05, 41, true, 0, "sales invoices, full account"},
    {ProgramName::ZEMB05, 42, true, 0, "total account invoice, full account"},
};

void Report(benchmark::State& state) {
  const ReportCase& report = kReports[state.range(0)];
  state.SetLabel(report.name);
  Rig rig;
  rig.start.account_number = kAccount;
  rig.put_all(full_disc(rig.start));
  if (report.fde != 0) rig.put(list_file_name(rig.start, kFde), purchases(report.fde));
  if (!report.queued) set_up_screen(rig, report.screen);
  rig.start.screen_number = static_cast<std::int16_t>(report.screen);
  rig.start.queue_item = report.queued ? 2 : 0;  // item 1 is no queue run
  rig.keys.set({});
  const ProgramFn program = all_programs()[static_cast<std::size_t>(report.program)];
  const Touched touched = rig.trace([&] { rig.run(program); });
  if (report.queued && touched.print_bytes == 0) state.SkipWithError("nothing printed");
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(program); },
      [&] { floor_of(touched); });
  count_files(state, touched);
  state.counters["print_bytes"] = static_cast<double>(touched.print_bytes);
}
BENCHMARK(Report)->DenseRange(0, 5)->Iterations(kRuns)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
