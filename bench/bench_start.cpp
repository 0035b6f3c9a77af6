// The start of every program on the full data disc: from its start guard to its first
// screen (the run ends at its first wait for a key), beside reading the files it reads
// (and writing, with fsync and rename, the files it replaces). And the trampoline.
#include <benchmark/benchmark.h>

#include "rig.h"

namespace zembra::bench {
namespace {

constexpr int kAccount = 1;

struct ProgramStart {
  ProgramName name;
  int screen;
  int queue_item;
};

// Each program on the screen it serves first on the account's road.
constexpr ProgramStart kStarts[] = {
    {ProgramName::ZEMB00, 0, 0},  {ProgramName::ZEMB01, 13, 0}, {ProgramName::ZEMB02, 0, 0},
    {ProgramName::ZEMB03, 11, 0}, {ProgramName::ZEMB04, 20, 0}, {ProgramName::ZEMB05, 41, 0},
    {ProgramName::ZEMB06, 36, 0}, {ProgramName::ZEMB07, 26, 0}, {ProgramName::ZEMB08, 28, 0},
    {ProgramName::ZEMB09, 30, 0},
};

void StartOfProgram(benchmark::State& state) {
  const ProgramStart& start = kStarts[state.range(0)];
  state.SetLabel(std::string(program_text(start.name)));
  Rig rig;
  rig.start.account_number = kAccount;
  rig.put_all(full_disc(rig.start));
  if (start.screen != 0) set_up_screen(rig, start.screen);
  rig.start.screen_number = static_cast<std::int16_t>(start.screen);
  rig.start.queue_item = static_cast<std::int16_t>(start.queue_item);
  const ProgramFn program = all_programs()[static_cast<std::size_t>(start.name)];
  const Touched touched = rig.trace([&] { rig.run(program); });
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(program); },
      [&] { floor_of(touched); });
  count_files(state, touched);
}
BENCHMARK(StartOfProgram)
    ->DenseRange(0, 9)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The road from the menu's choice of the proof directory to the editor's first screen:
// the trampoline runs ZEMB01 (screen 11), which hands over to ZEMB03.
void TrampolineSetUpToEditor(benchmark::State& state) {
  Rig rig;
  rig.start.account_number = kAccount;
  rig.start.screen_number = 11;
  rig.put_all(full_disc(rig.start));
  const ProgramTable programs = all_programs();
  const Touched touched = rig.trace([&] { rig.run_programs(ProgramName::ZEMB01, programs); });
  measure_prepared(
      state, [&] { rig.restore(); },
      [&] { return rig.timed_run_programs(ProgramName::ZEMB01, programs); },
      [&] { floor_of(touched); });
  count_files(state, touched);
}
BENCHMARK(TrampolineSetUpToEditor)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The hand-over itself: 1000 hand-overs between programs that do nothing else, beside
// the same 1000 calls made directly.
ProgramName bounce(HandOverBlock& block, Machine&) {
  ++block.queue_batch;
  return block.queue_batch < 1000 ? ProgramName::ZEMB01 : ProgramName::OperatingSystem;
}

void TrampolineHandOver(benchmark::State& state) {
  Rig rig;
  ProgramTable programs{};
  programs[1] = bounce;
  measure(
      state,
      [&] {
        HandOverBlock block = rig.start;
        zembra::run_programs(block, rig.machine, ProgramName::ZEMB01, programs);
        benchmark::DoNotOptimize(block);
      },
      [&] {
        HandOverBlock block = rig.start;
        ProgramFn fn = programs[1];
        benchmark::DoNotOptimize(fn);
        while (fn(block, rig.machine) != ProgramName::OperatingSystem) {
        }
        benchmark::DoNotOptimize(block);
      });
}
BENCHMARK(TrampolineHandOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
