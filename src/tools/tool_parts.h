#pragma once
// The pieces every subcommand shares: its table entry, its parsed arguments, the library
// options and the one-line messages.

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "library/library.h"
#include "tools/progress.h"
#include "tools/tools.h"

namespace zembra::tools {

// Exit statuses.
inline constexpr int kDone = 0;
inline constexpr int kPartly = 1;    // nothing matched, a report had no data, a disc skipped
inline constexpr int kBadInput = 2;  // a bad option, an unknown disc or account, a damaged archive
inline constexpr int kNotPrinted = 3;  // a print destination failed

struct OptionRule {
  std::string_view name;   // "--account"
  std::string_view value;  // what it takes ("N"); empty for a switch
  std::string_view help;
};

struct Arguments {
  std::map<std::string, std::string, std::less<>> values;  // a switch holds ""
  std::vector<std::string> operands;
  bool help = false;
  bool has(std::string_view name) const { return values.find(name) != values.end(); }
  std::string value(std::string_view name) const {
    const auto at = values.find(name);
    return at != values.end() ? at->second : std::string();
  }
};

class Call;

struct Command {
  std::string_view name;
  std::string_view synopsis;            // what follows "zembra NAME"
  std::string_view summary;             // what it does, a few lines
  std::span<const OptionRule> options;  // its own; the library options come with every one
  std::string_view operand;             // "FILE", "TEXT", or empty for none
  std::string_view statuses;            // its exit statuses, for --help
  int (*run)(Call&);
};

// The library folder and the settings the library options give.
struct Place {
  std::filesystem::path library;
  int drive = 2;  // 1 A:, 2 B:, 3 C:
  int function = 0;
  std::string printer;  // --printer as given (empty: the library's PRINTER folder)
  std::string date;     // --date as given (empty: today)
  char drive_letter() const { return static_cast<char>('A' + drive - 1); }
};

// One run of a subcommand.
class Call {
 public:
  Call(const Command& command, Arguments args, const Environment& env, Io& io)
      : command_(command),
        args_(std::move(args)),
        env_(env),
        io_(io),
        progress_(io.err, io.err_is_terminal, command.name) {}

  const Command& command() const { return command_; }
  const Arguments& args() const { return args_; }
  Io& io() { return io_; }
  // The progress line; a message or output clears it first.
  void step(std::string_view what) { progress_.step(what); }
  std::ostream& out() {
    progress_.clear();
    return io_.out;
  }

  // "zembra NAME: line" on standard error; the status given.
  int fail(std::string_view line, int status = kBadInput);
  void tell(std::string_view line);

  // The library and the settings; nothing after a message when an option is wrong.
  std::optional<Place> place();
  // The disc --disc names, or the library's only disc; nothing after a message.
  std::optional<library::DiscEntry> disc(const Place& place);
  // The disc's folder of the drive --drive names; nothing after a message when it has none.
  std::optional<std::filesystem::path> drive(const Place& place, const library::DiscEntry& disc);
  // --account N (1 to 99); nothing after a message.
  std::optional<int> account();
  // --wait SECONDS: how long a disc open in a session is waited for (default 10 s).
  std::optional<std::chrono::milliseconds> wait();

 private:
  const Command& command_;
  Arguments args_;
  const Environment& env_;
  Io& io_;
  Progress progress_;
};

// The hand-over block of an open account (0: none) on the place's drive and function.
HandOverBlock account_block(const Place& place, int account);
// Empty when the account is on the disc (its customer directory entry, or any file of
// its own), else the line that says it is not.
std::string account_missing(Disc& disc, const HandOverBlock& block);

// The line that tells why a disc's lock was not had, naming who holds it.
std::string lock_refused(std::string_view disc, const std::string& error,
                         const std::optional<library::LockHolder>& holder);

// A disc's or a drive's lock (library::DiscLock, library::DriveLock), waited for up to
// `wait` in short turns while a session holds it, the progress line saying meanwhile what
// is waited for; a lock that cannot be had at all is not tried again.
template <class Lock>
Lock take_lock(Call& call, const std::filesystem::path& where, const std::string& disc,
               std::chrono::milliseconds wait) {
  using std::chrono::milliseconds;
  constexpr milliseconds kTurn{250};
  const auto end = std::chrono::steady_clock::now() + wait;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
    Lock lock(where, std::clamp(left, milliseconds(0), kTurn));
    if (lock.held() || !lock.busy() || left <= kTurn) return lock;
    call.step("waiting for disc " + disc + ", open in a session");
  }
}

// The subcommands.
int run_find(Call& call);
int run_backup(Call& call);
int run_restore(Call& call);
int run_export(Call& call);
int run_print(Call& call);

}  // namespace zembra::tools
