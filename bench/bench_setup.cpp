// The screen set-up of every screen 1 to 42 on the full data disc: header file, picture,
// legend, side panels; beside reading the files it reads and writing the header file.
#include <benchmark/benchmark.h>

#include "rig.h"
#include "setup/setup.h"

namespace zembra::bench {
namespace {

void SetUpScreen(benchmark::State& state) {
  Rig rig;
  rig.start.account_number = 1;
  rig.start.album_number = 1;
  rig.start.album_entry = 1;
  rig.start.screen_number = static_cast<std::int16_t>(state.range(0));
  rig.put_all(full_disc(rig.start));
  const Touched touched = rig.trace([&] { rig.run(zemb01::run); });
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(zemb01::run); },
      [&] { floor_of(touched); });
  count_files(state, touched);
}
// Screens 6, 9, 17, 24, 25, 34 and 35 are not used.
BENCHMARK(SetUpScreen)
    ->DenseRange(1, 5)
    ->Arg(7)
    ->Arg(8)
    ->DenseRange(10, 16)
    ->DenseRange(18, 23)
    ->DenseRange(26, 33)
    ->DenseRange(36, 42)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
