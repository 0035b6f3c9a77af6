#pragma once
// The renderer's bytes as the terminal gets them: a pseudo-terminal whose slave side the
// real Terminal is handed, and whose master side a reader thread drains. After each show a
// marker is written behind the renderer's bytes on the slave, so that what came before it
// is exactly what that show sent.
// And the floor of a show: what the cells that changed need at the least.

#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

#include "common/screen.h"

namespace zembra::test {

class PtyCapture {
 public:
  PtyCapture(int rows, int columns) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(columns);
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      throw std::runtime_error("cannot open a pseudo-terminal");
    }
    reader_ = std::thread([this] { read_loop(); });
  }
  ~PtyCapture() {
    ::close(slave_);  // the reader then gets EIO and ends
    reader_.join();
    ::close(master_);
  }
  PtyCapture(const PtyCapture&) = delete;
  PtyCapture& operator=(const PtyCapture&) = delete;

  int slave() const { return slave_; }

  // Bytes typed at the terminal: they arrive on the slave side as keys.
  void type(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(master_, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw std::runtime_error("cannot type on the pseudo-terminal");
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // Every byte the terminal was sent since the last take.
  std::string take() {
    std::string_view m = kMarker;
    while (!m.empty()) {
      const ssize_t n = ::write(slave_, m.data(), m.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) throw std::runtime_error("cannot write the marker");
      m.remove_prefix(static_cast<std::size_t>(n));
    }
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [&] { return ended_ || received_.find(kMarker) != std::string::npos; });
    const std::size_t at = received_.find(kMarker);
    if (at == std::string::npos) throw std::runtime_error("the pseudo-terminal went away");
    std::string bytes = received_.substr(0, at);
    received_.erase(0, at + kMarker.size());
    return bytes;
  }

 private:
  // An application program command string: nothing curses sends looks like it.
  static constexpr std::string_view kMarker = "\x1b_zembra-mark\x1b\\";

  void read_loop() {
    char buffer[16384];
    for (;;) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      std::lock_guard lock(mutex_);
      if (n <= 0) {
        ended_ = true;
        arrived_.notify_all();
        return;
      }
      received_.append(buffer, static_cast<std::size_t>(n));
      arrived_.notify_all();
    }
  }

  int master_ = -1;
  int slave_ = -1;
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::string received_;
  bool ended_ = false;
  std::thread reader_;
};

// The length of the cursor move ESC [ row ; column H (xterm's cup), counted from 1.
inline std::size_t cup_length(int row, int column) {
  auto digits = [](int v) { return v >= 100 ? 3u : v >= 10 ? 2u : 1u; };
  return 4 + digits(row) + digits(column);
}

// The least a show from `before` to `after` needs: for each run of changed cells one cursor
// move and one byte per character; then one move to the cursor. Nothing for no change.
// top and left: where the screen stands in the terminal (counted from 0).
inline std::size_t floor_bytes(const Screen& before, const Screen& after, int top = 0,
                               int left = 0) {
  std::size_t bytes = 0;
  bool changed = false;
  for (int r = 1; r <= Screen::kRows; ++r) {
    bool in_run = false;
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (before.at(r, c) == after.at(r, c)) {
        in_run = false;
        continue;
      }
      if (!in_run) bytes += cup_length(top + r, left + c);
      in_run = true;
      changed = true;
      ++bytes;
    }
  }
  if (changed || before.cursor_row != after.cursor_row ||
      before.cursor_column != after.cursor_column) {
    bytes += cup_length(top + after.cursor_row, left + after.cursor_column);
  }
  return bytes;
}

}  // namespace zembra::test
