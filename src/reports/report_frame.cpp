#include "reports/report_frame.h"

#include <chrono>
#include <string_view>
#include <utility>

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

// The page before `page` (a section before the last one is complete), or `page` itself.
Page previous_page(const Report& report, const Page& page) {
  if (page.first > 0) return {page.section, page.first - kPageLines};
  if (page.section == 0) return page;
  const std::size_t lines = report.sections()[page.section - 1].lines.size();
  return {page.section - 1, lines == 0 ? 0 : (lines - 1) / kPageLines * kPageLines};
}

void show_page(Rows& rows, const ReportScreen& screen, Report& report, const Page& page) {
  report.make_page(page.section, page.first);
  const Section& section = report.sections()[page.section];
  rows.show(3, section.line3.empty() ? header_line(screen, 3) : section.line3);
  for (int i = 0; i < kRowsShown; ++i) {
    const std::size_t n = page.first + static_cast<std::size_t>(i);
    rows.show(kFirstRow + i, n < section.lines.size() ? section.lines[n] : std::string());
  }
  rows.message("ENTER COMMAND?");
}

// The heading lines of the printed page: the title line, then header lines 3 up to the
// mask line without their end blanks; made once for every page of a report.
std::vector<std::string> printed_heading(const ReportScreen& screen) {
  std::vector<std::string> heading;
  heading.push_back(title_line(screen));
  for (int n = 3; n < screen.mask_line; ++n) {
    heading.emplace_back(without_end_blanks(header_line(screen, n)));
  }
  return heading;
}

void print_page_header(PrintJob& job, const std::vector<std::string>& heading,
                       const PageHeaderData& header, int& page_number, const Section& section) {
  job.line(heading[0]);
  job.line();
  print_header_box(job, header, ++page_number);
  job.line();
  for (std::size_t n = 1; n < heading.size(); ++n) {
    // Heading line 3 is the section's own when it has one.
    if (n == 1 && !section.line3.empty()) {
      job.line(without_end_blanks(section.line3));
    } else {
      job.line(heading[n]);
    }
  }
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

void print_report(PrintJob& job, const ReportScreen& screen, const PageHeaderData& header,
                  int& page_number, const std::vector<Section>& sections) {
  const std::vector<std::string> heading = printed_heading(screen);
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const Section& section = sections[s];
    if (s > 0) job.form_feed();
    print_page_header(job, heading, header, page_number, section);
    int count = 12;
    for (const std::string& line : section.lines) {
      if (count > kPageLimit) {
        job.form_feed();
        print_page_header(job, heading, header, page_number, section);
        count = 12;
      }
      job.line(printed(line));
      ++count;
    }
  }
  job.line();
  job.line(repeat('-', 28) + "  END OF SUMMARY DATA  " + repeat('-', 28));
  job.form_feed();
  job.line();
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
    if (queued) {
      block.queue_item = static_cast<std::int16_t>(-block.queue_item);
    } else {
      // Shown long enough to be read before the menu comes back.
      rows.message("NO DATA INPUT FOR THIS FUNCTION ");
      machine.clock.pause(std::chrono::milliseconds(2000));
    }
    return ProgramName::ZEMB02;
  }

  if (queued) {
    report.make_all();
    PrintJob job(machine.printer);
    print_report(job, *screen, header, page_number, report.sections());
    // The menu stays on the screen in a batch; a job that did not go out is told there.
    const std::string problem = job.finish().error();
    if (!problem.empty()) tell_operator(machine.console, kQueueNoticeRow, problem);
    return ProgramName::ZEMB02;
  }

  Page shown{0, 0};
  show_page(rows, *screen, report, shown);
  for (;;) {
    const std::string k = machine.console.wait_key();
    if (key::is(k, key::kEscape)) return ProgramName::ZEMB02;
    if (key::is(k, key::ctrl('N'))) {
      shown = next_page(report, shown);
      show_page(rows, *screen, report, shown);
    } else if (key::is(k, key::ctrl('P'))) {
      shown = previous_page(report, shown);
      show_page(rows, *screen, report, shown);
    } else if (key::is(k, key::ctrl('L'))) {
      rows.message("LISTING OUTPUT TO PRINTER ");
      report.make_all();
      PrintJob job(machine.printer);
      print_report(job, *screen, header, page_number, report.sections());
      const std::string problem = job.finish().error();
      if (!problem.empty()) {
        rows.message("");
        tell_operator(machine.console, message_row(machine.console), problem);
      }
      rows.message("ENTER COMMAND?");
    }
  }
}

}  // namespace zembra::reports
