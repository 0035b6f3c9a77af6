#include "reports/report_frame.h"

#include <chrono>
#include <string_view>
#include <utility>

#include "common/pager.h"

namespace zembra::reports {

namespace {

constexpr int kLineWidth = 79;
constexpr int kPageLimit = 55;  // a new page once this many lines are on the page

// Where rows are reached: machine type 1 by position; machine type 2 from home by line
// feeds. Rows are those of the picture.
class Rows {
 public:
  explicit Rows(Console& console) : console_(console) {}

  void go(int row) { go_to_row(console_, picture_row(console_, row)); }

  void show(int row, const std::string& text) {
    go(row);
    console_.write(fit(text, kLineWidth));
  }
  void message(std::string_view text) {
    go(kMessageRow);
    console_.write(blanks(kLineWidth));
    go(kMessageRow);
    console_.write(text);
  }
  void account(const PageHeaderData& header) { show_account_line(console_, header); }
  Console& console() { return console_; }

 private:
  Console& console_;
};

std::string_view without_end_blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

// A report line as printed: cut to the line width, no blanks at its end.
std::string_view printed(std::string_view line) {
  return without_end_blanks(line.substr(0, kLineWidth));
}

struct Page {
  std::size_t section;
  std::size_t first;
  bool operator==(const Page&) const = default;
};

constexpr auto kPageLines = static_cast<std::size_t>(kRowsShown);

// The page after `page`, or `page` itself at the report's end.
Page next_page(Report& report, const Page& page) {
  report.make_page(page.section, page.first);
  const std::vector<Section>& sections = report.sections();
  if (page.first + kPageLines < sections[page.section].lines.size()) {
    return {page.section, page.first + kPageLines};
  }
  if (page.section + 1 < sections.size()) return {page.section + 1, 0};
  return page;
}

// The pages met so far, in order: a page of every ten lines of a section, and one for a
// section without lines. They are found as CTRL-N reaches them, the report made only as far.
class Pages {
 public:
  explicit Pages(Report& report) : report_(report) {}
  bool exists(std::size_t k) {
    while (pages_.size() <= k) {
      const Page next = next_page(report_, pages_.back());
      if (next == pages_.back()) return false;
      pages_.push_back(next);
    }
    return true;
  }
  const Page& operator[](std::size_t k) const { return pages_[k]; }

 private:
  Report& report_;
  std::vector<Page> pages_{{0, 0}};
};

void show_page(Rows& rows, const ReportScreen& screen, Report& report, const Page& page) {
  report.make_page(page.section, page.first);
  const Section& section = report.sections()[page.section];
  rows.show(3, section.line3.empty() ? header_line(screen, 3) : section.line3);
  show_rows(rows.console(), {kFirstRow, RowReach::EachFromHome}, kRowsShown, [&](int i) {
    const std::size_t n = page.first + static_cast<std::size_t>(i);
    return fit(n < section.lines.size() ? section.lines[n] : std::string(), kLineWidth);
  });
  rows.message("ENTER COMMAND?");
}

// The printed page's heading: the title line, then header lines 3 up to the mask line
// without their end blanks.
PrintoutHeading printed_heading(const ReportScreen& screen) {
  PrintoutHeading heading{title_line(screen), {}};
  for (int n = 3; n < screen.mask_line; ++n) {
    heading.lines.emplace_back(without_end_blanks(header_line(screen, n)));
  }
  return heading;
}

// Heading line 3 is the section's own when it has one.
void section_heading(PrintoutHeading& heading, const ReportScreen& screen, const Section& section) {
  if (heading.lines.empty()) return;
  heading.lines[0] =
      without_end_blanks(section.line3.empty() ? header_line(screen, 3) : section.line3);
}

}  // namespace

void Report::make_page(std::size_t section, std::size_t first) {
  while (more_ && sections_.size() <= section + 1 &&
         (sections_.size() <= section || sections_[section].lines.size() <= first + kPageLines)) {
    if (!more_(sections_)) more_ = nullptr;
  }
}

void Report::make_all() {
  while (more_) {
    if (!more_(sections_)) more_ = nullptr;
  }
}

Report one_line_at_a_time(std::size_t count, std::function<std::string(std::size_t)> line) {
  if (count == 0) return Report(std::vector<Section>{});
  return Report([count, line = std::move(line),
                 next = std::size_t{0}](std::vector<Section>& sections) mutable {
    if (sections.empty()) sections.emplace_back();
    sections.back().lines.push_back(line(next++));
    return next < count;
  });
}

std::string print_report(Printer& printer, const ReportScreen& screen, const PageHeaderData& header,
                         int& page_number, const std::vector<Section>& sections) {
  PrintoutHeading first = printed_heading(screen);
  if (!sections.empty()) section_heading(first, screen, sections[0]);
  Printout printout(printer, header, page_number, kPageLimit, std::move(first));
  for (std::size_t s = 1; s <= sections.size(); ++s) {
    const Section& section = sections[s - 1];
    // Each part begins a page of its own.
    if (s > 1) {
      section_heading(printout.heading(), screen, section);
      printout.new_page();
    }
    for (const std::string& line : section.lines) printout.line(printed(line));
  }
  return printout.finish("END OF SUMMARY DATA", 28).error();
}

ProgramName run_report(HandOverBlock& block, Machine& machine, std::initializer_list<int> screens,
                       const ReportBuilder& build) {
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  const ReportScreen* screen = report_screen(block.screen_number);
  bool served = false;
  for (int n : screens) served = served || n == block.screen_number;
  if (screen == nullptr || !served) return ProgramName::ZEMB02;
  const bool queued = block.queue_item > 1;
  const RecordFile master(machine.disc, master_file(block), kFormRecordLength);
  const PageHeaderData header = read_page_header_data(machine.disc, block, master);
  int page_number = 0;
  Rows rows(machine.console);
  if (!queued) {
    rows.account(header);
    rows.message("ACCESSING ACCOUNT FILES ");
  }

  Report report = build(block, machine.disc, master);
  report.make_page(0, 0);
  if (report.sections().empty()) {
    return tell_no_data(block, machine.clock, queued,
                        [&](std::string_view text) { rows.message(text); });
  }

  if (queued) {
    report.make_all();
    // The menu stays on the screen in a batch; a job that did not go out is told there.
    const std::string problem =
        print_report(machine.printer, *screen, header, page_number, report.sections());
    if (!problem.empty()) tell_operator(machine.console, kQueueNoticeRow, problem);
    return ProgramName::ZEMB02;
  }

  Pages pages(report);
  Pager pager([&](std::size_t k) { return pages.exists(k); });
  pager.run(
      machine.console, [&](std::size_t k) { show_page(rows, *screen, report, pages[k]); },
      [&](const std::string& k) {
        if (!key::is(k, key::ctrl('L'))) return;
        rows.message("LISTING OUTPUT TO PRINTER ");
        report.make_all();
        const std::string problem =
            print_report(machine.printer, *screen, header, page_number, report.sections());
        if (!problem.empty()) {
          rows.message("");
          tell_operator(machine.console, message_row(machine.console), problem);
        }
        rows.message("ENTER COMMAND?");
      });
  return ProgramName::ZEMB02;
}

}  // namespace zembra::reports
