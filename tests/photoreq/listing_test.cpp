/*
 * Compares the printed requirements listing line by line. Each test puts a chosen number of
 * purchases on the disc, types Ctrl-L once per listing and escape to leave, then splits the
 * captured printer jobs into lines. Screen 26 sorts by proof number and screen 27 by roll and
 * frame, which changes the title and first column. Indexes count from 0, so the data starts at
 * index 14, after the fourteen header lines.
 */
#include <gtest/gtest.h>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

using test::job_lines;
using test::list_bytes;
using test::TestMachine;

// Every purchase names its own proof, so n purchases give n listing lines. Sizes run from 2 to 15
// and then 1, staying within the fifteen sizes on the disc.
void put_purchases(TestMachine& m, int n) {
  std::vector<Record> purchases;
  for (int i = 1; i <= n; ++i) {
    purchases.push_back(test::purchase(1, 1 + (i % 15), "F", "1", std::to_string(i)));
  }
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, purchases));
}

// 37 and 40 characters plus the closing " *" make 79, the width of the rows of stars.
std::string boxed(const std::string& left, const std::string& id) {
  return fit(left, 37) + fit(id, 40) + " *";
}

TEST(RequirementsListing, HeaderOfFourteenLines) {
  for (const int screen : {26, 27}) {
    TestMachine m;
    test::open_account(m, screen);
    put_purchases(m, 1);
    m.ctrl('L').esc();
    ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
    ASSERT_EQ(m.printer.jobs.size(), 1U);
    const auto lines = job_lines(m.printer.jobs[0]);
    const std::string stars(79, '*');
    const std::vector<std::string> header = {
        blanks(14) + (screen == 27 ? "TOTAL PHOTOGRAPHS ORDERED (ROLL-FRAME SORTED)"
                                   : "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"),
        "",
        stars,
        boxed("* NAME: SMITHSONIAN-JON", "PHOTO STUDIO"),
        boxed("* ACCT: A1234", "1 MAIN STREET"),
        boxed("* ", "SPRINGFIELD"),
        boxed("* DATE: 12/22/2026", "555-0100"),
        boxed("* PAGE: 1 ", "LINE FIVE"),
        stars,
        "",
        "           !!.3X5         8X10        16X20       10X13       12X16       ENTRY",
        std::string(screen == 27 ? " R-F " : "PROOF") +
            "      !!.    4X5         11X14       20X24       4X6        24X30      NO.",
        " NO. FORMAT!!.        5X7         WALLET      8X12        6X9        30X40",
        " --- ------!!.-----------------------------------------------------------------"};
    ASSERT_GE(lines.size(), 18U);
    for (std::size_t i = 0; i < header.size(); ++i) EXPECT_EQ(lines[i], header[i]) << i;
    // The test puts no proof file on the disc, so the roll and frame are blank around the hyphen
    // on screen 27.
    EXPECT_EQ(lines[14].substr(0, 13), screen == 27 ? "   -       !!" : " 001       !!");
    EXPECT_EQ(lines[15], "");
    EXPECT_EQ(lines[16], std::string(28, '-') + "  END OF SUMMARY DATA  " + std::string(28, '-'));
    // The form feed forms a line of its own, and the empty piece after its line end brings the
    // total to 19.
    EXPECT_EQ(lines[17], "\f");
    EXPECT_EQ(lines[18], "");
    EXPECT_EQ(lines.size(), 19U);
    EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?" + blanks(30) + "TOTAL NO. OF PROOFS IN ORDER = 1");
  }
}

TEST(RequirementsListing, FortyFiveLinesAPageAndPagesNumberOnAcrossListings) {
  TestMachine m;
  test::open_account(m, 26);
  // One purchase more than a page holds, so each listing runs to a second page with a single data
  // line.
  put_purchases(m, 46);
  m.ctrl('L').ctrl('L').esc();
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 2U);
  for (int listing = 0; listing < 2; ++listing) {
    const std::string& job = m.printer.jobs[static_cast<std::size_t>(listing)];
    const auto pages_at = job.find('\f');
    ASSERT_NE(pages_at, std::string::npos);
    const auto page1 = job_lines(job.substr(0, pages_at));
    ASSERT_EQ(page1.size(), 14U + 45U + 1U);  // the last piece is empty: the page ends a line
    // Page numbers carry on within a run: the first listing has pages 1 and 2, the second 3 and 4.
    EXPECT_EQ(page1[7].substr(0, 10), "* PAGE:" + printed_number(2 * listing + 1));
    // Index 58 is the last data line of a full page: 14 header lines and 45 data lines.
    EXPECT_EQ(page1[58].substr(0, 4), " 045");
    const auto page2 = job_lines(job.substr(pages_at + 1));
    EXPECT_EQ(page2[0], blanks(14) + "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)");
    EXPECT_EQ(page2[7].substr(0, 10), "* PAGE:" + printed_number(2 * listing + 2));
    EXPECT_EQ(page2[14].substr(0, 4), " 046");
    // The entry number starts in column 75 and counts on from page 1.
    EXPECT_EQ(page2[14].substr(74), " 46");
    EXPECT_EQ(page2[15], "");
  }
}

}  // namespace
}  // namespace zembra::zemb07
