#include "reports/report_screens.h"

namespace zembra::reports {

namespace {

constexpr ReportScreen report(int number, int mask_line) {
  return {screen_heading(number), mask_line};
}

constexpr ReportScreen kScreens[] = {
    report(28, 6), report(29, 6), report(30, 6), report(31, 6), report(32, 6), report(33, 6),
    report(37, 7), report(38, 7), report(39, 6), report(40, 6), report(41, 7), report(42, 7),
};

// Every report screen has its heading (reading a missing one stops the compiler), and its
// mask line has fields to place by.
constexpr bool masked() {
  for (const ReportScreen& s : kScreens) {
    if (s.mask_line < 3 || s.mask_line > 8) return false;
    if (s.heading->lines[static_cast<std::size_t>(s.mask_line - 3)].empty()) return false;
  }
  return true;
}
static_assert(masked(), "a heading and a mask line for every report screen");

}  // namespace

const ReportScreen* report_screen(int number) {
  for (const auto& s : kScreens) {
    if (s.heading->number == number) return &s;
  }
  return nullptr;
}

std::string title_line(const ReportScreen& screen) {
  return zembra::title_line(*screen.heading);
}

std::string header_line(const ReportScreen& screen, int n) {
  return zembra::header_line(*screen.heading, n);
}

std::string mask_line(const ReportScreen& screen) {
  return header_line(screen, screen.mask_line);
}

}  // namespace zembra::reports
