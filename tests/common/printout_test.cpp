// The paged printout through the printer's bytes: the heading of every page, the page
// limit counted from a heading of 12 lines, lines kept together, the end line.

#include "common/printout.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::CapturePrinter;

PageHeaderData header_data() {
  PageHeaderData header;
  header.customer_name = "SMITH";
  header.account_text = "00012";
  header.date = "12/22/2026";
  header.identification = {"STUDIO ONE", "MAIN STREET", "", "", "", ""};
  return header;
}

// What the heading of page n prints.
std::string heading_bytes(const PageHeaderData& header, const PrintoutHeading& heading, int n) {
  CapturePrinter box;
  {
    PrintJob job(box);
    print_header_box(job, header, n, heading.name_label);
    EXPECT_TRUE(job.finish());
  }
  std::string out = heading.title + "\r\n\r\n" + box.all() + "\r\n";
  for (const std::string& line : heading.lines) out += line + "\r\n";
  return out;
}

TEST(Printout, PagesBegunOnceMoreThanTheLimitStandOnThem) {
  struct Case {
    int limit;
    int lines;
    int pages;  // the page of each line follows from the limit
  };
  const Case cases[] = {{55, 0, 1},  {55, 44, 1}, {55, 45, 2}, {55, 88, 2},
                        {55, 89, 3}, {56, 45, 1}, {56, 46, 2}, {12, 3, 3}};
  const PageHeaderData header = header_data();
  const PrintoutHeading heading{"  TITLE", {"HEAD A", "HEAD B"}};
  for (const Case& c : cases) {
    CapturePrinter printer;
    int page_number = 4;  // counts on from an earlier job of the run
    Printout printout(printer, header, page_number, c.limit, heading);
    for (int i = 1; i <= c.lines; ++i) printout.line("LINE " + std::to_string(i));
    EXPECT_TRUE(printout.finish("END OF SUMMARY DATA", 28));
    EXPECT_EQ(page_number, 4 + c.pages) << c.limit << " " << c.lines;

    std::string want = heading_bytes(header, heading, 5);
    const int per_page = c.limit - 12 + 1;
    for (int i = 1; i <= c.lines; ++i) {
      if (i > 1 && (i - 1) % per_page == 0) {
        want += "\f" + heading_bytes(header, heading, 5 + (i - 1) / per_page);
      }
      want += "LINE " + std::to_string(i) + "\r\n";
    }
    want += "\r\n" + repeat('-', 28) + "  END OF SUMMARY DATA  " + repeat('-', 28) + "\r\n\f\r\n";
    ASSERT_EQ(printer.jobs.size(), 1U);
    EXPECT_EQ(printer.jobs[0], want) << c.limit << " " << c.lines;
  }
}

// Lines kept on their page run past the limit; the next line that may break does, under
// the heading set for the pages to come, and with the name label that heading gives.
TEST(Printout, KeptLinesNewHeadingAndEndLine) {
  const PageHeaderData header = header_data();
  const PrintoutHeading first{"FIRST", {"A"}};
  const PrintoutHeading second{"SECOND", {}, "* CUST: "};
  CapturePrinter printer;
  int page_number = 0;
  Printout printout(printer, header, page_number, 13, first);
  printout.line("1");
  printout.line_on_this_page("2");
  printout.line_on_this_page();
  printout.set_heading(second);
  printout.new_page_if_full();
  printout.line("3");
  printout.new_page();
  EXPECT_TRUE(printout.finish("END OF SUMMARY", 30));
  const std::string want = heading_bytes(header, first, 1) + "1\r\n2\r\n\r\n\f" +
                           heading_bytes(header, second, 2) + "3\r\n\f" +
                           heading_bytes(header, second, 3) + "\r\n" + repeat('-', 30) +
                           "  END OF SUMMARY  " + repeat('-', 30) + "\r\n\f\r\n";
  ASSERT_EQ(printer.jobs.size(), 1U);
  EXPECT_EQ(printer.jobs[0], want);
  EXPECT_EQ(page_number, 3);
}

}  // namespace
}  // namespace zembra
