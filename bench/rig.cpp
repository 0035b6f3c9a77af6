/*
 * Runs programs against a temporary disc with a key script that can be replayed, and puts
 * everything back between runs. Files given to put become the starting state; restore returns the
 * disc, screen, printer, keys and block to it. A run ends at its hand-over, or when poll_key
 * throws ScriptEnded because the script is used up. trace makes one such run under inotify, and
 * floor_of repeats the file work it found. Starting files must therefore be put before a trace or
 * a restore.
 */
#include "rig.h"

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>

#include "setup/setup.h"

namespace zembra::bench {

namespace {

// A file that cannot be opened gives a size of -1 and so an empty string, the same result as an
// empty file.
std::string read_path(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size <= 0) return bytes;
  bytes.resize(static_cast<std::size_t>(size));
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

}  // namespace

namespace {

// Counts the calling thread alone, and only while it runs: time spent blocked does not enter.
double thread_cpu_seconds() {
  timespec t{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The kernel's share of the same thread's time, so it can be set against the figure above.
double thread_system_seconds() {
  rusage usage{};
  ::getrusage(RUSAGE_THREAD, &usage);
  return static_cast<double>(usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_stime.tv_usec) * 1e-6;
}

}  // namespace

// Called before the next key goes out, so the time since the last hand-out belongs to the previous
// key. The first call has no previous key and only sets the start. A script of three keys gets its
// third figure from the fourth poll, the one that ends the run.
void ReplayKeys::note_key_time() {
  const double now = thread_cpu_seconds();
  const double system = thread_system_seconds();
  if (next_ > 0) {
    key_cpu_seconds_.push_back(now - handed_at_);
    key_system_seconds_.push_back(system - handed_at_system_);
  }
  handed_at_ = now;
  handed_at_system_ = system;
}

std::string ReplayKeys::poll_key() {
  // Out of the way of the key figures, which replay keys untimed.
  if (time_keys_) [[unlikely]]
    note_key_time();
  if (next_ >= keys_.size()) {
    // The moment is taken before the throw, so that unwinding the program is not counted in
    // timed_run.
    ran_out_at_ = WallClock::now();
    throw test::ScriptEnded();
  }
  return keys_[next_++];
}

// Each string in the result is one key press, so typed text is split into characters. The keys
// depend on the order of the menus: a program that asks for one key more or less shifts all that
// follow.
std::vector<std::string> session_keys() {
  const std::string cr = "\r";
  const std::string bs = "\b";
  std::vector<std::string> k;
  auto add = [&](std::initializer_list<std::string> keys) { k.insert(k.end(), keys); };
  auto type = [&](std::string_view text) {
    for (char c : text) k.emplace_back(1, c);
  };
  // The account data entry selection menu: down to the proof directory and back a step.
  add({cr, cr, cr, cr, bs, cr, "X"});
  // The column editor: paging, then entries typed over.
  add({std::string(1, key::ctrl('N')), std::string(1, key::ctrl('N')),
       std::string(1, key::ctrl('N')), std::string(1, key::ctrl('P')),
       std::string(1, key::ctrl('P'))});
  add({std::string(1, key::ctrl('E'))});
  type("13");
  add({cr});
  for (const char* roll : {"ROLL 7 FRAME 12", "ROLL 7 FRAME 13", "ROLL 8 FRAME 1"}) {
    type(roll);
    add({cr});
    type("12");
    add({cr, cr, cr, cr});
  }
  add({std::string(1, key::ctrl('N')), std::string(1, key::ctrl('P')), "\x1b"});
  // Back in the menu: the purchaser menu, the separate photograph order summary.
  add({"X", cr, cr, cr, cr, "X"});
  const std::string next(1, key::ctrl('N'));
  const std::string previous(1, key::ctrl('P'));
  add({next, next, previous, next, previous, previous});
  return k;
}

// A key of two characters, with NUL first, would come out as two keys here; such keys have to be
// listed as whole strings.
std::vector<std::string> keys_of(std::string_view text) {
  std::vector<std::string> keys;
  for (char c : text) keys.emplace_back(1, c);
  return keys;
}

// Members are built in the order the class declares them: dir must come before disc, which takes
// its path, and the console's and machine's parts before those two.
Rig::Rig() : disc(dir.path()), console(screen, keys), machine(console, disc, printer, clock) {
  start.machine_type = 1;
  start.data_drive = 2;
  start.foreground_colour = 7;
  block = start;
  // Writing a file does not create its folder, and trace sets a watch on each of these three.
  for (const char* drive : {"A", "B", "C"}) std::filesystem::create_directories(dir.path() / drive);
}

void Rig::put(const std::string& name, const std::string& bytes) {
  const auto path = disc.path_of(name);
  if (!path) throw std::runtime_error("bad name " + name);
  std::ofstream(*path, std::ios::binary) << bytes;
  // Kept under the real path, not the system name, so that restore can look up what it finds in
  // the folders. A second put of the same name replaces the starting bytes.
  starting_[*path] = bytes;
}

void Rig::put_all(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) put(name, bytes);
}

void Rig::restore() {
  // Paths are gathered first and removed afterwards, since changing a folder during its iteration
  // leaves it open what the iterator will see.
  std::vector<std::filesystem::path> extra;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path())) {
    // The floor's own copies stay: each floor overwrites them.
    if (entry.is_regular_file() && !starting_.contains(entry.path()) &&
        entry.path().extension() != ".copy") {
      extra.push_back(entry.path());
    }
  }
  for (const auto& p : extra) std::filesystem::remove(p);
  for (const auto& [path, bytes] : starting_) {
    // Files that already match are left alone, so they cause no writes. The temporary stream
    // closes at the end of the statement, which gets its bytes to the system before the sync
    // below.
    if (read_path(path) != bytes) std::ofstream(path, std::ios::binary) << bytes;
  }
  // Nothing of the putting back left for the run's own syncs to flush.
  const int fd = ::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::syncfs(fd);
    ::close(fd);
  }
  screen = Screen{};
  printer.jobs.clear();
  printer.current.clear();
  keys.rewind();
  block = start;
}

std::optional<ProgramName> Rig::run(ProgramFn program) {
  block = start;
  keys.rewind();
  // Set from the fresh block before the program starts, so a run does not keep the type of the one
  // before.
  console.set_machine_type(block.machine_type);
  try {
    return program(block, machine);
  } catch (const test::ScriptEnded&) {
    // An empty result is how the caller learns that the keys ran out before a hand-over.
    return std::nullopt;
  }
}

std::optional<ProgramName> Rig::run_programs(ProgramName first, const ProgramTable& programs) {
  block = start;
  keys.rewind();
  try {
    // The qualification is needed: a plain call would find this member function instead.
    zembra::run_programs(block, machine, first, programs);
    return ProgramName::OperatingSystem;
  } catch (const test::ScriptEnded&) {
    return std::nullopt;
  }
}

WallClock::time_point Rig::timed_run(ProgramFn program) {
  // run rewinds the keys and so clears the old moment; a value found afterwards belongs to this
  // run. Without one the program handed over, and the present time is used.
  run(program);
  return keys.ran_out_at().value_or(WallClock::now());
}

WallClock::time_point Rig::timed_run_programs(ProgramName first, const ProgramTable& programs) {
  run_programs(first, programs);
  return keys.ran_out_at().value_or(WallClock::now());
}

namespace {

// What a traced run left, for checking that a benchmark does the work it names.
void show_run(const Screen& screen, const std::set<std::filesystem::path>& read,
              const std::set<std::filesystem::path>& written, const test::CapturePrinter& printer) {
  for (int r = 1; r <= Screen::kRows; ++r)
    std::fprintf(stderr, "|%s|\n", screen.row_text(r).c_str());
  for (const auto& p : read) std::fprintf(stderr, "read %s\n", p.filename().c_str());
  for (const auto& p : written) std::fprintf(stderr, "written %s\n", p.filename().c_str());
  std::fprintf(stderr, "printer jobs %zu, bytes %zu\n", printer.jobs.size(), printer.all().size());
}

}  // namespace

// The order matters: restore comes before the watches so its own opens are not counted, and the
// results are gathered before the second restore wipes them.
Touched Rig::trace(const std::function<void()>& subject) {
  restore();
  // Nonblocking, so that the loop below ends when the queue is empty instead of waiting for more
  // events.
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (fd < 0) throw std::runtime_error("inotify");
  std::map<int, std::filesystem::path> watched;
  for (const char* drive : {"A", "B", "C"}) {
    const auto folder = dir.path() / drive;
    const int wd = ::inotify_add_watch(fd, folder.c_str(), IN_OPEN | IN_MOVED_TO);
    if (wd >= 0) watched[wd] = folder;
  }
  subject();
  std::set<std::filesystem::path> read;
  std::set<std::filesystem::path> written;
  int opens = 0;
  // The buffer is read as inotify_event records, so it needs their alignment.
  alignas(inotify_event) char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    for (ssize_t at = 0; at < n;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // Events vary in length, as the name follows the header: a 16-byte header with a len of 16
      // moves on by 32.
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->len == 0) continue;  // the folder itself (its fsync)
      const std::string name = event->name;
      // Temporaries and the floor's copies are passed over. A save through a temporary still
      // shows, by the move onto its final name.
      if (name.ends_with(".new") || name.ends_with(".floor") || name.ends_with(".copy")) continue;
      const auto path = watched[event->wd] / name;
      // A file that is both opened and replaced enters both sets, so the floor reads it and writes
      // it.
      if ((event->mask & IN_MOVED_TO) != 0) {
        written.insert(path);
      } else if ((event->mask & IN_OPEN) != 0) {
        read.insert(path);
        ++opens;
      }
    }
  }
  ::close(fd);
  if (std::getenv("ZEMBRA_BENCH_SHOW") != nullptr) show_run(screen, read, written, printer);
  Touched touched;
  touched.opens = opens;
  touched.print_bytes = printer.all().size() + printer.current.size();
  touched.read.assign(read.begin(), read.end());
  for (const auto& path : written) {
    // These are the bytes the run left, which the restore below would overwrite.
    touched.written.emplace_back(path, read_path(path));
  }
  restore();
  return touched;
}

void count_files(benchmark::State& state, const Touched& touched) {
  state.counters["files"] = static_cast<double>(touched.read.size());
  state.counters["opens"] = touched.opens;
  if (!touched.written.empty())
    state.counters["writes"] = static_cast<double>(touched.written.size());
}

void floor_of(const Touched& touched) {
  // The total is handed to the benchmark library so that the compiler must treat it as used.
  benchmark::DoNotOptimize(read_files(touched.read));
  if (!touched.written.empty()) write_files(touched.written);
}

void set_up_screen(Rig& rig, int screen) {
  rig.start.screen_number = static_cast<std::int16_t>(screen);
  // With no keys, the first wait ends the run. The script stays empty afterwards, so the caller
  // has to set its own keys.
  rig.keys.set({});
  rig.restore();
  rig.run(zemb01::run);
  // The header file it left is part of the serving program's starting disc.
  rig.put(header_file(rig.start), rig.disc.read_all(header_file(rig.start)));
}

}  // namespace zembra::bench
