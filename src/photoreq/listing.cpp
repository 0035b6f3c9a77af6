#include "photoreq/listing.h"

namespace zembra::zemb07 {

namespace {

constexpr int kLinesBeforeNewPage = 56;

void print_page_header(PrintJob& job, const ListingContext& context, int& page_counter) {
  const bool roll_frame = context.screen == 27;
  std::string title;
  place(title, 15,
        std::string("TOTAL PHOTOGRAPHS ORDERED (") + (roll_frame ? "ROLL-FRAME" : "PROOF NO.") +
            " SORTED)");
  ++page_counter;
  job.line(title);
  job.line();
  print_header_box(job, *context.header, page_counter);
  job.line();

  const auto name = [&](int k) { return size_word(*context.size_words, k); };
  std::string first = blanks(11) + "!!." + name(1);
  place(first, 27, name(4));
  place(first, 39, name(7));
  place(first, 51, name(10));
  place(first, 63, name(13));
  place(first, 75, "ENTRY");
  job.line(first);

  std::string second = roll_frame ? " R-F " : "PROOF";
  place(second, 12, "!!.    " + name(2));
  place(second, 31, name(5));
  place(second, 43, name(8));
  place(second, 55, name(11));
  place(second, 66, name(14));
  place(second, 77, "NO.");
  job.line(second);

  std::string third = " NO. FORMAT!!.";
  place(third, 23, name(3));
  place(third, 35, name(6));
  place(third, 47, name(9));
  place(third, 59, name(12));
  place(third, 70, name(15));
  job.line(third);

  job.line(" --- ------!!.-----------------------------------------------------------------");
}

}  // namespace

std::string print_listing(Printer& printer, const ListingContext& context,
                          const std::vector<SummaryLine>& lines, int& page_counter) {
  PrintJob job(printer);
  print_page_header(job, context, page_counter);
  int counter = 12;
  int entry = 0;
  for (const SummaryLine& line : lines) {
    if (counter > kLinesBeforeNewPage) {
      job.form_feed();
      print_page_header(job, context, page_counter);
      counter = 12;
    }
    ++counter;
    job.line(summary_row(line, ++entry));
  }
  job.line();
  job.line(repeat('-', 28) + "  END OF SUMMARY DATA  " + repeat('-', 28));
  job.form_feed();
  job.line();
  return job.finish().error();
}

}  // namespace zembra::zemb07
