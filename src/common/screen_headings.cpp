/*
 * Builds the heading lines as strings from the table's entries and checks the table's order at
 * compile time.
 */
#include "common/screen_headings.h"

#include "common/text.h"

namespace zembra {

namespace {

constexpr bool numbered_in_order() {
  int last = 0;
  for (const ScreenHeading& heading : kScreenHeadings) {
    if (heading.number <= last) return false;
    last = heading.number;
  }
  return true;
}
static_assert(numbered_in_order(), "one heading a screen, in screen number order");

}  // namespace

std::string title_line(const ScreenHeading& heading) {
  return blanks(static_cast<std::size_t>(heading.indent)) + std::string(heading.title);
}

std::string header_line(const ScreenHeading& heading, int n) {
  const std::string_view text = heading.lines[static_cast<std::size_t>(n - 3)];
  return text.empty() ? std::string(" ") : std::string(text);
}

}  // namespace zembra
