#pragma once
// Every figure beside its floor, measured in the same run: the subject and the floor run
// one after the other in each iteration, so a noisy machine slows both alike; which of the
// two goes first alternates, so neither always meets the caches the preparing left cold.

#include <benchmark/benchmark.h>

#include <chrono>
#include <type_traits>

namespace zembra::bench {

// The alternation and the counters of every figure: subject() and floor() each give the
// seconds they took (a figure that times itself in its own way, as over a terminal).
template <class Prepare, class Subject, class Floor>
void measure_seconds(benchmark::State& state, Prepare&& prepare, Subject&& subject, Floor&& floor) {
  double subject_seconds = 0;
  double floor_seconds = 0;
  bool subject_first = true;
  for (auto _ : state) {
    prepare();
    double s = 0;
    if (subject_first) {
      s = subject();
      floor_seconds += floor();
    } else {
      floor_seconds += floor();
      s = subject();
    }
    subject_first = !subject_first;
    subject_seconds += s;
    state.SetIterationTime(s);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["us"] = subject_seconds / n * 1e6;
  state.counters["floor_us"] = floor_seconds / n * 1e6;
  state.counters["ratio"] = floor_seconds > 0 ? subject_seconds / floor_seconds : 0;
}

// Time subject against floor, each iteration starting from prepare() (untimed). A subject
// may return the moment its work was done (a program's first wait for a key), so that what
// the rig does to stop it afterwards is not counted.
template <class Prepare, class Subject, class Floor>
void measure_prepared(benchmark::State& state, Prepare&& prepare, Subject&& subject,
                      Floor&& floor) {
  using clock = std::chrono::steady_clock;
  auto time_subject = [&] {
    const auto t0 = clock::now();
    if constexpr (std::is_void_v<decltype(subject())>) {
      subject();
      return std::chrono::duration<double>(clock::now() - t0).count();
    } else {
      return std::chrono::duration<double>(subject() - t0).count();
    }
  };
  auto time_floor = [&] {
    const auto t0 = clock::now();
    floor();
    return std::chrono::duration<double>(clock::now() - t0).count();
  };
  measure_seconds(state, prepare, time_subject, time_floor);
}

template <class Subject, class Floor>
void measure(benchmark::State& state, Subject&& subject, Floor&& floor) {
  measure_prepared(
      state, [] {}, subject, floor);
}

}  // namespace zembra::bench
