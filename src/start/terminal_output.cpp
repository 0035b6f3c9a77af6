#include "start/terminal_output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace zembra::tty {

namespace {

// How long one wait for a full terminal to take more lasts: as long as a key wait.
constexpr int kFullTerminalWaitMs = 200;

bool write_all(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, kFullTerminalWaitMs);
        continue;
      }
      return false;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

OutputPipe::OutputPipe(int terminal_fd, DebugLog& log) : terminal_fd_(terminal_fd), log_(log) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make the output pipe");
  read_fd_ = fds[0];
  write_fd_ = fds[1];
  ::fcntl(read_fd_, F_SETFL, ::fcntl(read_fd_, F_GETFL) | O_NONBLOCK);
  // Room for a whole redraw of a big terminal between two drains.
  ::fcntl(write_fd_, F_SETPIPE_SZ, 1 << 20);
  file_ = ::fdopen(write_fd_, "w");
  if (file_ == nullptr) throw std::runtime_error("cannot make the output pipe");
}

OutputPipe::~OutputPipe() {
  drain();
  std::fclose(file_);  // closes write_fd_
  ::close(read_fd_);
}

void OutputPipe::drain() {
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(read_fd_, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    const auto length = static_cast<std::size_t>(n);
    log_.entry("out", std::string_view(buffer, length));
    if (!gone_ && !write_all(terminal_fd_, buffer, length)) gone_ = true;
  }
}

}  // namespace zembra::tty
