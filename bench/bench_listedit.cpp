// The column editor on every list at its maximum: loading (start to first screen),
// saving (a run that changes the list and ends with ESC), leaving it unchanged, and one key
// typed into a field.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "listedit/listedit.h"
#include "rig.h"

namespace zembra::bench {
namespace {

struct ListCase {
  int screen;
  const char* name;
  // Keys that change the list before ESC: an unchanged list is not saved. The package table's
  // products are all ordered, so its first code is typed again instead of deleted.
  std::vector<std::string> change = {std::string(1, key::ctrl('D')), "1", "\r"};
};

// Proof directory 265, individual photographs 150, album pages 50, package table 80,
// package purchases 80, credits and payments 50, gift folio purchases 75.
const ListCase kLists[] = {
    {11, "proofs 265"},
    {13, "photographs 150"},
    {14, "album pages 50"},
    {2, "package table 80", {std::string(1, key::ctrl('E')), "1", "\r", "Z", "\r"}},
    {12, "packages 80"},
    {16, "payments 50"},
    {15, "folios 75"},
};

std::vector<std::string> then_esc(std::vector<std::string> keys) {
  keys.emplace_back("\x1b");
  return keys;
}

void open_list(Rig& rig, const ListCase& list) {
  rig.start.account_number = 1;
  rig.start.album_number = 1;
  rig.start.album_entry = 1;
  rig.put_all(full_disc(rig.start));
  set_up_screen(rig, list.screen);
}

void LoadList(benchmark::State& state) {
  const ListCase& list = kLists[state.range(0)];
  state.SetLabel(list.name);
  Rig rig;
  open_list(rig, list);
  rig.keys.set({});
  const Touched touched = rig.trace([&] { rig.run(zemb03::run); });
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(zemb03::run); },
      [&] { floor_of(touched); });
  count_files(state, touched);
}
BENCHMARK(LoadList)->DenseRange(0, 6)->Iterations(kRuns)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

// A save of the list (its change, then ESC) beside the floor of the files it read and
// replaced; more_of(touched) gives what else the floor does after that.
template <class MoreOf>
void measure_save(benchmark::State& state, std::size_t least_written, const char* too_few,
                  MoreOf&& more_of) {
  const ListCase& list = kLists[state.range(0)];
  state.SetLabel(list.name);
  Rig rig;
  open_list(rig, list);
  rig.keys.set(then_esc(list.change));
  const Touched touched = rig.trace([&] { rig.run(zemb03::run); });
  if (touched.written.size() < least_written) {
    state.SkipWithError(too_few);
    return;
  }
  auto more = more_of(touched);
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(zemb03::run); },
      [&] {
        floor_of(touched);
        more();
      });
  count_files(state, touched);
}

void SaveList(benchmark::State& state) {
  measure_save(state, 1, "the run wrote nothing", [](const Touched&) { return [] {}; });
}
BENCHMARK(SaveList)->DenseRange(0, 6)->Iterations(kRuns)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

// The same save beside a floor that also syncs the folder once: the safe write of the data
// disc syncs the folder after its renames, one disc flush more than the floor above.
void SaveListWithFolderSync(benchmark::State& state) {
  measure_save(state, 1, "the run wrote nothing", [](const Touched& touched) {
    return [folders = std::vector<std::filesystem::path>{
                touched.written.front().first.parent_path()}] { sync_folders(folders); };
  });
}
BENCHMARK(SaveListWithFolderSync)
    ->DenseRange(0, 6)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A save of two files (a list and its purchasers) beside the floor of the same safe write of
// several files as one: each new file synced, a small commit record written and synced, the
// folder synced before the renames.
void SaveListWithCommitFloor(benchmark::State& state) {
  measure_save(state, 2, "a save of one file writes no commit record", [](const Touched& touched) {
    const std::filesystem::path folder = touched.written.front().first.parent_path();
    return [folder, folders = std::vector<std::filesystem::path>{folder},
            record = std::vector<std::pair<std::filesystem::path, std::string>>{
                {folder / "COMMIT", std::string(40 * touched.written.size(), 'C')}}] {
      write_files(record);
      sync_folders(folders);
      std::filesystem::remove(folder / "COMMIT.copy");
    };
  });
}
// The lists saved with their purchasers (the proof directory and the package table are one
// file each).
BENCHMARK(SaveListWithCommitFloor)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// ESC on a list that was not changed: no file is written; beside it, the floor of the files
// the run reads.
void LeaveUnchangedList(benchmark::State& state) {
  const ListCase& list = kLists[state.range(0)];
  state.SetLabel(list.name);
  Rig rig;
  open_list(rig, list);
  rig.keys.set({"\x1b"});
  const Touched touched = rig.trace([&] { rig.run(zemb03::run); });
  if (!touched.written.empty()) state.SkipWithError("the unchanged list was written");
  measure_prepared(
      state, [&] { rig.restore(); }, [&] { return rig.timed_run(zemb03::run); },
      [&] { floor_of(touched); });
  count_files(state, touched);
}
BENCHMARK(LeaveUnchangedList)
    ->DenseRange(0, 6)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One key typed into the first field of entry 1: a run of CTRL-E, 1, CR and then 2000
// pairs of a character and a backspace, less the same run without the 4000 keys, per key;
// beside it, the floor: the same run without typing.
void KeyInField(benchmark::State& state) {
  const ListCase& list = kLists[state.range(0)];
  state.SetLabel(list.name);
  constexpr int kKeys = 4000;
  Rig rig;
  open_list(rig, list);
  const std::vector<std::string> edit = {std::string(1, key::ctrl('E')), "1", "\r"};
  std::vector<std::string> typing = edit;
  for (int k = 0; k < kKeys / 2; ++k) {
    typing.emplace_back("A");
    typing.emplace_back("\b");
  }
  if (std::getenv("ZEMBRA_BENCH_SHOW") != nullptr) {
    rig.keys.set(typing);
    rig.trace([&] { rig.run(zemb03::run); });
  }
  using clock = WallClock;
  double with_keys = 0;
  double without = 0;
  for (auto _ : state) {
    rig.keys.set(typing);
    rig.restore();
    const auto t0 = clock::now();
    const auto t1 = rig.timed_run(zemb03::run);
    rig.keys.set(edit);
    rig.restore();
    const auto t2 = clock::now();
    const auto t3 = rig.timed_run(zemb03::run);
    const double typed = std::chrono::duration<double>(t1 - t0).count();
    const double plain = std::chrono::duration<double>(t3 - t2).count();
    with_keys += typed;
    without += plain;
    state.SetIterationTime(typed);
  }
  const double n = static_cast<double>(state.iterations());
  const double per_key = std::max(with_keys - without, 0.0) / n / kKeys;
  state.counters["us"] = per_key * 1e6;
  state.counters["floor_us"] = without / n * 1e6;
  state.counters["ratio"] = without > 0 ? per_key / (without / n) : 0;
}
BENCHMARK(KeyInField)
    ->DenseRange(0, 6)
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
