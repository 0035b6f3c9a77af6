#pragma once
// The report screens: their headings as the set-up program draws them, and which heading
// line holds the mask the report lines are placed by.

#include <string>
#include <string_view>

#include "common/screen_headings.h"

namespace zembra::reports {

struct ReportScreen {
  const ScreenHeading* heading;  // title, indent and header lines 3 to 8
  int mask_line;                 // the header line that holds the mask (3 to 8)
};

// The screen of a number, or nullptr for a number no report program serves.
const ReportScreen* report_screen(int number);

// Header line 1: the indent and the title.
std::string title_line(const ReportScreen& screen);
// Header line n (3 to 8) as text.
std::string header_line(const ReportScreen& screen, int n);
// The mask line, from which the columns of a report line are placed.
std::string mask_line(const ReportScreen& screen);

// Start column (from 1) and width of a field of a mask line: a field is a run of
// characters other than blanks (report_lines.h finds them).
struct Column {
  int start = 1;
  int width = 0;
};

}  // namespace zembra::reports
