#pragma once
// The titles and heading lines of the report screens, as the set-up program draws them.
// A queued report runs without the set-up, so the reports keep their own copy to print.

#include <array>
#include <string>
#include <string_view>

namespace zembra::reports {

struct ReportScreen {
  int number;
  std::string_view title;  // header line 1 without its indent
  int indent;
  int mask_line;                          // the header line that holds the mask (3 to 8)
  std::array<std::string_view, 6> lines;  // header lines 3 to 8 ("" is a single blank)
};

// The screen of a number, or nullptr for a number no report program serves.
const ReportScreen* report_screen(int number);

// Header line 1: the indent and the title.
std::string title_line(const ReportScreen& screen);
// Header line n (3 to 8) as text.
std::string header_line(const ReportScreen& screen, int n);
// The mask line, from which the columns of a report line are placed.
std::string mask_line(const ReportScreen& screen);

// Start column (from 1) and width of the k-th field (from 0) of a mask line: a field is a
// run of characters other than blanks.
struct Column {
  int start = 1;
  int width = 0;
};
Column mask_column(std::string_view mask, int k);

}  // namespace zembra::reports
