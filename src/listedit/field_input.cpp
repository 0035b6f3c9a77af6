// One field: marker, keys one at a time, the character type's rule, ditto slot, CR.
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr char kLeft = 29;

// The command key a character stands for on this screen, or 0.
int command_of(const Editor& ed, char ch) {
  const int screen = ed.kind.screen;
  switch (ch) {
    case key::kEscape:
    case key::ctrl('R'):
    case key::ctrl('N'):
    case key::ctrl('P'):
    case key::ctrl('A'):
    case key::ctrl('E'):
    case key::ctrl('L'):
      return ch;
    case key::ctrl('D'):
      return screen == 22 ? 0 : ch;
    case key::ctrl('I'):
      return screen == 22 || screen == 23 ? 0 : ch;
    case key::ctrl('G'):
      return screen == 11 ? ch : 0;
    default:
      return 0;
  }
}

bool digit_rule(char ch, bool first) {
  return (ch >= '1' && ch <= '9') || (ch == '0' && !first);
}

struct Typing {
  std::string text;
  bool point = false;
  int decimals = 0;
};

bool accepts(int type, char ch, const Typing& t) {
  const auto c = static_cast<unsigned char>(ch);
  const bool first = t.text.empty();
  switch (type) {
    case 1:
      return digit_rule(ch, first);
    case 2:
      if (t.point && t.decimals >= 2) return false;
      if (ch == '.') return !t.point;
      return ch == ' ' || digit_rule(ch, first);
    case 3:
      return c >= 33 && c <= 126;
    case 4:
      return ch >= '0' && ch <= '9';
    case 5:
      return ch == ' ' || digit_rule(ch, first);
    case 7:
      return c >= 32 && c <= 126;
    default:
      return false;
  }
}

void draw_marker(Editor& ed, int row, int column, int width) {
  Console& c = ed.console;
  const std::string marker = repeat('^', static_cast<std::size_t>(width));
  if (ed.kaypro()) {
    c.write('\n');
    c.write(marker);
    c.write('\x0b');
    c.write(repeat('\b', static_cast<std::size_t>(width)));
    return;
  }
  c.move_to(row + 1, column);
  c.write(marker);
  c.move_to(row, column);
}

void restore_marker_row(Editor& ed, int row, int column, int width, const std::string* below) {
  Console& c = ed.console;
  const auto w = static_cast<std::size_t>(width);
  const std::string under = below ? fit(*below, w) : blanks(w);
  if (ed.kaypro()) {
    c.write('\n');
    c.write(under);
    c.write('\x0b');
    return;
  }
  c.move_to(row + 1, column);
  c.write(under);
  c.move_to(row, column + width);
}

}  // namespace

FieldResult input_field(Editor& ed, int code, int row, int column, const std::string& current,
                        const std::string* below) {
  const FieldCode f = split_code(code);
  Console& c = ed.console;
  std::string* slot = f.slot > 0 ? &ed.ditto[static_cast<std::size_t>(f.slot)] : nullptr;
  const auto width = static_cast<std::size_t>(f.width);
  if (f.width > 0) draw_marker(ed, row, column, f.width);
  Typing t;
  for (;;) {
    const std::string k = c.wait_key();
    if (k.size() != 1) continue;  // function and cursor keys
    const char ch = k[0];
    if (const int command = command_of(ed, ch); command != 0) {
      // The field keeps its old value: it shows it again, and its marker gives way.
      if (f.width > 0) {
        left(ed, static_cast<int>(t.text.size()));
        c.write(fit(current, width));
        left(ed, f.width);
        restore_marker_row(ed, row, column, f.width, below);
      }
      return {true, command, {}};
    }
    if (ch == key::kReturn) {
      if (!t.text.empty()) break;
      if (ed.mode == Mode::Add) {
        if (slot != nullptr) {
          t.text = slot->substr(0, width);
          c.write(t.text);
        }
        break;
      }
      if (ed.mode == Mode::Edit || ed.mode == Mode::Insert) {
        if (f.width > 0) {
          // Typing and erasing, or a rejected value's "UDF", left other text where the
          // kept value stands: the field shows that value again.
          c.write(fit(current, width));
          left(ed, f.width);
          restore_marker_row(ed, row, column, f.width, below);
        }
        return {false, 0, current, true};
      }
      continue;
    }
    if (ch == key::kBackspace) {
      if (t.text.empty()) {
        t = Typing{};
        continue;
      }
      t.text.pop_back();
      if (slot != nullptr) *slot = t.text;
      c.write("\x1d \x1d");
      if (t.point && --t.decimals < 0) {
        t.point = false;
        t.decimals = 0;
      }
      continue;
    }
    if (ch == key::kDelete) {
      for (std::size_t i = 0; i < t.text.size(); ++i) c.write("\x1d \x1d");
      t = Typing{};
      continue;
    }
    if (t.text.size() >= width || !accepts(f.type, ch, t)) continue;
    if (f.type == 2) {
      if (ch == '.') {
        t.point = true;
      } else if (t.point) {
        ++t.decimals;
      }
    }
    t.text += ch;
    c.write(ch);
    if (slot != nullptr) *slot = t.text;
  }
  if (f.width == 0) return {false, 0, t.text};
  const std::string fill = blanks(width - std::min(width, t.text.size()));
  c.write(fill);
  t.text += fill;
  left(ed, f.width);
  restore_marker_row(ed, row, column, f.width, below);
  return {false, 0, t.text};
}

void show_invalid(Editor& ed, int row, int column, int width, const std::string& text,
                  bool letter) {
  Console& c = ed.console;
  if (letter) {
    c.write(kLeft);
  } else if (ed.kaypro()) {
    left(ed, width);
  } else {
    c.move_to(row, column);
  }
  c.write(text);
  left(ed, static_cast<int>(text.size()));
}

}  // namespace zembra::zemb03
