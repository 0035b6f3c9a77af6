// One field: marker, keys one at a time, the character type's rule, ditto slot, CR.
#include "common/cursor.h"
#include "common/field_typing.h"
#include "common/key_legend.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

// By character type, the field code's first digit: 1 a count, 2 an amount, 3 a word, 4 digits,
// 5 a count or blank, 7 any text.
constexpr std::array<FieldChars, 10> kCharsByType = {
    FieldChars::None,   FieldChars::Count,        FieldChars::CountOrBlank, FieldChars::Graphic,
    FieldChars::Digits, FieldChars::CountOrBlank, FieldChars::None,         FieldChars::Printable,
    FieldChars::None,   FieldChars::None,
};

FieldChars chars_of(int type) {
  return type >= 0 && type < 10 ? kCharsByType[static_cast<std::size_t>(type)] : FieldChars::None;
}

// DEL wipes what was typed; a CR on an empty field ends it only where something is kept:
// the ditto slot's text when adding, the stored value when editing.
TypingRules field_rules(const Editor& ed, const FieldCode& f, std::string_view commands) {
  return {.width = static_cast<std::size_t>(f.width),
          .chars = chars_of(f.type),
          .decimal = f.type == 2,
          .commands = commands,
          .delete_key = DeleteKey::Clears,
          .empty_return_ends = ed.mode != Mode::View};
}

// Where a field stands, and what the row below shows under its marker (nothing: blanks).
struct FieldPlace {
  int row;
  int column;
  int width;
  const std::string* below;
};

void draw_marker(Editor& ed, const FieldPlace& at) {
  write_under(ed.console, at.row, at.column, repeat('^', static_cast<std::size_t>(at.width)));
}

void restore_marker_row(Editor& ed, const FieldPlace& at) {
  const auto w = static_cast<std::size_t>(at.width);
  write_under(ed.console, at.row, at.column, at.below ? fit(*at.below, w) : blanks(w),
              AfterUnder::AtEnd);
}

// Keys until one ends the field; the ditto slot follows what is typed (DEL leaves it).
TypingStep type_field(Editor& ed, FieldTyping& typing, std::string* slot) {
  for (;;) {
    const TypingStep step = type_key(ed.console, typing);
    if (ends_field(step.event)) return step;
    const bool changed = step.event == TypingEvent::Taken || step.event == TypingEvent::RubbedOut;
    if (changed && slot != nullptr) *slot = typing.text();
  }
}

// The field shows its kept value again from its first character, and its marker gives way.
void show_kept(Editor& ed, const FieldPlace& at, const std::string& current) {
  if (at.width == 0) return;
  ed.console.write(fit(current, static_cast<std::size_t>(at.width)));
  left(ed, at.width);
  restore_marker_row(ed, at);
}

// What was typed, blanked out to the field's width.
FieldResult typed_value(Editor& ed, const FieldPlace& at, std::string text) {
  if (at.width == 0) return {false, 0, text};
  const auto width = static_cast<std::size_t>(at.width);
  const std::string fill = blanks(width - std::min(width, text.size()));
  ed.console.write(fill);
  text += fill;
  left(ed, at.width);
  restore_marker_row(ed, at);
  return {false, 0, text};
}

}  // namespace

FieldResult input_field(Editor& ed, int code, int row, int column, const std::string& current,
                        const std::string* below) {
  const FieldCode f = split_code(code);
  const FieldPlace at{row, column, f.width, below};
  std::string* slot = f.slot > 0 ? &ed.ditto[static_cast<std::size_t>(f.slot)] : nullptr;
  FieldTyping typing(field_rules(ed, f, ed.command_keys));
  if (f.width > 0) draw_marker(ed, at);
  const TypingStep end = type_field(ed, typing, slot);
  if (end.event == TypingEvent::Command) {
    // The field keeps its old value.
    if (f.width > 0) left(ed, static_cast<int>(typing.text().size()));
    show_kept(ed, at, current);
    return {true, end.key, {}};
  }
  if (!typing.text().empty()) return typed_value(ed, at, typing.text());
  if (ed.mode == Mode::Add) {
    std::string ditto;
    if (slot != nullptr) {
      ditto = slot->substr(0, static_cast<std::size_t>(f.width));
      ed.console.write(ditto);
    }
    return typed_value(ed, at, ditto);
  }
  // Typing and erasing, or a rejected value's "UDF", left other text where the kept value
  // stands: the field shows that value again.
  show_kept(ed, at, current);
  return {false, 0, current, true};
}

void show_invalid(Editor& ed, int row, int column, int width, const std::string& text,
                  bool letter) {
  Console& c = ed.console;
  if (letter) {
    left(ed, 1);
  } else if (steered(c)) {
    left(ed, width);
  } else {
    go_to(c, row, column);
  }
  c.write(text);
  left(ed, static_cast<int>(text.size()));
}

}  // namespace zembra::zemb03
