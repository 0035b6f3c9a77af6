#pragma once
// Curses writes into this pipe; drain() hands its bytes to the terminal (and the log), so
// that every byte sent passes one place.

#include <cstdio>

#include "start/terminal_log.h"

namespace zembra::tty {

class OutputPipe {
 public:
  OutputPipe(int terminal_fd, DebugLog& log);
  ~OutputPipe();
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;

  std::FILE* file() const { return file_; }
  bool terminal_gone() const { return gone_; }

  void drain();

 private:
  int terminal_fd_;
  DebugLog& log_;
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::FILE* file_ = nullptr;
  bool gone_ = false;
};

}  // namespace zembra::tty
