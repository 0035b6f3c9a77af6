// Every key answered: the processor time each program spends on a key, from the key handed
// to it to its next wait for one (its screen model updated), on the full disc. A key that
// saves, hands over to the next program or prints counts all of that. The figure is the
// slowest key of a run (the median over the runs); its target is an absolute one, 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "rig.h"

namespace zembra::bench {
namespace {

constexpr int kAccount = 1;
constexpr int kKeyRuns = 30;

const std::string kNext(1, key::ctrl('N'));
const std::string kPrevious(1, key::ctrl('P'));
const std::string kListing(1, key::ctrl('L'));

std::vector<std::string> repeated(std::vector<std::string> keys, int times) {
  std::vector<std::string> all;
  for (int k = 0; k < times; ++k) all.insert(all.end(), keys.begin(), keys.end());
  return all;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct KeySession {
  ProgramName first;
  int screen;  // set up first; 0: none
  std::vector<std::string> keys;
  const char* name;
};

std::vector<KeySession> sessions() {
  return {
      {ProgramName::ZEMB02, 0, session_keys(),
       "menus, proofs 265 paged, typed over and saved, order summary paged"},
      {ProgramName::ZEMB03, 11,
       joined({repeated({kNext}, 30),
               repeated({kPrevious}, 30),
               {std::string(1, key::ctrl('E')), "2", "6", "5", "\r"},
               keys_of("ROLL 9\r"),
               {"\x1b"}}),
       "proofs 265: every page down and up, the last entry typed over, saved"},
      {ProgramName::ZEMB07, 26,
       joined({repeated({kNext}, 60), repeated({kPrevious}, 60), {kListing}}),
       "requirements 500 entries: every page down and up, the listing"},
      {ProgramName::ZEMB06, 36,
       joined({repeated({kNext}, 30), repeated({kPrevious}, 30), {kListing}}),
       "order summary: every page down and up, the listing"},
      {ProgramName::ZEMB05, 41,
       joined({repeated({kNext}, 20), repeated({kPrevious}, 20), {kListing}}),
       "invoices: every page down and up, the listing"},
      {ProgramName::ZEMB04, 20, joined({repeated(keys_of("SMITH\r"), 20), {"\x1b"}}),
       "form editor: 20 fields typed, saved"},
  };
}

void EveryKey(benchmark::State& state) {
  const KeySession session = sessions()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(session.name);
  Rig rig;
  rig.start.account_number = kAccount;
  rig.start.album_number = 1;
  rig.start.album_entry = 1;
  rig.put_all(full_disc(rig.start));
  if (session.screen != 0) set_up_screen(rig, session.screen);
  rig.start.screen_number = static_cast<std::int16_t>(session.screen);
  const ProgramTable programs = all_programs();
  std::vector<double> slowest;
  double all_keys = 0;
  std::size_t keys = 0;
  for (auto _ : state) {
    rig.keys.set(session.keys);
    rig.keys.time_keys(true);
    rig.restore();
    rig.run_programs(session.first, programs);
    const std::vector<double>& each = rig.keys.key_cpu_seconds();
    if (each.size() != session.keys.size()) {
      state.SkipWithError("the session ended before its keys did");
      break;
    }
    double sum = 0;
    for (double s : each) sum += s;
    slowest.push_back(*std::max_element(each.begin(), each.end()));
    all_keys += sum;
    keys += each.size();
    state.SetIterationTime(sum);
  }
  rig.keys.time_keys(false);
  if (slowest.empty()) return;
  std::sort(slowest.begin(), slowest.end());
  state.counters["us"] = slowest[slowest.size() / 2] * 1e6;
  state.counters["worst_us"] = slowest.back() * 1e6;
  state.counters["mean_us"] = keys > 0 ? all_keys / static_cast<double>(keys) * 1e6 : 0;
  state.counters["keys"] = static_cast<double>(session.keys.size());
}
BENCHMARK(EveryKey)->DenseRange(0, 5)->Iterations(kKeyRuns)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
