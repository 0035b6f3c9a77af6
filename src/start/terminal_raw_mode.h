#pragma once
// Raw mode: made at construction, undone at destruction (and for a stop); while it stands,
// a crash gives the terminal its settings back.

#include <termios.h>

namespace zembra::tty {

class RawMode {
 public:
  // std::runtime_error when the settings of fd cannot be read.
  explicit RawMode(int fd);
  ~RawMode() { restore(); }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  void apply();
  void restore();

 private:
  int fd_;
  termios saved_{};
};

}  // namespace zembra::tty
