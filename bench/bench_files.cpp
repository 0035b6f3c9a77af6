// The data disc itself: saving and loading the largest lists, as the programs do it: the
// live run read in one block and viewed in place, written back from those views.
#include <benchmark/benchmark.h>

#include "common/common.h"
#include "common/record_view.h"
#include "floors.h"
#include "measure.h"
#include "support/test_machine.h"

namespace zembra::bench {
namespace {

// Builds the file image in memory, one kIde record per proof with its number as text in the second
// field and H in the fourth; 265 gives records numbered "1" to "265".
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
  // Resolved once, outside both lambdas, so the floor does not pay for the name lookup.
  const auto path = *m.disc.path_of("B:IDE01.ZEM");
  measure(
      state,
      [&] {
        RecordFile f(m.disc, "B:IDE01.ZEM", kIde.record_length);
        const RecordList list(f, kIde, 1, kMaxProofs);
        std::vector<std::string_view> records;
        records.reserve(list.size());
        // These are views, not copies, so the list and its file must stay alive until write_list
        // has run.
        for (const RecordView record : list) records.push_back(record.bytes());
        write_list(f, kIde, 1, records);
        // Closing stays inside the timed lambda, so its cost counts towards the save.
        static_cast<void>(f.close());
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
      [&] {
        const RecordFile f(m.disc, "B:IDE01.ZEM", kIde.record_length);
        // Nothing reads the list, so DoNotOptimize keeps the compiler from dropping the work of
        // building it.
        benchmark::DoNotOptimize(RecordList(f, kIde, 1, kMaxProofs));
      },
      [&] { benchmark::DoNotOptimize(read_files({path})); });
}
BENCHMARK(LoadProofDirectory)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
