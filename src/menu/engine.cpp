// The selection-menu engine: carriage return down, backspace up, both wrapping round,
// X or x chooses, "?" asks for the help pages.

#include <string>

#include "menu/menu_parts.h"

namespace zembra::zemb02 {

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
    if (key::is(k, key::kReturn)) {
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
    } else if (key::is(k, key::kBackspace)) {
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
