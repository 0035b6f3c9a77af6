#pragma once
// A machine for the benchmarks: the test machine's parts, but a key script that can be
// played again from its start, a data disc that can be put back as it was before each
// run, and a trace of the files a run opens and replaces (the floor's files).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/common.h"
#include "floors.h"
#include "measure.h"
#include "start/system.h"
#include "support/test_machine.h"

namespace zembra::bench {

using WallClock = std::chrono::steady_clock;

class ReplayKeys : public KeySource {
 public:
  std::string poll_key() override;
  void set(std::vector<std::string> keys) {
    keys_ = std::move(keys);
    rewind();
  }
  void rewind() {
    next_ = 0;
    ran_out_at_.reset();
    key_cpu_seconds_.clear();
    key_system_seconds_.clear();
  }
  std::size_t left() const { return keys_.size() - next_; }
  // When the program asked for a key the script does not have: it was waiting for the
  // operator from then on.
  std::optional<WallClock::time_point> ran_out_at() const { return ran_out_at_; }
  // The processor time the program spent on each key: from the key handed to it to its
  // next wait (its screen model updated by then). Off unless asked for: the clock read costs
  // as much as a typed key does.
  void time_keys(bool on) { time_keys_ = on; }
  const std::vector<double>& key_cpu_seconds() const { return key_cpu_seconds_; }
  // Of that, the time in the kernel (the syncs of a save are most of it).
  const std::vector<double>& key_system_seconds() const { return key_system_seconds_; }

 private:
  [[gnu::noinline]] void note_key_time();

  std::vector<std::string> keys_;
  std::size_t next_ = 0;
  std::optional<WallClock::time_point> ran_out_at_;
  bool time_keys_ = false;
  double handed_at_ = 0;  // this thread's processor seconds when the last key went out
  double handed_at_system_ = 0;
  std::vector<double> key_cpu_seconds_;
  std::vector<double> key_system_seconds_;
};

// The scripted session of an operator: the menus, the proof directory paged, entries typed
// over and saved, the order summary paged.
std::vector<std::string> session_keys();

// Keys: every character of text is one key.
std::vector<std::string> keys_of(std::string_view text);

// The files a run touched, by path: read (opened and not a temporary) and replaced.
struct Touched {
  std::vector<std::filesystem::path> read;
  std::vector<std::pair<std::filesystem::path, std::string>> written;  // final bytes
  std::size_t print_bytes = 0;  // what the run sent to the printer
  int opens = 0;                // opens of data files (a file read twice counts twice)
};

class Rig {
 public:
  Rig();

  // Data files by system name; remembered as the disc's starting state.
  void put(const std::string& name, const std::string& bytes);
  void put_all(const std::map<std::string, std::string>& files);
  // Put back the starting state of every data file, remove files a run created, and
  // clear the screen and the printer (untimed, before each run).
  void restore();

  // Run one program (or the trampoline from `first` when programs is given) from the
  // starting block with the key script from its start. Ends at the hand-over or when
  // the keys run out.
  std::optional<ProgramName> run(ProgramFn program);
  std::optional<ProgramName> run_programs(ProgramName first, const ProgramTable& programs);
  // The same runs, for timing: the moment the run's work was done, its hand-over or its
  // first wait for a key the script does not have (the rig's stopping of the program
  // after that is not the program's work).
  WallClock::time_point timed_run(ProgramFn program);
  WallClock::time_point timed_run_programs(ProgramName first, const ProgramTable& programs);

  // Run once, untimed, and tell which files the run read and replaced.
  Touched trace(const std::function<void()>& subject);

  test::TempDir dir;
  Screen screen;
  ReplayKeys keys;
  Disc disc;
  test::CapturePrinter printer;
  test::FakeClock clock;
  Console console;
  Machine machine;
  HandOverBlock start;  // the block each run starts from
  HandOverBlock block;  // the block of the last run

 private:
  std::map<std::filesystem::path, std::string> starting_;
};

// Which program serves which screen's start: run ZEMB01 once to leave its header file.
void set_up_screen(Rig& rig, int screen);

// The whole data disc at its largest: a full studio and account `account` on drive B:.
std::map<std::string, std::string> full_disc(const HandOverBlock& block);

// Runs of each measured figure: fixed, because each run also puts the disc back first
// (untimed), and a figure of a few microseconds would otherwise ask for millions.
inline constexpr int kRuns = 300;

// The files a traced run read, and how many times it opened them, as counters.
void count_files(benchmark::State& state, const Touched& touched);

// The floor of a traced run: read its files, write what it replaced.
void floor_of(const Touched& touched);

}  // namespace zembra::bench
