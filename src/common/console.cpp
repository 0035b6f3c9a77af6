/*
 * Applies a stream of bytes to the screen model and shows that model before keys are read. Runs of
 * printable bytes go straight into the cells of a row, while the others are handed on as control
 * bytes that move the cursor, clear or beep. A full row leaves the cursor in its last column with
 * wrap_pending set, and both the printing and the moving code have to keep that flag right.
 */
#include "common/console.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace zembra {

void Console::put(char c) {
  Screen& s = screen_;
  // The wrap waits for the next character, so a text that ends exactly in column 80 of row 24 does
  // not scroll the screen.
  if (s.wrap_pending) {
    s.wrap_pending = false;
    s.cursor_column = 1;
    line_down();
  }
  s.at(s.cursor_row, s.cursor_column) = Cell{c, fg_, bg_};
  if (s.cursor_column == Screen::kColumns) {
    s.wrap_pending = true;
  } else {
    ++s.cursor_column;
  }
}

void Console::line_down() {
  if (screen_.cursor_row == Screen::kRows) {
    screen_.scroll_up(fg_, bg_);
  } else {
    ++screen_.cursor_row;
  }
}

void Console::control(unsigned char byte) {
  Screen& s = screen_;
  // This flag hides the namespace of the same name, but kaypro:: in the cases below still finds
  // the namespace, because a name before :: is never looked up as a variable.
  const bool kaypro = machine_type_ == 2;
  auto left = [&] {
    // With a wrap pending the cursor still stands in column 80, so a step left drops the wrap and
    // goes to 79.
    s.wrap_pending = false;
    s.cursor_column = std::max(1, s.cursor_column - 1);
  };
  switch (static_cast<char>(byte)) {
    case 7:
      ++s.beeps;
      break;
    case 10:
      s.wrap_pending = false;
      line_down();
      break;
    case 13:
      s.wrap_pending = false;
      s.cursor_column = 1;
      break;
    case kStepLeft:
      left();
      break;
    case kaypro::kLeft:
      if (kaypro) left();
      break;
    case kaypro::kUp:
      if (kaypro) {
        s.wrap_pending = false;
        s.cursor_row = std::max(1, s.cursor_row - 1);
      }
      break;
    case kaypro::kClear:
      if (kaypro) clear_screen_type1();
      break;
    case kaypro::kHome:
      if (kaypro) {
        s.wrap_pending = false;
        s.cursor_row = 1;
        s.cursor_column = 1;
      }
      break;
    default:
      break;
  }
}

void Console::write(std::string_view bytes) {
  Screen& s = screen_;
  const char* p = bytes.data();
  const char* const end = p + bytes.size();
  const auto printable = [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 32 && byte != 127;
  };
  while (p != end) {
    if (!printable(*p)) {
      control(static_cast<unsigned char>(*p++));
      continue;
    }
    if (s.wrap_pending) {
      s.wrap_pending = false;
      s.cursor_column = 1;
      line_down();
    }
    const int column = s.cursor_column;
    if (column < 1 || column > Screen::kColumns || s.cursor_row < 1 ||
        s.cursor_row > Screen::kRows) {
      put(*p++);  // a cursor set outside the screen: one byte at a time, as ever
      continue;
    }
    // The printable bytes that fit on the row, in one pass, with the same wrap rule as put.
    Cell* cell = &s.at(s.cursor_row, column);
    // From column 78 with ten bytes to go, 80 - 78 + 1 = 3 bytes fit. The sum 78 + 3 = 81 then
    // lies past the row, so the cursor stays at 80 with the wrap pending, and the next pass writes
    // the other seven.
    const char* const stop = p + std::min<std::ptrdiff_t>(Screen::kColumns - column + 1, end - p);
    const char* const from = p;
    const std::uint8_t fg = fg_;
    const std::uint8_t bg = bg_;
    while (p != stop && printable(*p)) *cell++ = Cell{*p++, fg, bg};
    const auto n = static_cast<int>(p - from);
    if (column + n > Screen::kColumns) {
      s.cursor_column = Screen::kColumns;
      s.wrap_pending = true;
    } else {
      s.cursor_column = column + n;
    }
  }
}

void Console::clear_screen_type1() {
  screen_.fill(fg_, bg_);
  screen_.cursor_row = 1;
  screen_.cursor_column = 1;
  screen_.wrap_pending = false;
}

void Console::clear_screen() {
  if (machine_type_ == 2) {
    // The line end after the clear leaves the cursor in column 1 of row 2, not at home.
    write(kaypro::kClear);
    line_end();
  } else {
    clear_screen_type1();
  }
}

void Console::back_step() {
  write(machine_type_ == 2 ? kaypro::kLeft : kStepLeft);
}

void Console::move_to(int row, int column) {
  screen_.cursor_row = std::clamp(row, 1, Screen::kRows);
  screen_.cursor_column = std::clamp(column, 1, Screen::kColumns);
  screen_.wrap_pending = false;
}

void Console::set_colours(int foreground, int background, int border) {
  // Cells already written keep their colours; only later writes and clears use the new ones.
  fg_ = static_cast<std::uint8_t>(foreground & 15);
  bg_ = static_cast<std::uint8_t>(background & 15);
  screen_.border = static_cast<std::uint8_t>(border & 15);
}

void Console::flush() {
  if (view_ != nullptr) view_->show(screen_);
}

void Console::show_message_line() {
  std::string line = notices_ != nullptr ? notices_->take() : std::string();
  const bool trouble = !line.empty();
  // The information line is taken only when no trouble was found, so otherwise it is kept for a
  // later key call.
  if (!trouble) line = std::exchange(information_, {});
  if (line.empty()) return;
  // The cells are set directly, which leaves the cursor, the pending wrap and the colours alone. A
  // line is cut at 79 characters and a shorter one is filled up with blanks.
  for (int c = 1; c < Screen::kColumns; ++c) {
    Cell& cell = screen_.at(Screen::kRows, c);
    cell.ch = c <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(c - 1)] : ' ';
  }
  if (trouble) ++screen_.beeps;
}

std::string Console::poll_key() {
  show_notice();
  flush();
  return keys_.poll_key();
}

std::string Console::poll_key_within(std::chrono::milliseconds longest) {
  flush();
  return keys_.poll_key_within(longest);
}

std::string Console::wait_key() {
  show_notice();
  flush();
  for (;;) {
    // This asks the key source itself, so a notice that arrives during the wait is not shown
    // before the next key call.
    std::string k = keys_.poll_key();
    if (!k.empty()) return k;
  }
}

}  // namespace zembra
