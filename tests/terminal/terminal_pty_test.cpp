// The terminal on a pseudo-terminal: keys through poll(2) and the decoder in real time,
// the screen reaching the terminal, and the terminal settings given back at the end.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "start/key_decoder.h"
#include "start/real_clock.h"
#include "start/terminal.h"

namespace zembra {
namespace {

using namespace std::chrono_literals;

// The child: a Terminal on the pty, every key reported as hex on one line of the report
// pipe (the key b rings the bell first; the key p pauses for 3 s and reports "paused" and
// how long, in ms); "ended N" when the session ends by signal N, then "same" or "changed"
// for the terminal settings after the terminal is gone. ESCDELAY is read as the program
// reads it.
[[noreturn]] void child(int slave, int report) {
  ::setsid();
  ::ioctl(slave, TIOCSCTTY, 0);
  ::dup2(slave, 0);
  ::dup2(slave, 1);
  ::setenv("TERM", "screen", 1);
  ::unsetenv("NO_COLOR");
  termios before{};
  ::tcgetattr(0, &before);
  auto say = [&](const std::string& line) {
    const std::string l = line + "\n";
    [[maybe_unused]] auto n = ::write(report, l.data(), l.size());
  };
  int status = 0;
  try {
    TerminalSettings settings;
    settings.escape_wait = escape_wait_from(std::getenv("ESCDELAY"));
    Terminal terminal(settings);
    Screen screen;
    screen.at(1, 1).ch = 'Z';
    screen.at(24, 80).ch = 'Q';
    terminal.show(screen);
    say("ready");
    for (;;) {
      const std::string key = terminal.poll_key();
      if (key.empty()) continue;
      if (key == "b") {  // the bell
        ++screen.beeps;
        terminal.show(screen);
      }
      std::string hex;
      for (char c : key) {
        char b[4];
        std::snprintf(b, sizeof b, "%02x", static_cast<unsigned char>(c));
        hex += b;
      }
      say(hex);
      if (key == "p") {
        Console console(screen, terminal, &terminal);
        RealClock clock(console);
        const auto start = std::chrono::steady_clock::now();
        clock.pause(3s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start);
        say("paused " + std::to_string(took.count()));
      }
    }
  } catch (const SessionEnded& e) {
    say("ended " + std::to_string(e.signal_number));
    status = 3;
  } catch (const std::exception& e) {
    say(std::string("error ") + e.what());
    status = 4;
  }
  termios after{};
  ::tcgetattr(0, &after);
  const bool same = before.c_iflag == after.c_iflag && before.c_oflag == after.c_oflag &&
                    before.c_lflag == after.c_lflag && before.c_cflag == after.c_cflag &&
                    std::memcmp(before.c_cc, after.c_cc, sizeof before.c_cc) == 0;
  say(same ? "same" : "changed");
  ::_exit(status);
}

class PtyTerminal : public ::testing::Test {
 protected:
  // The child's ESCDELAY; nothing: unset.
  virtual const char* escdelay() const { return nullptr; }

  void SetUp() override {
    if (escdelay() != nullptr) {
      ::setenv("ESCDELAY", escdelay(), 1);
    } else {
      ::unsetenv("ESCDELAY");
    }
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;
    int slave = -1;
    ASSERT_EQ(::openpty(&master_, &slave, nullptr, nullptr, &size), 0);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_ = ::fork();
    ASSERT_GE(pid_, 0);
    if (pid_ == 0) {
      ::close(master_);
      ::close(report[0]);
      child(slave, report[1]);
    }
    ::close(slave);
    ::close(report[1]);
    report_ = report[0];
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
    ASSERT_EQ(line(), "ready");
  }
  void TearDown() override {
    ::unsetenv("ESCDELAY");
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
    ::close(report_);
  }

  // Reads what the terminal was sent, so that the child never blocks on a full pty.
  void pump() {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      output_.append(buffer, static_cast<std::size_t>(n));
    }
  }

  // The next line of the child's report, or "" after a few seconds.
  std::string line() {
    const auto end = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < end) {
      const std::size_t nl = pending_.find('\n');
      if (nl != std::string::npos) {
        std::string l = pending_.substr(0, nl);
        pending_.erase(0, nl + 1);
        return l;
      }
      pump();
      pollfd p{report_, POLLIN, 0};
      if (::poll(&p, 1, 20) > 0) {
        char buffer[256];
        const ssize_t n = ::read(report_, buffer, sizeof buffer);
        if (n <= 0) return "";
        pending_.append(buffer, static_cast<std::size_t>(n));
      }
    }
    return "";
  }

  void send(const std::string& bytes) {
    [[maybe_unused]] auto n = ::write(master_, bytes.data(), bytes.size());
  }

  int wait_child() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  int master_ = -1;
  int report_ = -1;
  pid_t pid_ = -1;
  std::string pending_;
  std::string output_;
};

TEST_F(PtyTerminal, KeysAsTheProgramsExpectThem) {
  send("\r");
  EXPECT_EQ(line(), "0d");
  send("\x7f");
  EXPECT_EQ(line(), "08");
  send("\x1b[3~");
  EXPECT_EQ(line(), "7f");
  send("\x1b[A");
  EXPECT_EQ(line(), "0048");
  send("\x05");
  EXPECT_EQ(line(), "05");
  send("\x1a");  // Ctrl-Z is a key, not a stop
  EXPECT_EQ(line(), "1a");
  send("\x03");  // nor is Ctrl-C an interrupt
  EXPECT_EQ(line(), "03");
}

// How long from sending bytes to the child reporting the key they make.
std::chrono::milliseconds answer_time(std::chrono::steady_clock::time_point sent) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               sent);
}

TEST_F(PtyTerminal, LoneEscAnswersOnceTheDefaultWaitIsOver) {
  // Best of a few, so that a busy machine does not decide it: never before the 10 ms
  // wait, and well before the 50 ms the terminal once waited.
  std::chrono::milliseconds best{1000};
  for (int i = 0; i < 5; ++i) {
    const auto sent = std::chrono::steady_clock::now();
    send("\x1b");
    ASSERT_EQ(line(), "1b");
    const auto took = answer_time(sent);
    EXPECT_GE(took, 10ms);
    best = std::min(best, took);
  }
  EXPECT_LT(best, 30ms);
  // Arrow and function keys whose bytes come in one read are one key each, at once.
  const auto sent = std::chrono::steady_clock::now();
  send("\x1b[B\x1bOP");
  EXPECT_EQ(line(), "0050");
  EXPECT_EQ(line(), "003b");
  EXPECT_LT(answer_time(sent), 1000ms);
  // Esc, and much later what looks like the rest of a sequence: three keys.
  send("\x1b");
  std::this_thread::sleep_for(200ms);
  send("[A");
  EXPECT_EQ(line(), "1b");
  EXPECT_EQ(line(), "5b");
  EXPECT_EQ(line(), "41");
}

// A slow link: ESCDELAY raised, the bytes of a key come apart.
class SlowLinkTerminal : public PtyTerminal {
 protected:
  const char* escdelay() const override { return "300"; }
};

TEST_F(SlowLinkTerminal, RaisedEscdelayJoinsTheBytesOfAKey) {
  send("\x1b");
  std::this_thread::sleep_for(100ms);
  send("[");
  std::this_thread::sleep_for(100ms);
  send("B");
  EXPECT_EQ(line(), "0050");
  const auto sent = std::chrono::steady_clock::now();
  send("\x1b");
  EXPECT_EQ(line(), "1b");
  EXPECT_GE(answer_time(sent), 300ms);
}

TEST_F(PtyTerminal, AKeyEndsAPauseAndGoesNoFurther) {
  send("p");
  EXPECT_EQ(line(), "70");
  std::this_thread::sleep_for(200ms);
  send("x");
  const std::string paused = line();
  ASSERT_TRUE(paused.starts_with("paused ")) << paused;
  EXPECT_LT(std::stoi(paused.substr(7)), 1500) << "the key ended the 3 s pause";
  EXPECT_GE(std::stoi(paused.substr(7)), 150);
  send("y");
  EXPECT_EQ(line(), "79") << "the key that ended the pause is not read again";
  // Untouched, the pause lasts its time.
  send("p");
  EXPECT_EQ(line(), "70");
  const std::string full = line();
  ASSERT_TRUE(full.starts_with("paused ")) << full;
  EXPECT_GE(std::stoi(full.substr(7)), 3000);
}

TEST_F(PtyTerminal, SigtermEndsAPauseAndTheSession) {
  send("p");
  EXPECT_EQ(line(), "70");
  std::this_thread::sleep_for(100ms);
  const auto sent = std::chrono::steady_clock::now();
  ::kill(pid_, SIGTERM);
  EXPECT_EQ(line(), "ended " + std::to_string(SIGTERM));
  EXPECT_LT(answer_time(sent), 1000ms);
  EXPECT_EQ(line(), "same");
  EXPECT_EQ(wait_child(), 3);
}

TEST_F(PtyTerminal, ScreenReachesTheTerminal) {
  send("\r");
  EXPECT_EQ(line(), "0d");
  pump();
  EXPECT_NE(output_.find('Z'), std::string::npos);
  EXPECT_NE(output_.find('Q'), std::string::npos);
  EXPECT_NE(output_.find("\x1b[?1049h"), std::string::npos) << "the alternate screen";
}

TEST_F(PtyTerminal, BellRingsOncePerBellByte) {
  pump();
  output_.clear();
  send("b");
  EXPECT_EQ(line(), "62");
  pump();
  EXPECT_EQ(std::count(output_.begin(), output_.end(), '\a'), 1) << output_;
  send("x");
  EXPECT_EQ(line(), "78");
  pump();
  EXPECT_EQ(std::count(output_.begin(), output_.end(), '\a'), 1);
}

TEST_F(PtyTerminal, SigtermEndsTheSessionAndTheSettingsComeBack) {
  ::kill(pid_, SIGTERM);
  EXPECT_EQ(line(), "ended " + std::to_string(SIGTERM));
  EXPECT_EQ(line(), "same");
  EXPECT_EQ(wait_child(), 3);
}

TEST_F(PtyTerminal, HangupEndsTheSession) {
  ::kill(pid_, SIGHUP);
  EXPECT_EQ(line(), "ended " + std::to_string(SIGHUP));
  EXPECT_EQ(line(), "same");
}

TEST_F(PtyTerminal, InterruptSignalEndsTheSession) {
  ::kill(pid_, SIGINT);
  EXPECT_EQ(line(), "ended " + std::to_string(SIGINT));
  EXPECT_EQ(line(), "same");
}

TEST_F(PtyTerminal, ResizeRedrawsAndTooSmallAsksToEnlarge) {
  winsize small{};
  small.ws_row = 20;
  small.ws_col = 70;
  ::ioctl(master_, TIOCSWINSZ, &small);  // the kernel sends SIGWINCH
  std::this_thread::sleep_for(400ms);
  pump();
  EXPECT_NE(output_.find("PLEASE MAKE THE TERMINAL AT LEAST 80 x 24 (IT IS 70 x 20)"),
            std::string::npos);
  send("\r");  // held while the screen cannot be seen
  std::this_thread::sleep_for(300ms);
  winsize big{};
  big.ws_row = 24;
  big.ws_col = 80;
  output_.clear();
  ::ioctl(master_, TIOCSWINSZ, &big);
  EXPECT_EQ(line(), "0d");
  pump();
  EXPECT_NE(output_.find('Z'), std::string::npos);
}

}  // namespace
}  // namespace zembra

namespace zembra {
namespace {

TEST_F(PtyTerminal, TerminalGoneEndsTheSession) {
  ::close(master_);
  master_ = -1;
  EXPECT_EQ(line(), "ended " + std::to_string(SIGHUP));
}

}  // namespace
}  // namespace zembra
