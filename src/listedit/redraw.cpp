// The screen as the set-up program leaves it: header lines, side panel, dashed line, key
// legend and status line. Needed again when a save that failed has cleared the screen.
#include "common/key_legend.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

std::string name_or_blank(const std::vector<std::string>& names, int k) {
  return k <= static_cast<int>(names.size()) ? names[static_cast<std::size_t>(k - 1)] : blanks(10);
}

// Rows 9 to 19 beside the entries: product codes (screen 12) or print sizes (screen 13).
std::string panel_row(const Editor& ed, int k) {
  std::string line;
  if (ed.kind.screen == 12) {
    place(line, 56, "!! " + name_or_blank(ed.sizes, k) + " " + name_or_blank(ed.sizes, k + 15));
  } else if (ed.kind.screen == 13) {
    place(line, 66, "!! " + name_or_blank(ed.sizes, k));
  }
  return line;
}

}  // namespace

void redraw_screen(Editor& ed) {
  Console& c = ed.console;
  c.clear_screen();
  c.write_line(trim_right(ed.header_lines[0]));
  c.line_end();
  for (std::size_t r = 2; r < ed.header_lines.size(); ++r) {
    c.write_line(trim_right(ed.header_lines[r]));
  }
  for (int k = 5; k <= 15; ++k) c.write_line(panel_row(ed, k));
  c.write_line(repeat('-', 79));
  const auto lines = key_legend(LegendKind::List, ed.kind.screen);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i + 1 < lines.size()) {
      c.write_line(lines[i]);
    } else {
      c.write(lines[i]);
    }
  }
  show_status_line(ed);
}

}  // namespace zembra::zemb03
