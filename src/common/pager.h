#pragma once
// The lines of a screen shown a page at a time on the rows between its headings and its
// dashed line: CTRL-N shows the next page, CTRL-P the one before, ESC leaves. A program
// keeps only its lines, its headings and its rules of what makes a page.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "common/console.h"

namespace zembra {

// Where a page's rows stand. On machine type 2 a screen reaches its rows either each from
// home, or the first from home and the others by line ends, as the picture was drawn.
enum class RowReach : std::uint8_t { EachFromHome, ByLineEnds };

struct PagerRows {
  int first_row;  // counted as on machine type 1 (picture_row)
  RowReach reach;
};

// Rows first_row to first_row + count - 1, row(i) the text of row i from 0, written whole
// from column 1 (a text as wide as the row leaves nothing of the page before).
void show_rows(Console& console, const PagerRows& rows, int count,
               const std::function<std::string(int)>& row);

// Which page is shown. Page 0 always is; page_exists(k) says whether page k is (asked in
// turn from 1, so that a report made as the pages reach it makes no more than it shows).
class Pager {
 public:
  explicit Pager(std::function<bool(std::size_t)> page_exists)
      : page_exists_(std::move(page_exists)) {}

  std::size_t page() const { return page_; }
  // To the next page, or the last page stays.
  void next() {
    if (page_exists_(page_ + 1)) ++page_;
  }
  // To the page before, or the first page stays.
  void previous() {
    if (page_ > 0) --page_;
  }

  // Shows the page, then serves the keys until ESC: CTRL-N and CTRL-P show the page they
  // lead to (the same page again at either end); any other key goes to other.
  void run(Console& console, const std::function<void(std::size_t)>& show,
           const std::function<void(const std::string&)>& other);

 private:
  std::function<bool(std::size_t)> page_exists_;
  std::size_t page_ = 0;
};

}  // namespace zembra
