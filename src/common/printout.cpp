#include "common/printout.h"

#include <utility>

#include "common/text.h"

namespace zembra {

namespace {

constexpr int kHeadingLines = 12;

}  // namespace

Printout::Printout(Printer& printer, const PageHeaderData& header, int& page_number, int page_limit,
                   PrintoutHeading heading)
    : job_(printer),
      header_(header),
      page_number_(page_number),
      page_limit_(page_limit),
      heading_(std::move(heading)) {
  print_heading();
}

void Printout::new_page() {
  job_.form_feed();
  print_heading();
}

void Printout::print_heading() {
  job_.line(heading_.title);
  job_.line();
  print_header_box(job_, header_, ++page_number_, heading_.name_label);
  job_.line();
  for (const std::string& line : heading_.lines) job_.line(line);
  lines_ = kHeadingLines;
}

Status Printout::finish(std::string_view end_words, int dashes) {
  const std::string dash_run = repeat('-', static_cast<std::size_t>(dashes));
  job_.line();
  job_.line(dash_run + "  " + std::string(end_words) + "  " + dash_run);
  job_.form_feed();
  job_.line();
  return job_.finish();
}

}  // namespace zembra
