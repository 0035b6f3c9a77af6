#pragma once
// Key codes as the programs see them. A key is a text: one character, or two characters
// whose first is NUL for a key without a character (arrows, function keys).

#include <string>
#include <string_view>

namespace zembra::key {

inline constexpr char kBell = 7;
inline constexpr char kBackspace = 8;
inline constexpr char kTab = 9;
inline constexpr char kLineFeed = 10;
inline constexpr char kFormFeed = 12;
inline constexpr char kReturn = 13;
inline constexpr char kEscape = 27;
inline constexpr char kDelete = 127;

constexpr char ctrl(char letter) {
  return static_cast<char>(letter & 0x1F);
}

// A one-character key equal to c.
inline bool is(std::string_view k, char c) {
  return k.size() == 1 && k[0] == c;
}
// A key with no character of its own (two characters, NUL first).
inline bool is_extended(std::string_view k) {
  return k.size() > 1;
}

}  // namespace zembra::key
