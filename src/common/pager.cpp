#include "common/pager.h"

#include "common/cursor.h"
#include "common/keys.h"

namespace zembra {

void show_rows(Console& console, const PagerRows& rows, int count,
               const std::function<std::string(int)>& row) {
  const bool by_line_ends = steered(console) && rows.reach == RowReach::ByLineEnds;
  if (by_line_ends) go_to_row(console, picture_row(console, rows.first_row));
  for (int i = 0; i < count; ++i) {
    if (by_line_ends) {
      console.write_line(row(i));
    } else {
      go_to_row(console, picture_row(console, rows.first_row + i));
      console.write(row(i));
    }
  }
}

void Pager::run(Console& console, const std::function<void(std::size_t)>& show,
                const std::function<void(const std::string&)>& other) {
  show(page_);
  for (;;) {
    const std::string k = console.wait_key();
    if (key::is(k, key::kEscape)) return;
    if (key::is(k, key::ctrl('N'))) {
      next();
      show(page_);
    } else if (key::is(k, key::ctrl('P'))) {
      previous();
      show(page_);
    } else {
      other(k);
    }
  }
}

}  // namespace zembra
