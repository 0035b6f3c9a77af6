#include "start/terminal.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "start/key_decoder.h"
#include "start/terminal_log.h"
#include "start/terminal_output.h"
#include "start/terminal_raw_mode.h"
#include "start/terminal_renderer.h"
#include "start/terminal_signals.h"

namespace zembra {

namespace {

constexpr int kKeyWaitMs = 200;

timespec as_timespec(std::chrono::nanoseconds length) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
  return {static_cast<std::time_t>(seconds.count()), static_cast<long>((length - seconds).count())};
}

}  // namespace

// The parts in the order they take the terminal over; they give it back in reverse.
struct Terminal::Impl {
  explicit Impl(const TerminalSettings& settings)
      : log(settings.debug_log),
        input_fd(settings.input_fd),
        out(settings.output_fd, log),
        raw_mode(input_fd),
        curses(out, input.get()),
        renderer(out, settings.output_fd, settings),
        decoder(settings.escape_wait) {}

  // What the signal handlers asked for; SessionEnded when the session must end.
  void act_on_signals(bool may_end) {
    tty::SignalFlags& flags = tty::g_flags;
    if (may_end) {
      end_session_if_signalled();
      if (out.terminal_gone()) throw SessionEnded(SIGHUP);
    }
    if (flags.stop != 0) {
      flags.stop = 0;
      renderer.leave();
      raw_mode.restore();
      tty::SignalHandlers::stop_now();
      // Continued: the terminal as we had it, and the screen as it was.
      flags.continued = 1;
    }
    if (flags.continued != 0 || flags.resized != 0) {
      // Continued after a stop we did not make ourselves (SIGSTOP): the shell may have
      // changed the settings meanwhile.
      if (flags.continued != 0) raw_mode.apply();
      flags.continued = 0;
      flags.resized = 0;
      renderer.resize();
      renderer.paint();
    }
  }

  tty::DebugLog log;
  int input_fd;
  tty::OutputPipe out;
  tty::SignalHandlers signals;
  tty::RawMode raw_mode;
  tty::InputFile input;
  tty::CursesScreen curses;
  tty::Renderer renderer;
  KeyDecoder decoder;
};

Terminal::Terminal(const TerminalSettings& settings) {
  if (::isatty(settings.input_fd) == 0 || ::isatty(settings.output_fd) == 0) {
    throw std::runtime_error("the standard input and output must be a terminal");
  }
  tty::g_crash.out_fd = settings.output_fd;
  tty::g_flags.end_signal = 0;
  tty::g_flags.resized = 0;
  tty::g_flags.stop = 0;
  tty::g_flags.continued = 0;
  impl_ = std::make_unique<Impl>(settings);
  impl_->renderer.paint();
}

Terminal::~Terminal() = default;

void Terminal::show(const Screen& screen) {
  Impl& t = *impl_;
  t.act_on_signals(false);
  if (t.renderer.same_as_painted(screen)) return;
  t.renderer.show(screen);
}

std::string Terminal::poll_key() {
  return poll_key_within(std::chrono::milliseconds(kKeyWaitMs));
}

std::string Terminal::poll_key_within(std::chrono::milliseconds longest) {
  Impl& t = *impl_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + longest;
  constexpr std::chrono::nanoseconds kLongestWait = std::chrono::milliseconds(kKeyWaitMs);
  for (;;) {
    t.act_on_signals(true);
    const auto now = Clock::now();
    const auto left = std::clamp<std::chrono::nanoseconds>(end - now, {}, kLongestWait);
    if (!t.renderer.fits()) {
      // The keys wait in the terminal until the screen can be seen again.
      const timespec pause = as_timespec(left);
      ::ppoll(nullptr, 0, &pause, nullptr);
      t.act_on_signals(true);
      return {};
    }
    std::string key = t.decoder.next(now);
    if (!key.empty()) {
      t.log.entry("key", key);
      return key;
    }
    // An Esc waits out its own wait, even past the end: it may be the start of a key.
    const timespec timeout = as_timespec(t.decoder.wait_left(now).value_or(left));
    pollfd p{t.input_fd, POLLIN, 0};
    const int r = ::ppoll(&p, 1, &timeout, nullptr);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw SessionEnded(SIGHUP);
    }
    if (r == 0) {
      if (!t.decoder.empty()) continue;  // a lone Esc: its wait is over
      return {};
    }
    if ((p.revents & POLLIN) != 0) {
      char buffer[256];
      const ssize_t n = ::read(t.input_fd, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) throw SessionEnded(SIGHUP);  // the terminal is gone
      const std::string_view bytes(buffer, static_cast<std::size_t>(n));
      t.log.entry("in", bytes);
      t.decoder.feed(bytes, Clock::now());
      continue;
    }
    throw SessionEnded(SIGHUP);  // POLLHUP, POLLERR or POLLNVAL
  }
}

void Terminal::note(std::string_view line) {
  impl_->log.entry("note", line);
}

}  // namespace zembra
