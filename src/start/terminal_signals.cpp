#include "start/terminal_signals.h"

#include <pthread.h>

#include <algorithm>
#include <cstring>

#include "start/terminal.h"

namespace zembra {

namespace tty {

SignalFlags g_flags;
CrashRestore g_crash;

namespace {

// Faults: on return from the handler the faulting instruction runs again and the signal
// comes back by itself.
constexpr std::array<int, 6> kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
// Every other signal whose default ends the process (the real-time ones too) and that the
// key loop does not turn into the end of the session: the terminal is given back first.
constexpr std::array<int, 13> kOtherEndingSignals = {
    SIGABRT, SIGQUIT,   SIGXCPU, SIGXFSZ, SIGPIPE,   SIGUSR1, SIGUSR2,
    SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGSTKFLT, SIGPWR};
std::array<struct sigaction, NSIG> g_crash_previous{};

bool is_fault(int signal) {
  return std::find(kFaultSignals.begin(), kFaultSignals.end(), signal) != kFaultSignals.end();
}

std::vector<int> ending_signals() {
  std::vector<int> all(kFaultSignals.begin(), kFaultSignals.end());
  all.insert(all.end(), kOtherEndingSignals.begin(), kOtherEndingSignals.end());
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) all.push_back(s);
  return all;
}

void on_signal(int signal) {
  switch (signal) {
    case SIGWINCH:
      g_flags.resized = 1;
      break;
    case SIGTSTP:
      g_flags.stop = 1;
      break;
    case SIGCONT:
      g_flags.continued = 1;
      break;
    default:
      g_flags.end_signal = signal;
      break;
  }
}

void on_crash(int signal, siginfo_t* info, void*) {
  if (g_crash.armed != 0) {
    g_crash.armed = 0;
    if (g_crash.reset_length > 0 && g_crash.out_fd >= 0) {
      [[maybe_unused]] const ssize_t n =
          ::write(g_crash.out_fd, g_crash.reset.data(), g_crash.reset_length);
    }
    ::tcsetattr(g_crash.fd, TCSANOW, &g_crash.saved);
  }
  // Then the signal takes its course: the disposition from before us, again.
  if (signal > 0 && signal < NSIG) ::sigaction(signal, &g_crash_previous[signal], nullptr);
  // A fault repeats by itself on return; any other signal (sent, or from a timer or a
  // broken pipe) is raised again.
  if (!is_fault(signal) || info == nullptr || info->si_code <= 0) ::raise(signal);
}

}  // namespace

void set_crash_reset(std::string_view bytes) {
  const std::size_t n = std::min(bytes.size(), g_crash.reset.size());
  std::memcpy(g_crash.reset.data(), bytes.data(), n);
  g_crash.reset_length = n;
}

SignalHandlers::SignalHandlers() : ending_(ending_signals()) {
  for (std::size_t i = 0; i < kFlagSignals.size(); ++i) {
    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(kFlagSignals[i], &action, &previous_[i]);
  }
  for (int signal : ending_) {
    struct sigaction& previous = g_crash_previous[static_cast<std::size_t>(signal)];
    ::sigaction(signal, nullptr, &previous);
    // A signal the session was started with ignored stays ignored.
    if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_sigaction = on_crash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO;
    ::sigaction(signal, &action, nullptr);
  }
}

SignalHandlers::~SignalHandlers() {
  for (std::size_t i = 0; i < kFlagSignals.size(); ++i) {
    ::sigaction(kFlagSignals[i], &previous_[i], nullptr);
  }
  for (int signal : ending_) {
    ::sigaction(signal, &g_crash_previous[static_cast<std::size_t>(signal)], nullptr);
  }
}

void SignalHandlers::stop_now() {
  struct sigaction ours {};
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  ::sigaction(SIGTSTP, &plain, &ours);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTSTP);
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(SIGTSTP);
  ::sigaction(SIGTSTP, &ours, nullptr);
}

}  // namespace tty

void end_session_if_signalled() {
  if (tty::g_flags.end_signal != 0) throw SessionEnded(tty::g_flags.end_signal);
}

}  // namespace zembra
