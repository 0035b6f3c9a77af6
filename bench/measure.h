#pragma once
// Every figure beside its floor, measured in the same run: the subject and the floor run
// one after the other in each iteration, so a noisy machine slows both alike.

#include <benchmark/benchmark.h>

#include <chrono>
#include <type_traits>

namespace zembra::bench {

// Time subject against floor, each iteration starting from prepare() (untimed). A subject
// may return the moment its work was done (a program's first wait for a key), so that what
// the rig does to stop it afterwards is not counted.
template <class Prepare, class Subject, class Floor>
void measure_prepared(benchmark::State& state, Prepare&& prepare, Subject&& subject,
                      Floor&& floor) {
  using clock = std::chrono::steady_clock;
  double subject_seconds = 0;
  double floor_seconds = 0;
  for (auto _ : state) {
    prepare();
    const auto t0 = clock::now();
    clock::time_point t1;
    if constexpr (std::is_void_v<decltype(subject())>) {
      subject();
      t1 = clock::now();
    } else {
      t1 = subject();
    }
    const auto t_floor = clock::now();
    floor();
    const auto t2 = clock::now();
    const double s = std::chrono::duration<double>(t1 - t0).count();
    subject_seconds += s;
    floor_seconds += std::chrono::duration<double>(t2 - t_floor).count();
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us"] = subject_seconds / n * 1e6;
  state.counters["floor_us"] = floor_seconds / n * 1e6;
  state.counters["ratio"] = floor_seconds > 0 ? subject_seconds / floor_seconds : 0;
}

template <class Subject, class Floor>
void measure(benchmark::State& state, Subject&& subject, Floor&& floor) {
  measure_prepared(
      state, [] {}, subject, floor);
}

}  // namespace zembra::bench
