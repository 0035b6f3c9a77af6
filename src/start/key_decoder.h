#pragma once
// The keyboard as the programs see it: terminal bytes turned into keys by one table of
// sequences. Enter gives 13, the Backspace key (127 or 8) gives 8, the Delete key gives
// 127, a lone Esc gives 27 once no further byte has come for the escape wait; arrows and
// function keys give two characters, NUL first, which the programs ignore.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zembra {

class KeyDecoder {
 public:
  using Time = std::chrono::steady_clock::time_point;
  // As long as the fastest terminal programs wait: ESC is the key that saves and leaves.
  static constexpr std::chrono::milliseconds kDefaultEscapeWait{10};

  explicit KeyDecoder(std::chrono::milliseconds escape_wait = kDefaultEscapeWait)
      : escape_wait_(escape_wait) {}
  std::chrono::milliseconds escape_wait() const { return escape_wait_; }

  // Bytes read from the terminal at time now.
  void feed(std::string_view bytes, Time now);
  // The next whole key, or an empty text while none is complete. An unfinished sequence
  // that has waited the escape wait since its last byte is given up: its Esc becomes a key
  // and the bytes after it are read as ordinary keys.
  std::string next(Time now);
  // How long the caller may wait for more bytes before asking next() again, when an
  // unfinished sequence is waiting; nothing otherwise.
  std::optional<std::chrono::nanoseconds> wait_left(Time now) const;
  bool empty() const { return pending_.empty(); }

 private:
  std::chrono::milliseconds escape_wait_;
  std::string pending_;
  Time last_{};
};

// The escape wait an ESCDELAY value asks for, in milliseconds as curses programs read it;
// the default for a value that is missing, not a number, or outside 0 to 10000.
std::chrono::milliseconds escape_wait_from(const char* escdelay);

// The key a sequence that starts with Esc stands for: a two-character text (NUL and the
// PC keyboard's scan code), 127 for Delete, NUL NUL for a sequence of no known key.
std::string_view sequence_key(std::string_view sequence);

}  // namespace zembra
