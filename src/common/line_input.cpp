/*
 * Both functions run a FieldTyping through type_to_end and return its text; they differ in their
 * key settings.
 */
#include "common/line_input.h"

#include "common/field_typing.h"
#include "common/keys.h"

namespace zembra {

std::string read_line(Console& console, std::size_t max_length) {
  FieldTyping typing({.width = max_length, .delete_key = DeleteKey::RubsOut});
  type_to_end(console, typing);
  return typing.text();
}

std::optional<std::string> type_line(Console& console, std::size_t max_length, bool escape) {
  // The closing NUL is needed because the conditional below turns the array into a plain character
  // pointer.
  static constexpr char kEscapeKey[] = {key::kEscape, '\0'};
  FieldTyping typing({.width = max_length, .commands = escape ? kEscapeKey : ""});
  if (type_to_end(console, typing).event == TypingEvent::Command) return std::nullopt;
  return typing.text();
}

}  // namespace zembra
