#pragma once
// The signals of a session. A handler can reach nothing but static storage, so this is the
// one static state of the terminal: flags that the key loop acts on, and what the crash
// handler needs to give the terminal back with async-signal-safe calls only.

#include <signal.h>
#include <termios.h>

#include <array>
#include <csignal>
#include <cstddef>
#include <string_view>
#include <vector>

namespace zembra::tty {

struct SignalFlags {
  volatile std::sig_atomic_t end_signal = 0;  // SIGTERM, SIGHUP or SIGINT: end the session
  volatile std::sig_atomic_t resized = 0;
  volatile std::sig_atomic_t stop = 0;
  volatile std::sig_atomic_t continued = 0;
};
extern SignalFlags g_flags;

struct CrashRestore {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;      // the terminal's settings are on its input side
  int out_fd = -1;  // the bytes go out on its output side
  termios saved{};
  std::array<char, 256> reset{};  // leave the alternate screen, show the cursor, plain text
  std::size_t reset_length = 0;
};
extern CrashRestore g_crash;

// The bytes the crash handler sends to give the terminal back (cut to what fits).
void set_crash_reset(std::string_view bytes);

// The signal handlers, in place for the life of the terminal.
class SignalHandlers {
 public:
  SignalHandlers();
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

  // Stop the process as SIGTSTP would have, and come back here when it is continued.
  static void stop_now();

 private:
  static constexpr std::array<int, 6> kFlagSignals = {SIGWINCH, SIGTSTP, SIGCONT,
                                                      SIGTERM,  SIGHUP,  SIGINT};
  std::array<struct sigaction, kFlagSignals.size()> previous_{};
  std::vector<int> ending_;
};

}  // namespace zembra::tty
