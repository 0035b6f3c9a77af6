/*
 * Carries out each cursor move in one of two ways: as a direct move_to, or, on a steered console,
 * as bytes whose effect depends on where the cursor stands. Steered calls therefore build on the
 * ones before them, and several ignore the row they are given and trust the caller to be on it
 * already. go_to instead reads the position back from the screen model.
 */
#include "common/cursor.h"

#include <algorithm>
#include <string>

#include "common/text.h"

namespace zembra {
namespace {

std::string times(char c, int count) {
  // A negative count gives no characters: go_to_row asks for -1 line feeds at row 1, which would
  // become a huge size without the max.
  return repeat(c, static_cast<std::size_t>(std::max(0, count)));
}

}  // namespace

void go_to_row(Console& console, int row) {
  if (!steered(console)) {
    console.move_to(row, 1);
    return;
  }
  console.write(kaypro::kHome);
  console.line_end();
  console.write(times('\n', row - 2));
}

void go_to_row_column(Console& console, int row, int column) {
  if (!steered(console)) {
    console.move_to(row, column);
    return;
  }
  go_to_row(console, row);
  console.write(times(' ', column - 1));
}

void go_across_then_down(Console& console, int row, int column) {
  if (!steered(console)) {
    console.move_to(row, column);
    return;
  }
  // A line feed keeps the column, so the way down leaves the rows between untouched; only row 2 is
  // overwritten with blanks.
  go_to_row(console, 2);
  console.write(times(' ', column - 1));
  console.write(times('\n', row - 2));
}

void go_to(Console& console, int row, int column) {
  if (!steered(console)) {
    console.move_to(row, column);
    return;
  }
  const Screen& s = console.screen();
  // s refers to the live model, so the tests below see the position after the home byte. From row
  // 5, column 20 to row 5, column 10 it goes home, then four line feeds down and nine blanks
  // across. A pending wrap also forces the way home, since a blank written then would land on the
  // next row.
  if (row < s.cursor_row || (row == s.cursor_row && (column < s.cursor_column || s.wrap_pending))) {
    console.write(kaypro::kHome);
  }
  if (row > s.cursor_row) {
    const int down = row - s.cursor_row;
    console.write('\r');
    console.write(times('\n', down));
  }
  if (column > s.cursor_column) console.write(times(' ', column - s.cursor_column));
}

void write_at(Console& console, int row, int column, std::string_view text) {
  go_to(console, row, column);
  console.write(text);
}

void home(Console& console) {
  if (steered(console)) {
    console.write(kaypro::kHome);
  } else {
    console.move_to(1, 1);
  }
}

void up(Console& console, int rows) {
  const Screen& s = console.screen();
  if (steered(console)) {
    console.write(times(kaypro::kUp, rows));
  } else {
    console.move_to(s.cursor_row - rows, s.cursor_column);
  }
}

void down(Console& console, int rows) {
  const Screen& s = console.screen();
  if (steered(console)) {
    // On row 24 these line feeds scroll the screen, while move_to below stops at the last row.
    console.write(times('\n', rows));
  } else {
    console.move_to(s.cursor_row + rows, s.cursor_column);
  }
}

void left(Console& console, int columns) {
  for (int n = 0; n < columns; ++n) console.back_step();
}

void to_row_start(Console& console, int row) {
  if (steered(console)) {
    console.write('\r');
  } else {
    console.move_to(row, 1);
  }
}

void to_under(Console& console, int row, int column) {
  if (steered(console)) {
    down(console, 1);
  } else {
    go_to(console, row + 1, column);
  }
}

void back_from_under(Console& console, int row, int column, int written, AfterUnder after) {
  const bool to_start = after == AfterUnder::AtStart;
  if (steered(console)) {
    // The up byte keeps the column. After five characters under a field at column 10 the cursor is
    // at 15, which is already the end position, and five steps left bring it back to 10.
    up(console, 1);
    if (to_start) left(console, written);
  } else {
    go_to(console, row, to_start ? column : column + written);
  }
}

void write_under(Console& console, int row, int column, std::string_view text, AfterUnder after) {
  to_under(console, row, column);
  console.write(text);
  back_from_under(console, row, column, static_cast<int>(text.size()), after);
}

void blank_rows(Console& console, int from, int to, int width) {
  if (steered(console)) {
    for (int r = from; r <= to; ++r) {
      blank_field(console, r, width);
      console.line_end();
    }
    return;
  }
  for (int r = from; r <= to; ++r) {
    go_to_row(console, r);
    console.write(times(' ', width));
  }
  go_to_row(console, to + 1);
}

void to_next_row(Console& console) {
  if (steered(console)) {
    console.line_end();
  } else {
    go_to_row(console, console.screen().cursor_row + 1);
  }
}

void clear_screen_alone(Console& console) {
  if (steered(console)) {
    console.write(kaypro::kClear);
  } else {
    console.clear_screen();
  }
}

void blank_field(Console& console, int row, int width) {
  to_row_start(console, row);
  // Blanks over all 80 columns leave a wrap pending; the return to the row's start drops it, so
  // the row below stays untouched.
  console.write(times(' ', width));
  to_row_start(console, row);
}

}  // namespace zembra
