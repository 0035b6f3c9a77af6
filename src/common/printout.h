#pragma once
// A paged printout: one print job of pages, each begun by its heading (a title line, an
// empty line, the boxed page header, an empty line, the heading lines), a new page once the
// page holds more than its limit of lines, and the end line of the job. The heading counts
// as 12 lines, whatever it holds; page numbers count on across the jobs of one run.

#include <string>
#include <string_view>
#include <vector>

#include "common/page_header.h"
#include "common/printer.h"

namespace zembra {

struct PrintoutHeading {
  std::string title;
  std::vector<std::string> lines;  // under the box
  std::string_view name_label = "* NAME: ";
};

class Printout {
 public:
  // Begins the job and its first page. page_limit: a new page is begun before a line once
  // more than this many lines stand on the page.
  Printout(Printer& printer, const PageHeaderData& header, int& page_number, int page_limit,
           PrintoutHeading heading);
  Printout(const Printout&) = delete;
  Printout& operator=(const Printout&) = delete;

  // The heading of the pages begun from now on.
  void set_heading(PrintoutHeading heading) { heading_ = std::move(heading); }
  PrintoutHeading& heading() { return heading_; }
  // A form feed and the heading.
  void new_page();
  void new_page_if_full() {
    if (lines_ > page_limit_) new_page();
  }
  // A line, on a new page when this one is full.
  void line(std::string_view text = {}) {
    new_page_if_full();
    line_on_this_page(text);
  }
  // A line kept on this page with the lines before it.
  void line_on_this_page(std::string_view text = {}) {
    job_.line(text);
    ++lines_;
  }
  // An empty line, the end line (dashes, the words between two blanks each side, dashes),
  // a form feed and an empty line; then the job goes out, or the failure says what the
  // printer made of it.
  Status finish(std::string_view end_words, int dashes);

 private:
  void print_heading();

  PrintJob job_;
  const PageHeaderData& header_;
  int& page_number_;
  int page_limit_;
  PrintoutHeading heading_;
  int lines_ = 0;
};

}  // namespace zembra
