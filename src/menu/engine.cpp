// The selection-menu engine: carriage return or the down arrow down, backspace or the up
// arrow up, both wrapping round, X or x chooses, "?" asks for the help pages.

#include <string>

#include "common/cursor.h"
#include "menu/menu_parts.h"

namespace zembra::zemb02 {

bool moves_down(std::string_view k) {
  return key::is(k, key::kReturn) || k == std::string_view("\0P", 2);
}

bool moves_up(std::string_view k) {
  return key::is(k, key::kBackspace) || k == std::string_view("\0H", 2);
}

void write_key_line(Console& console, std::string_view keys) {
  // Centred on the bottom row, which no menu uses, clear of column 80.
  write_at(console, Screen::kRows, static_cast<int>(Screen::kColumns - keys.size()) / 2 + 1, keys);
}

void write_selector(Console& console) {
  console.write('X');
  console.back_step();
}

void erase_selector(Console& console) {
  console.write(' ');
  console.back_step();
}

void place_selector(Console& console, int row) {
  go_across_then_down(console, row, kSelectorColumn);
  write_selector(console);
}

std::optional<int> run_menu(const SelectionMenu& menu, Console& console) {
  int item = 1;
  int row = menu.top_row;
  place_selector(console, row);
  for (;;) {
    const std::string k = console.wait_key();
    if (moves_down(k)) {
      ++item;
      erase_selector(console);
      if (item > menu.item_count) {
        item = 1;
        row = menu.top_row;
        place_selector(console, row);
        continue;
      }
      row += menu.item_spacing;
      down(console, menu.item_spacing);
      write_selector(console);
    } else if (moves_up(k)) {
      --item;
      erase_selector(console);
      if (item < 1) {
        item = menu.item_count;
        row = menu.top_row + (menu.item_count - 1) * menu.item_spacing;
        place_selector(console, row);
        continue;
      }
      row -= menu.item_spacing;
      up(console, menu.item_spacing);
      write_selector(console);
    } else if (key::is(k, 'X') || key::is(k, 'x')) {
      return item;
    } else if (key::is(k, '?')) {
      return std::nullopt;
    }
  }
}

}  // namespace zembra::zemb02
