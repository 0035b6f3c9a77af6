/*
 * Prints summary lines as one print job under a three-row column heading. The heading is built
 * once from the context and given to the printout, then each line goes out as the same row text
 * the screen shows. The context's header and size words are dereferenced unchecked, so both must
 * be set.
 */
#include "photoreq/listing.h"

#include "common/printout.h"

namespace zembra::zemb07 {

namespace {

constexpr int kLinesBeforeNewPage = 56;

PrintoutHeading page_heading(const ListingContext& context) {
  const bool roll_frame = context.screen == 27;
  PrintoutHeading heading;
  place(heading.title, 15,
        std::string("TOTAL PHOTOGRAPHS ORDERED (") + (roll_frame ? "ROLL-FRAME" : "PROOF NO.") +
            " SORTED)");

  const auto name = [&](int k) { return size_word(*context.size_words, k); };
  // Names are staggered over three rows, since a cell is only four columns wide. Size k's cell
  // starts at 14 + 4 (k - 1) with its quantity one column on, so size 4 has its cell at 26 and its
  // name at 27.
  std::string first = blanks(11) + "!!." + name(1);
  place(first, 27, name(4));
  place(first, 39, name(7));
  place(first, 51, name(10));
  place(first, 63, name(13));
  place(first, 75, "ENTRY");
  heading.lines.push_back(first);

  std::string second = roll_frame ? " R-F " : "PROOF";
  place(second, 12, "!!.    " + name(2));
  place(second, 31, name(5));
  place(second, 43, name(8));
  place(second, 55, name(11));
  place(second, 66, name(14));
  place(second, 77, "NO.");
  heading.lines.push_back(second);

  std::string third = " NO. FORMAT!!.";
  place(third, 23, name(3));
  place(third, 35, name(6));
  place(third, 47, name(9));
  place(third, 59, name(12));
  place(third, 70, name(15));
  heading.lines.push_back(third);

  heading.lines.emplace_back(
      " --- ------!!.-----------------------------------------------------------------");
  return heading;
}

}  // namespace

std::string print_listing(Printer& printer, const ListingContext& context,
                          const std::vector<SummaryLine>& lines, int& page_counter) {
  Printout printout(printer, *context.header, page_counter, kLinesBeforeNewPage,
                    page_heading(context));
  // Numbers run from 1 across page breaks, matching those on the screen.
  int entry = 0;
  for (const SummaryLine& line : lines) printout.line(summary_row(line, ++entry));
  return printout.finish("END OF SUMMARY DATA", 28).error();
}

}  // namespace zembra::zemb07
