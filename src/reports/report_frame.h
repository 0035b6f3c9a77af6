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

// Builds the report of block.screen_number; no section means no data for it.
using ReportBuilder = std::function<std::vector<Section>(const HandOverBlock&, Disc&)>;

// Rows of the screen (machine type 1; machine type 2 shows the picture one row lower).
inline constexpr int kFirstRow = 9;
inline constexpr int kRowsShown = 10;
inline constexpr int kAccountRow = 24;

// Serves one report screen from its start to the hand-over, the start guard included. A
// screen number not among `screens` goes straight back to the menu program.
ProgramName run_report(HandOverBlock& block, Machine& machine, std::initializer_list<int> screens,
                       const ReportBuilder& build);

// The printed report, every section from the first: one page header (title line, an empty
// line, the box, an empty line, the heading lines without the mask) and 44 lines to a page.
void print_report(PrintJob& job, const ReportScreen& screen, const PageHeaderData& header,
                  int& page_number, const std::vector<Section>& sections);

}  // namespace zembra::reports
