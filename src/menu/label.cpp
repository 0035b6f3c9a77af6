// The data disc label: two lines of up to 50 characters in records 3 and 4 of the
// master initialization file, shown on the main menu.

#include <string>

#include "common/cursor.h"
#include "menu/menu_parts.h"

namespace zembra::zemb02 {
namespace {

// A label read from a disc that came from elsewhere may hold control bytes; they would
// move the cursor on the main menu, so they are shown as blanks.
std::string shown(std::string text) {
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 32 || byte > 126) c = ' ';
  }
  return text;
}

std::string read_line_text(Console& console) {
  // Only characters go into the label: a control key or a key without a character
  // would be stored and later move the cursor on the main menu.
  return *type_line(console, std::string::npos, false);
}

// Asks for both lines and saves them; a save the disc refused is shown under the
// prompts and the label is asked for again, so the operator never leaves it unsaved.
void label_entry(RecordFile& file, Console& console) {
  std::string error;
  for (;;) {
    console.clear_screen_type1();
    console.write_line("ENTER LABEL (MAX. 50 CHARACTERS PER LINE)");
    if (!error.empty()) {
      write_at(console, 4, 1, error.substr(0, Screen::kColumns - 1));
      go_to(console, 2, 1);
    }
    for (int n = 1; n <= 2; ++n) {
      console.write("LINE " + printed_number(n) + "  : ");
      const std::string line = read_line_text(console);
      const int record = n == 1 ? master::kLabelLine1 : master::kLabelLine2;
      set_label_line(file, record, line);
      console.line_end();
    }
    const Status saved = file.close();
    if (saved) return;
    error = saved.error();
  }
}

}  // namespace

DiscLabel read_disc_label(const HandOverBlock& block, Machine& machine) {
  for (;;) {
    RecordFile file(machine.disc, master_file(block), kFormRecordLength);
    if (file.status(master::kLabelLine1) != kLive) {
      label_entry(file, machine.console);
      continue;  // read back what the disc now holds
    }
    return {shown(label_line(file, master::kLabelLine1)),
            shown(label_line(file, master::kLabelLine2))};
  }
}

void enter_disc_label(const HandOverBlock& block, Machine& machine) {
  machine.console.clear_screen();
  RecordFile file(machine.disc, master_file(block), kFormRecordLength);
  label_entry(file, machine.console);
}

}  // namespace zembra::zemb02
