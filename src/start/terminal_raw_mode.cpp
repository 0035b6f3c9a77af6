#include "start/terminal_raw_mode.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "start/terminal_signals.h"

namespace zembra::tty {

RawMode::RawMode(int fd) : fd_(fd) {
  if (::tcgetattr(fd_, &saved_) != 0) {
    throw std::runtime_error("cannot read the terminal settings: " +
                             std::string(std::strerror(errno)));
  }
  g_crash.fd = fd_;
  g_crash.saved = saved_;
  apply();
}

void RawMode::apply() {
  termios raw = saved_;
  // Every key reaches the programs as typed: no echo, no line editing, no signal keys
  // (Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys), CR not turned into LF; and the bytes
  // curses sends are not changed on the way out.
  raw.c_iflag &=
      ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  ::tcsetattr(fd_, TCSAFLUSH, &raw);
  g_crash.armed = 1;
}

void RawMode::restore() {
  g_crash.armed = 0;
  ::tcsetattr(fd_, TCSADRAIN, &saved_);
}

}  // namespace zembra::tty
