// The start program: the operator's command "ZEMBRA". Options first, then the data disc,
// the lock on it and the printer, all before the terminal is touched; then the program
// family runs on the real terminal until one of them returns to the operating system.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "common/common.h"
#include "library/library.h"
#include "start/key_decoder.h"
#include "start/options.h"
#include "start/printers.h"
#include "start/real_clock.h"
#include "start/session_file_system.h"
#include "start/session_hooks.h"
#include "start/system.h"
#include "start/terminal.h"
#include "tools/tools.h"

namespace {

using namespace zembra;

// What the command exits with: a session ended by a signal exits as the shell reports one.
enum ExitStatus : int {
  kSucceeded = EXIT_SUCCESS,
  kFailed = EXIT_FAILURE,
  kStartFailed = 2,
  kEndedBySignal = 128,
};

std::string env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

ExitStatus complain(const std::string& line) {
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

// The terminal for the session; nothing and a fault when it cannot be taken over.
std::unique_ptr<Terminal> open_terminal(std::string& fault) {
  TerminalSettings settings;
  settings.colour = env("NO_COLOR").empty();
  settings.debug_log = env("ZEMBRA_DEBUG_LOG");
  settings.escape_wait = escape_wait_from(std::getenv("ESCDELAY"));
  try {
    return std::make_unique<Terminal>(settings);
  } catch (const std::exception& e) {
    fault = e.what();
    return nullptr;
  }
}

// The session on the terminal. The terminal is given back before this returns, whatever
// way the session ends; status and, for a fault, one line to tell afterwards.
int run_session(HandOverBlock& block, Screen& screen, Disc& disc, Destination& printer,
                const std::string& destination, ProgramName first,
                std::unique_ptr<Terminal> terminal, std::string& fault) {
  if (terminal == nullptr) terminal = open_terminal(fault);
  if (terminal == nullptr) return kStartFailed;
  try {
    Console console(screen, *terminal, terminal.get());
    const SessionHooks hooks(
        console, [&terminal](std::string_view line) { terminal->note(line); }, disc, printer,
        destination);
    RealClock clock(console);
    Machine machine(console, disc, printer, clock);
    run_programs(block, machine, first, all_programs());
    return kSucceeded;
  } catch (const SessionEnded& ended) {
    return kEndedBySignal + ended.signal_number;
  } catch (const std::exception& e) {
    fault = e.what();
    return kFailed;
  } catch (...) {
    fault = "the session ended on an unexpected error";
    return kFailed;
  }
}

// The disc of this session: the one named, the library's only one (the first start makes
// the first-layout disc), or nothing when the library screen chooses.
Result<std::optional<library::DiscEntry>> named_disc(const Options& options) {
  if (!options.disc.empty()) {
    auto found = library::find_disc(options.data, options.disc);
    if (!found) {
      return Status::failure("no disc \"" + options.disc + "\" in the library " +
                             options.data.string());
    }
    return std::optional(std::move(*found));
  }
  const std::optional<library::DiscEntry> none;
  if (options.library) return none;
  const std::vector<library::DiscEntry> all = library::discs(options.data);
  if (all.size() > 1) return none;
  return std::optional(all.empty() ? library::DiscEntry{"default", options.data} : all.front());
}

// The drive folder of a disc made if need be, and the session's lock on it.
Status lock_drive(const std::filesystem::path& root, const Options& options,
                  std::optional<library::DriveLock>& lock) {
  const std::filesystem::path drive = root / std::string(1, options.drive_letter());
  std::error_code ec;
  std::filesystem::create_directories(drive, ec);
  if (ec || !std::filesystem::is_directory(drive)) {
    return Status::failure("cannot make the data folder " + drive.string() + ": " +
                           (ec ? ec.message() : "not a folder"));
  }
  // A short wait: another station's library screen may be looking at the lock just now.
  lock.emplace(drive, std::chrono::milliseconds(500));
  if (!lock->held()) return Status::failure(lock->error());
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const Environment environment{env("ZEMBRA_DATA"), env("XDG_DATA_HOME"), env("HOME")};
  if (!args.empty() && tools::is_subcommand(args[0])) return tools::run(args, environment);
  const Result<Options> parsed = parse_options(args, environment);
  if (!parsed) return complain(parsed.error() + " (zembra --help lists the options)");
  const Options& options = parsed.value();
  if (options.help) {
    std::fputs(usage_text().c_str(), stdout);
    return kSucceeded;
  }
  if (options.version) {
    std::puts("zembra 1.23");
    return kSucceeded;
  }

  const Result<std::optional<library::DiscEntry>> disc_named = named_disc(options);
  if (!disc_named) return complain(disc_named.error());
  const std::optional<library::DiscEntry>& named = disc_named.value();
  std::optional<library::DriveLock> lock;
  if (named) {
    if (const Status locked = lock_drive(named->root, options, lock); !locked) {
      return complain(locked.error());
    }
  } else {
    std::error_code ec;
    std::filesystem::create_directories(options.data, ec);
    if (ec) {
      return complain("cannot make the data folder " + options.data.string() + ": " + ec.message());
    }
  }

  Result<std::unique_ptr<Destination>> made =
      make_printer(options.printer, options.data, {.between_waits = end_session_if_signalled});
  if (!made) return complain(made.error());
  const std::unique_ptr<Destination> printer = std::move(made.value());
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    return complain("the standard input and output must be a terminal");
  }

  Screen screen;
  std::unique_ptr<Terminal> terminal;
  library::Opened opened;
  if (named) {
    opened.disc = *named;
    library::remember_disc(options.data, named->name);
  } else {
    // More than one disc: the library screen chooses, on the terminal the session keeps.
    std::string fault;
    terminal = open_terminal(fault);
    if (terminal == nullptr) return complain(fault);
    std::optional<library::Opened> chosen;
    try {
      Console console(screen, *terminal, terminal.get());
      const library::ScreenSettings look{options.drive_letter(), options.settings.function_number,
                                         options.settings.machine_type};
      chosen =
          library::library_screen(console, options.data, look, [&](const library::DiscEntry& disc) {
            Status locked = lock_drive(disc.root, options, lock);
            if (locked) return locked;
            if (lock && lock->holder()) {
              locked = Status::failure(std::string(library::kDiscInUse) +
                                       library::holder_text(*lock->holder()));
            }
            lock.reset();
            return locked;
          });
    } catch (const SessionEnded& ended) {
      terminal.reset();
      return kEndedBySignal + ended.signal_number;
    } catch (const std::exception& e) {
      terminal.reset();  // the terminal back first, then the fault told
      return complain(e.what());
    }
    if (!chosen) return kSucceeded;
    opened = *chosen;
  }

  Disc disc(opened.disc.root, session_file_system());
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
  // An account found on the library screen is open, as the account directory opens one.
  if (opened.account > 0) block.account_number = static_cast<std::int16_t>(opened.account);

  std::string fault;
  const int status = run_session(block, screen, disc, *printer, options.printer, start.first,
                                 std::move(terminal), fault);
  // The terminal is back as it was: now a fault can be told.
  if (!fault.empty()) std::fprintf(stderr, "zembra: %s\n", fault.c_str());
  return status;
}
