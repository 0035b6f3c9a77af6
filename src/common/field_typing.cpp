/*
 * Turns keys into steps for one field: take changes the kept text and returns what happened, and
 * show draws that step on the console. type_key joins the two for one key, and type_to_end repeats
 * it until a step ends the field. The text outlives the end, so the caller reads it from the same
 * object and clears it before typing another field with it.
 */
#include "common/field_typing.h"

#include "common/cursor.h"
#include "common/keys.h"

namespace zembra {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

bool count_digit(char c, bool first) {
  return (c >= '1' && c <= '9') || (c == '0' && !first);
}

}  // namespace

FieldTyping::FieldTyping(const TypingRules& rules) : rules_(rules) {}

bool FieldTyping::is_command(char c) const {
  return rules_.commands.find(c) != std::string_view::npos;
}

bool FieldTyping::accepts(char c) const {
  if (rules_.decimal) {
    // With "12.5" the point is at 2 and one character follows, so one more fits; "12.50" takes
    // nothing further. The point itself passes whatever chars allows, even in an empty field.
    const std::size_t point = text_.find('.');
    if (point != std::string::npos && text_.size() - point - 1 >= 2) return false;
    if (c == '.') return point == std::string::npos;
  }
  const auto u = static_cast<unsigned char>(c);
  const bool first = text_.empty();
  switch (rules_.chars) {
    case FieldChars::None:
      return false;
    case FieldChars::Digits:
      return is_digit(c);
    case FieldChars::Count:
      return count_digit(c, first);
    case FieldChars::CountOrBlank:
      return c == ' ' || count_digit(c, first);
    case FieldChars::Graphic:
      return u >= 33 && u <= 126;
    case FieldChars::Printable:
      return u >= 32 && u <= 126;
  }
  return false;
}

TypingStep FieldTyping::take(std::string_view key) {
  if (key.size() != 1) return {};  // function and cursor keys
  const char c = key[0];
  // The command character is returned in the step and not added to the text.
  if (is_command(c)) return {TypingEvent::Command, c};
  if (c == key::kReturn) {
    if (text_.empty() && !rules_.empty_return_ends) return {};
    return {TypingEvent::Ended, c};
  }
  const bool rub_one =
      c == key::kBackspace || (c == key::kDelete && rules_.delete_key == DeleteKey::RubsOut);
  if (rub_one) {
    if (!text_.empty()) {
      text_.pop_back();
      return {TypingEvent::RubbedOut, c, 1};
    }
    if (c == key::kBackspace && rules_.back_out) return {TypingEvent::BackedOut, c};
    return {};
  }
  if (c == key::kDelete && rules_.delete_key == DeleteKey::Clears) {
    // Counted before the clear, since show needs to know how many characters to rub out.
    const std::size_t typed = text_.size();
    text_.clear();
    return {TypingEvent::Cleared, c, typed};
  }
  // Width is tested only here, so commands, CR and rubbing out still work in a full field.
  if (text_.size() >= rules_.width || !accepts(c)) return {};
  text_ += c;
  return {TypingEvent::Taken, c};
}

void FieldTyping::show(Console& console, const TypingStep& step) const {
  if (step.event == TypingEvent::Taken) {
    console.write(step.key);
  } else if (step.rubbed > 0) {
    rub_out(console, static_cast<int>(step.rubbed));
  }
}

// Every key typed passes here: the step is taken and shown in one body, without calls.
[[gnu::flatten]] TypingStep type_key(Console& console, FieldTyping& typing) {
  const TypingStep step = typing.take(console.wait_key());
  typing.show(console, step);
  return step;
}

TypingStep type_to_end(Console& console, FieldTyping& typing) {
  for (;;) {
    const TypingStep step = type_key(console, typing);
    if (ends_field(step.event)) return step;
  }
}

}  // namespace zembra
