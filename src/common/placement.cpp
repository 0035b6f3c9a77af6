#include "common/placement.h"

#include <string>

namespace zembra {

void go_to(Console& console, int row, int column) {
  if (console.machine_type() != 2) {
    console.move_to(row, column);
    return;
  }
  const Screen& s = console.screen();
  if (row < s.cursor_row || (row == s.cursor_row && (column < s.cursor_column || s.wrap_pending))) {
    console.write('\x1e');
  }
  if (row > s.cursor_row) {
    const int down = row - s.cursor_row;
    console.write('\r');
    console.write(std::string(static_cast<std::size_t>(down), '\n'));
  }
  if (column > s.cursor_column) {
    console.write(std::string(static_cast<std::size_t>(column - s.cursor_column), ' '));
  }
}

void write_at(Console& console, int row, int column, std::string_view text) {
  go_to(console, row, column);
  console.write(text);
}

}  // namespace zembra
