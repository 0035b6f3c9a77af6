// The data disc itself: saving and loading the largest lists.
#include <benchmark/benchmark.h>

#include "common/common.h"
#include "floors.h"
#include "measure.h"
#include "support/test_machine.h"

namespace zembra::bench {
namespace {

std::string proof_directory(int proofs) {
  std::vector<Record> records;
  for (int k = 1; k <= proofs; ++k) {
    records.push_back(test::record(kIde, {{"", 0}, {std::to_string(k), 0}, {"", 0}, {"H", 0}}));
  }
  return test::list_bytes(kIde, records);
}

void SaveProofDirectory(benchmark::State& state) {
  test::TestMachine m;
  const std::string bytes = proof_directory(265);
  m.put_file("B:IDE01.ZEM", bytes);
  const auto path = *m.disc.path_of("B:IDE01.ZEM");
  measure(
      state,
      [&] {
        RecordFile f(m.disc, "B:IDE01.ZEM", kIde.record_length);
        const auto list = read_list(f, kIde, 1, kMaxProofs);
        write_list(f, kIde, 1, list);
        f.close();
      },
      [&] {
        read_files({path});
        write_files({{path, bytes}});
      });
}
BENCHMARK(SaveProofDirectory)->UseManualTime()->Unit(benchmark::kMicrosecond);

void LoadProofDirectory(benchmark::State& state) {
  test::TestMachine m;
  m.put_file("B:IDE01.ZEM", proof_directory(265));
  const auto path = *m.disc.path_of("B:IDE01.ZEM");
  measure(
      state,
      [&] { benchmark::DoNotOptimize(read_list(m.disc, "B:IDE01.ZEM", kIde, 1, kMaxProofs)); },
      [&] { benchmark::DoNotOptimize(read_files({path})); });
}
BENCHMARK(LoadProofDirectory)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
