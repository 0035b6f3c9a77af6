/*
 * Appends escaped entries to a file; with an empty path file_ stays null and entries are dropped.
 * Flushing after every entry keeps earlier lines if the program crashes.
 */
#include "start/terminal_log.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zembra::tty {

DebugLog::DebugLog(const std::string& path) {
  if (path.empty()) return;
  file_ = std::fopen(path.c_str(), "a");
  if (file_ == nullptr) {
    throw std::runtime_error("cannot open the debug log " + path + ": " + std::strerror(errno));
  }
}

DebugLog::~DebugLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void DebugLog::entry(const char* what, std::string_view bytes) {
  if (file_ == nullptr) return;
  std::string line = what;
  line += ' ';
  for (char c : bytes) {
    // Where char is signed, 0xc4 would otherwise widen to ffffffc4.
    const auto b = static_cast<unsigned char>(c);
    // Escaping the backslash too, as \x5c, keeps it distinct from an escaped byte.
    if (b >= 32 && b < 127 && b != '\\') {
      line += c;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", b);
      line += hex;
    }
  }
  line += '\n';
  std::fputs(line.c_str(), file_);
  std::fflush(file_);
}

}  // namespace zembra::tty
