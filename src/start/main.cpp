// The start program: the operator's command "ZEMBRA". Options first, then the data disc,
// the lock on it and the printer, all before the terminal is touched; then the program
// family runs on the real terminal until one of them returns to the operating system.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/common.h"
#include "start/key_decoder.h"
#include "start/options.h"
#include "start/printers.h"
#include "start/real_clock.h"
#include "start/session_hooks.h"
#include "start/session_lock.h"
#include "start/system.h"
#include "start/terminal.h"

namespace {

using namespace zembra;

constexpr int kStartFailed = 2;

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

int complain(const std::string& line) {
  std::fprintf(stderr, "zembra: %s\n", line.c_str());
  return kStartFailed;
}

// Keys before the terminal is open: none (the start program asks nothing).
class NoKeys : public KeySource {
 public:
  std::string poll_key() override { return {}; }
  std::string poll_key_within(std::chrono::milliseconds longest) override {
    std::this_thread::sleep_for(longest);
    return {};
  }
};

// The session on the terminal. The terminal is given back before this returns, whatever
// way the session ends; status and, for a fault, one line to tell afterwards.
int run_session(HandOverBlock& block, Screen& screen, Disc& disc, Destination& printer,
                ProgramName first, std::string& fault) {
  TerminalSettings settings;
  settings.colour = env("NO_COLOR").empty();
  settings.debug_log = env("ZEMBRA_DEBUG_LOG");
  settings.escape_wait = escape_wait_from(std::getenv("ESCDELAY"));
  std::unique_ptr<Terminal> terminal;
  try {
    terminal = std::make_unique<Terminal>(settings);
  } catch (const std::exception& e) {
    fault = e.what();
    return kStartFailed;
  }
  try {
    Console console(screen, *terminal, terminal.get());
    const SessionHooks hooks(
        console, [&terminal](std::string_view line) { terminal->note(line); }, disc, printer);
    RealClock clock(console);
    Machine machine(console, disc, printer, clock);
    run_programs(block, machine, first, all_programs());
    return EXIT_SUCCESS;
  } catch (const SessionEnded& ended) {
    return 128 + ended.signal_number;
  } catch (const std::exception& e) {
    fault = e.what();
    return EXIT_FAILURE;
  } catch (...) {
    fault = "the session ended on an unexpected error";
    return EXIT_FAILURE;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const Environment environment{env("ZEMBRA_DATA"), env("XDG_DATA_HOME"), env("HOME")};
  const ParsedOptions parsed = parse_options(args, environment);
  if (!parsed.error.empty()) return complain(parsed.error + " (zembra --help lists the options)");
  const Options& options = parsed.options;
  if (options.help) {
    std::fputs(usage_text().c_str(), stdout);
    return EXIT_SUCCESS;
  }
  if (options.version) {
    std::puts("zembra 1.23");
    return EXIT_SUCCESS;
  }

  const std::filesystem::path drive = options.drive_folder();
  std::error_code ec;
  std::filesystem::create_directories(drive, ec);
  if (ec || !std::filesystem::is_directory(drive)) {
    return complain("cannot make the data folder " + drive.string() + ": " +
                    (ec ? ec.message() : "not a folder"));
  }
  const SessionLock lock(drive);
  if (!lock.held()) return complain(lock.error());

  std::string error;
  const std::unique_ptr<Destination> printer = make_printer(
      options.printer, options.data, error, {.between_waits = end_session_if_signalled});
  if (printer == nullptr) return complain(error);
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    return complain("the standard input and output must be a terminal");
  }

  Disc disc(options.data);
  // For the crash tests: ZEMBRA_KILL_AT_STEP=N kills the process with SIGKILL at the Nth
  // step (write, fsync or rename) of the data file writes, counted from the start.
  if (const std::string step = env("ZEMBRA_KILL_AT_STEP"); !step.empty()) {
    disc.faults().kill_at_step = std::atoi(step.c_str());
  }
  Screen screen;
  HandOverBlock block;
  StartResult start;
  {
    NoKeys no_keys;
    Console console(screen, no_keys);
    RealClock clock(console);
    Machine machine(console, disc, *printer, clock);
    start = start_program(block, machine, options.settings);
  }
  if (!start.error.empty()) return complain("cannot write the data disc: " + start.error);

  std::string fault;
  const int status = run_session(block, screen, disc, *printer, start.first, fault);
  // The terminal is back as it was: now a fault can be told.
  if (!fault.empty()) std::fprintf(stderr, "zembra: %s\n", fault.c_str());
  return status;
}
