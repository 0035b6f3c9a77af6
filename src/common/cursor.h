#pragma once
// The cursor on either machine, from one place. Machine type 1 (and 0) has the console's own
// operations (move to a place, clear the screen); machine type 2, the KAYPRO II, has none and
// is steered by control bytes from where its cursor stands (kaypro:: in console.h). Programs
// move the cursor through these operations; where a screen differs by machine it reads
// the machine's layout below instead of asking for the machine type.

#include <cstdint>
#include <string_view>

#include "common/console.h"

namespace zembra {

// What the machine type changes.
struct MachineLayout {
  bool steered;        // no cursor positioning: moves are control bytes from where it stands
  int picture_shift;   // the clear ends with a line end, so the set-up's picture stands lower
  int timeline_tasks;  // the tasks a timeline shows: the narrower screen keeps 1 to 20
  int disc_accounts;   // the accounts a data disc's customer directory takes (not drive C)
};

constexpr MachineLayout machine_layout(int machine_type) {
  return machine_type == 2 ? MachineLayout{true, 1, 20, 15} : MachineLayout{false, 0, 30, 4};
}
inline MachineLayout machine_layout(const Console& console) {
  return machine_layout(console.machine_type());
}
inline bool steered(const Console& console) {
  return machine_layout(console).steered;
}

// The screen row of a row of the set-up's picture, counted as on machine type 1; the account
// line keeps the last row on both machines.
constexpr int picture_row(int machine_type, int row) {
  return row + machine_layout(machine_type).picture_shift;
}
inline int picture_row(const Console& console, int row) {
  return picture_row(console.machine_type(), row);
}

// Column 1 of the row. Steered: home, a line end, then row - 2 line feeds (row 1 lies above
// the picture and is never reached this way).
void go_to_row(Console& console, int row);
// The row as go_to_row, then blanks along it up to the column.
void go_to_row_column(Console& console, int row, int column);
// The place, as a selector is put on a menu: steered, blanks along the picture's first row
// (row 2) up to the column, then line feeds down to the row.
void go_across_then_down(Console& console, int row, int column);
// The place from where the cursor stands, in reading order: steered, the home byte when the
// place lies before the cursor, a carriage return and line feeds down to the row, then blanks
// along the row. Those blanks overwrite the cells they pass, so a steered screen places its
// texts in reading order.
void go_to(Console& console, int row, int column);
void write_at(Console& console, int row, int column, std::string_view text);

void home(Console& console);
// The same column, rows above or below (steered: up bytes, line feeds).
void up(Console& console, int rows);
void down(Console& console, int rows);
// Columns to the left, one step each.
void left(Console& console, int columns);
// The last count typed characters taken back: a step left, a blank, a step left each.
// Inline: every rubbed-out key of every field passes here.
inline void rub_out(Console& console, int count) {
  static constexpr char kOne[] = {kStepLeft, ' ', kStepLeft};
  for (int n = 0; n < count; ++n) console.write(std::string_view(kOne, sizeof kOne));
}
// Under a field that starts at (row, column): from the field's first character to the
// place under it (steered: a line feed), and from there, after `written` characters, back
// on the field's row (steered: an up byte, and steps left to the start).
enum class AfterUnder : std::uint8_t { AtStart, AtEnd };
void to_under(Console& console, int row, int column);
void back_from_under(Console& console, int row, int column, int written,
                     AfterUnder after = AfterUnder::AtStart);
// Both, with the text written under the field between them.
void write_under(Console& console, int row, int column, std::string_view text,
                 AfterUnder after = AfterUnder::AtStart);
// Column 1 of the row; steered, it is the row the cursor stands on (a carriage return).
void to_row_start(Console& console, int row);
// Rows from..to blanked over their first width columns, the cursor then at column 1 of the
// row after them. Steered, they are the rows from the one the cursor stands on, each left
// with a line end.
void blank_rows(Console& console, int from, int to, int width);
// Column 1 of the row below the cursor (steered: a line end).
void to_next_row(Console& console);
// The screen cleared and the cursor home; steered, the clear byte without the line end the
// set-up's picture follows it with.
void clear_screen_alone(Console& console);
// The first width columns of the row blanked, the cursor left at the row's start. Steered,
// it is the row the cursor stands on.
void blank_field(Console& console, int row, int width);

}  // namespace zembra
