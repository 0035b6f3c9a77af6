// Screen operations of the editor, through the cursor layer: direct cursor moves on the IBM
// PC, control codes on the KAYPRO II.
#include "common/cursor.h"
#include "common/report_screen.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

// The editor's rows are those of the set-up's picture, which stands one row lower on the
// KAYPRO II: the entries stay under their headings there too.
void go_row(Editor& ed, int row) {
  go_to_row(ed.console, picture_row(ed.console, row));
}

// Steered, the row the cursor stands on, as wide as the kind's rows; otherwise the 55 columns
// a message takes.
void clear_message_row(Editor& ed) {
  clear_message_line(ed.console, steered(ed.console) ? ed.kind.blank_width : 55);
}

void clear_entry_row(Editor& ed) {
  blank_field(ed.console, ed.row, ed.kind.blank_width);
}

void blank_rows(Editor& ed, int from, int to) {
  zembra::blank_rows(ed.console, from, to, ed.kind.blank_width);
}

// The last row on both machines, below the picture: over the third legend line on the
// KAYPRO II, so it covers the whole row.
void show_status_line(Editor& ed) {
  show_account_line(ed.console, ed.header);
}

void write_blanks_to(Editor& ed, int column) {
  const int at = ed.console.screen().cursor_column;
  if (at < column) ed.console.write(blanks(static_cast<std::size_t>(column - at)));
}

void left(Editor& ed, int times) {
  ed.console.write(repeat(kStepLeft, static_cast<std::size_t>(std::max(0, times))));
}

std::string entry_line(const Editor& ed, int entry) {
  std::string line;
  line.reserve(Screen::kColumns);  // one block for the whole row
  line += printed_number(entry);
  const Entry& e = ed.entries[static_cast<std::size_t>(entry)];
  if (e.deleted) {
    place(line, 20, kDeletedText);
    return line;
  }
  for (int c = 0; c < ed.kind.shown; ++c) {
    const ColumnRule& col = ed.kind.columns[static_cast<std::size_t>(c)];
    if (col.start > 0) place(line, col.start, e.cols[static_cast<std::size_t>(c)]);
  }
  return line;
}

void show_page(Editor& ed) {
  go_row(ed, ed.kind.first_row);
  for (int i = ed.first; i <= ed.last; ++i) {
    // Padded to the blanking width, so nothing of an earlier row shows through.
    std::string line = entry_line(ed, i);
    line.resize(static_cast<std::size_t>(ed.kind.blank_width), ' ');
    ed.console.write(line);
    to_next_row(ed.console);
  }
  if (ed.mode != Mode::View) return;
  const int shown = ed.last >= ed.first ? ed.last - ed.first + 1 : 0;
  blank_rows(ed, ed.kind.first_row + shown, kEntryPromptRow);
  clear_message_row(ed);
}

void show_full_list(Editor& ed) {
  go_row(ed, kEntryPromptRow);
  ed.console.beep();
  // A full account directory is not the end: more accounts go on another disc.
  ed.console.write(
      ed.kind.kind == ListName::Accounts
          ? "MAX. ENTRY COUNT REACHED  -  MORE ACCOUNTS ON A NEW DISC: ZEMBRA --LIBRARY "
          : "MAX. ENTRY COUNT REACHED  -  NO MORE ADDITIONS ");
  ed.console.line_end();
}

}  // namespace zembra::zemb03
