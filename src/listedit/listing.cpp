// CTRL-L: the whole list on the printer, 44 entries a page under the boxed header.
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr int kHeaderLines = 12;
constexpr int kLastLine = 55;

void print_header(Editor& ed, PrintJob& job) {
  ed.page_number += 1;
  job.line(ed.header_lines[0].substr(0, 79));
  job.line();
  print_header_box(job, ed.header, ed.page_number);
  job.line();
  for (int r = 3; r < ed.kind.first_row; ++r) {
    job.line(ed.header_lines[static_cast<std::size_t>(r - 1)].substr(0, 79));
  }
}

}  // namespace

void list_to_printer(Editor& ed) {
  clear_message_row(ed);
  ed.console.write("LISTING OUTPUT TO PRINTER ");
  std::string trouble;
  {
    PrintJob job(ed.machine.printer);
    print_header(ed, job);
    int lines = kHeaderLines;
    for (int i = 1; i <= ed.count; ++i) {
      if (lines > kLastLine) {
        job.form_feed();
        print_header(ed, job);
        lines = kHeaderLines;
      }
      job.line(entry_line(ed, i));
      ++lines;
    }
    job.line();
    job.line(repeat('-', 29) + "  END OF INPUT DATA  " + repeat('-', 29));
    job.form_feed();
    job.line();
    trouble = job.finish().error();
  }
  if (!trouble.empty()) ed.message = trim_right(fit(trouble, kPromptMessageWidth)) + " ";
  clear_message_row(ed);
}

}  // namespace zembra::zemb03
