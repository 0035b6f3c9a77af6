#pragma once
// ZEMBRA_DEBUG_LOG: every byte sent, every byte read and every key, one entry a line.

#include <cstdio>
#include <string>
#include <string_view>

namespace zembra::tty {

class DebugLog {
 public:
  // No path: no log. std::runtime_error when the file cannot be opened.
  explicit DebugLog(const std::string& path);
  ~DebugLog();
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  // One line: what, a blank, the bytes with anything but printable ASCII as \xNN.
  void entry(const char* what, std::string_view bytes);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace zembra::tty
