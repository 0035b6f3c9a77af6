// Every key answered: the processor time each program spends on a key, from the key handed
// to it to its next wait for one (its screen model updated), on the full disc. A key that
// saves, hands over to the next program or prints counts all of that. The figure is the
// slowest key of the session (each key's median over the runs); its target is an absolute
// one, 1 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <numeric>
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

// A key as the legend names it.
std::string key_name(const std::string& k) {
  if (k == "\x1b") return "ESC";
  if (k == "\r") return "CR";
  if (k.size() == 1 && k[0] > 0 && k[0] < 27) return std::string("CTRL-") + char('@' + k[0]);
  return k;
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
  std::vector<std::vector<double>> runs;    // each run's processor seconds, key by key
  std::vector<std::vector<double>> kernel;  // of which in the kernel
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
    runs.push_back(each);
    kernel.push_back(rig.keys.key_system_seconds());
    state.SetIterationTime(std::accumulate(each.begin(), each.end(), 0.0));
  }
  rig.keys.time_keys(false);
  if (runs.empty()) return;
  // Each key's median over the runs; the figure is the slowest of them.
  std::size_t slowest = 0;
  double slowest_median = 0;
  double slowest_kernel = 0;
  double worst = 0;
  double all = 0;
  for (std::size_t k = 0; k < session.keys.size(); ++k) {
    std::vector<double> times;
    for (const auto& run : runs) times.push_back(run[k]);
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    if (median > slowest_median) {
      slowest_median = median;
      slowest = k;
      std::vector<double> in_kernel;
      for (const auto& run : kernel) in_kernel.push_back(run[k]);
      std::sort(in_kernel.begin(), in_kernel.end());
      slowest_kernel = in_kernel[in_kernel.size() / 2];
    }
    worst = std::max(worst, times.back());
    all = std::accumulate(times.begin(), times.end(), all);
  }
  state.SetLabel(std::string(session.name) + "; slowest: key " + std::to_string(slowest + 1) +
                 " (" + key_name(session.keys[slowest]) + ")");
  state.counters["us"] = slowest_median * 1e6;
  state.counters["kernel_us"] = slowest_kernel * 1e6;
  state.counters["worst_us"] = worst * 1e6;
  state.counters["mean_us"] = all / static_cast<double>(runs.size() * session.keys.size()) * 1e6;
  state.counters["keys"] = static_cast<double>(session.keys.size());
}
BENCHMARK(EveryKey)->DenseRange(0, 5)->Iterations(kKeyRuns)->UseManualTime()->Unit(
    benchmark::kMicrosecond);

}  // namespace
}  // namespace zembra::bench
