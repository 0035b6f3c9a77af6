#pragma once
// The pieces of the menu program ZEMB02, shared between its files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/common.h"

namespace zembra::zemb02 {

// A selection menu as the engine drives it: items in a column, boxes at column 25.
struct SelectionMenu {
  std::int16_t menu_id;
  std::int16_t item_count;
  std::int16_t top_row;
  std::int16_t item_spacing;
  std::int16_t cursor_column;
};

inline constexpr int kBoxColumn = 25;
inline constexpr int kSelectorColumn = 26;

// The selector "X" and its erasing, each leaving the cursor on the box's inside.
void write_selector(Console& console);
void erase_selector(Console& console);
// The selector on a row from wherever the cursor stands.
void place_selector(Console& console, int row);

// The keys that move the selector: carriage return or down arrow, backspace or up arrow.
bool moves_down(std::string_view k);
bool moves_up(std::string_view k);
// The menu's keys on the bottom row.
void write_key_line(Console& console, std::string_view keys);
inline constexpr std::string_view kMenuKeys =
    "X CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE   ? HELP";

// Drives a drawn menu: the item chosen by X or x, or nothing when "?" asked for help.
std::optional<int> run_menu(const SelectionMenu& menu, Console& console);

// The nine help pages; the caller then shows the main menu. The limits are this drive's
// and machine type's.
void show_help_pages(Console& console, const HandOverBlock& block);

// The two lines of the data disc label, 50 characters each.
struct DiscLabel {
  std::string line1;
  std::string line2;
};

// Reads the label from the master initialization file, asking for one first when the
// disc has none.
DiscLabel read_disc_label(const HandOverBlock& block, Machine& machine);
// "SETUP DATA DISC LABEL": a new label, saved before it returns.
void enter_disc_label(const HandOverBlock& block, Machine& machine);

// The multiple summary printout selection menu. Each returns the report program to hand
// over to, or nothing when the operator went back to the purchaser sales summary menu.
std::optional<ProgramName> printout_menu(HandOverBlock& block, Console& console);
std::optional<ProgramName> continue_batch(HandOverBlock& block, Console& console);

}  // namespace zembra::zemb02
