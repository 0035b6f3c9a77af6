// The selection-menu engine: carriage return or the down arrow down, backspace or the up
// arrow up, both wrapping round, X or x chooses, "?" asks for the help pages.

#include <string>

#include "common/placement.h"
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
  if (console.machine_type() == 2) {
    // No cursor positioning: home, down to row 2 at column 26, then line feeds.
    console.write("\x1e\r\n");
    console.write("\x1e\n");
    console.write(std::string(kSelectorColumn - 1, ' '));
    console.write(std::string(static_cast<std::size_t>(row - 2), '\n'));
  } else {
    console.move_to(row, kSelectorColumn);
  }
  write_selector(console);
}

std::optional<int> run_menu(const SelectionMenu& menu, Console& console) {
  const bool kaypro = console.machine_type() == 2;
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
      if (kaypro) {
        console.write(std::string(static_cast<std::size_t>(menu.item_spacing), '\n'));
      } else {
        console.move_to(row, kSelectorColumn);
      }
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
      if (kaypro) {
        console.write(std::string(static_cast<std::size_t>(menu.item_spacing), '\x0b'));
      } else {
        console.move_to(row, kSelectorColumn);
      }
      write_selector(console);
    } else if (key::is(k, 'X') || key::is(k, 'x')) {
      return item;
    } else if (key::is(k, '?')) {
      return std::nullopt;
    }
  }
}

}  // namespace zembra::zemb02
