#pragma once
// The frame every report of this folder runs in: the lines shown ten at a time between the
// headings and the dashed line, CTRL-N and CTRL-P paging, CTRL-L printing the whole report
// under the boxed page header, ESC back to the menu program, and the printout queue run.

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/common.h"
#include "common/printout.h"
#include "common/report_screen.h"
#include "reports/report_screens.h"

namespace zembra::reports {

// One part of a report: an invoice per purchaser, or the whole report. A part other than
// the first starts a new printed page.
struct Section {
  std::string line3;  // header line 3 (screen row 3) for this part; empty keeps the heading
  std::vector<std::string> lines;
};

// A report of one section, its lines moved in, not copied.
inline std::vector<Section> one_section(Section&& section) {
  std::vector<Section> sections;
  sections.push_back(std::move(section));
  return sections;
}

// Rows of the picture (counted as on machine type 1; see picture_row).
inline constexpr int kFirstRow = 9;
inline constexpr int kRowsShown = 10;

// A report, made at once or a piece at a time: a long report shows its first page
// without waiting for the rest, which is made as the pages reach it (and all of it for
// the printer).
class Report {
 public:
  // Adds the next piece: lines to the last section, or a new section. False once the
  // report is complete (a call may add nothing and still say more is to come).
  using Maker = std::function<bool(std::vector<Section>&)>;

  Report(std::vector<Section> sections) : sections_(std::move(sections)) {}  // made at once
  explicit Report(Maker more) : more_(std::move(more)) {}

  // Makes on until the page from line `first` of section `section` is whole and what
  // follows it is known: a line after the page, the next section, or the report's end.
  void make_page(std::size_t section, std::size_t first);
  void make_all();
  const std::vector<Section>& sections() const { return sections_; }

 private:
  std::vector<Section> sections_;
  Maker more_;  // empty once the report is complete
};

// A report of one section of `count` lines, line(i) making line i (from 0) when the pages
// reach it; no line, no section.
Report one_line_at_a_time(std::size_t count, std::function<std::string(std::size_t)> line);

// Builds the report of block.screen_number; no section means no data for it. master: the
// master initialization file, read once for the page header and whatever else a report
// takes from it (rates, comments, the laboratories).
using ReportBuilder = std::function<Report(const HandOverBlock&, Disc&, const RecordFile& master)>;

// Serves one report screen from its start to the hand-over, the start guard included. A
// screen number not among `screens` goes straight back to the menu program.
ProgramName run_report(HandOverBlock& block, Machine& machine, std::initializer_list<int> screens,
                       const ReportBuilder& build);

// The printed report, every section from the first: one page header (title line, an empty
// line, the box, an empty line, the heading lines without the mask) and 44 lines to a page.
// One print job; empty when it went out, otherwise what the printer says became of it.
std::string print_report(Printer& printer, const ReportScreen& screen, const PageHeaderData& header,
                         int& page_number, const std::vector<Section>& sections);

}  // namespace zembra::reports
