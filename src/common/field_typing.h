#pragma once
// Typing one field: a state that takes one key at a time and says what the key did, with the
// editor's rules (width, characters, decimal mask, command keys, what rub out and an empty
// CR do) as data. The drawing side echoes each step on the console; everything else a key
// means (kept values, ditto slots, markers) stays with the editor that asked.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/console.h"

namespace zembra {

// Which characters a field takes.
enum class FieldChars : std::uint8_t {
  None,          // nothing: a field that only waits for a command or CR
  Digits,        // 0 to 9
  Count,         // 1 to 9, and 0 after the first character
  CountOrBlank,  // a count's digits, or a blank
  Graphic,       // printable, the blank excepted
  Printable,     // blank to tilde
};

// What the delete key does.
enum class DeleteKey : std::uint8_t {
  Ignored,
  RubsOut,  // as backspace: the last character
  Clears,   // everything typed
};

struct TypingRules {
  std::size_t width = 0;  // characters kept at most
  FieldChars chars = FieldChars::Printable;
  // One decimal point, and at most two characters after it.
  bool decimal = false;
  // Keys that end the field as commands; tried before any other meaning.
  std::string_view commands{};
  DeleteKey delete_key = DeleteKey::Ignored;
  // Backspace on an empty field leaves it (for the field before).
  bool back_out = false;
  // CR on an empty field ends it; otherwise it is refused.
  bool empty_return_ends = true;
};

enum class TypingEvent : std::uint8_t {
  Refused,    // a key the field does not take: full, not its kind, no character
  Taken,      // one character added
  RubbedOut,  // the last character removed
  Cleared,    // everything typed removed
  Ended,      // CR
  Command,    // a command key ended the field
  BackedOut,  // backspace on an empty field that leaves it
};

struct TypingStep {
  TypingEvent event = TypingEvent::Refused;
  char key = 0;            // the character taken, or the command key
  std::size_t rubbed = 0;  // characters taken off the console
};

// True for the steps after which the field is no longer typed.
constexpr bool ends_field(TypingEvent event) {
  return event == TypingEvent::Ended || event == TypingEvent::Command ||
         event == TypingEvent::BackedOut;
}

class FieldTyping {
 public:
  explicit FieldTyping(const TypingRules& rules);

  TypingStep take(std::string_view key);
  // Draws a step as the field shows it: the character echoed, rubbed-out ones blanked.
  void show(Console& console, const TypingStep& step) const;

  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  bool accepts(char c) const;
  bool is_command(char c) const;

  TypingRules rules_;
  std::string text_;
};

// Waits for a key, takes it and shows it.
TypingStep type_key(Console& console, FieldTyping& typing);
// Keys until one ends the field; that last step.
TypingStep type_to_end(Console& console, FieldTyping& typing);

}  // namespace zembra
