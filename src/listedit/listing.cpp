// CTRL-L: the whole list on the printer, 44 entries a page under the boxed header.
#include "common/printout.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr int kLastLine = 55;

// The screen's title and the heading lines between it and the first entry row.
PrintoutHeading heading(const Editor& ed) {
  PrintoutHeading h{ed.header_lines[0].substr(0, 79), {}};
  for (int r = 3; r < ed.kind.first_row; ++r) {
    h.lines.push_back(ed.header_lines[static_cast<std::size_t>(r - 1)].substr(0, 79));
  }
  return h;
}

}  // namespace

void list_to_printer(Editor& ed) {
  clear_message_row(ed);
  ed.console.write("LISTING OUTPUT TO PRINTER ");
  std::string trouble;
  {
    Printout printout(ed.machine.printer, ed.header, ed.page_number, kLastLine, heading(ed));
    for (int i = 1; i <= ed.count; ++i) printout.line(entry_line(ed, i));
    trouble = printout.finish("END OF INPUT DATA", 29).error();
  }
  if (!trouble.empty()) ed.message = prompt_message(trouble);
  clear_message_row(ed);
}

}  // namespace zembra::zemb03
