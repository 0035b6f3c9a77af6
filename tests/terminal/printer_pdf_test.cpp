// Print jobs as PDF files: a page per form feed, the text in Courier, one file a job.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "start/printer_parts.h"
#include "start/printers.h"
#include "support/files.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> files_in(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Page objects, not the page tree ("/Type /Pages").
int page_count(const std::string& pdf) {
  int count = 0;
  const std::string mark = "/Type /Page";
  for (auto at = pdf.find(mark); at != std::string::npos; at = pdf.find(mark, at + 1)) {
    if (at + mark.size() >= pdf.size() || pdf[at + mark.size()] != 's') ++count;
  }
  return count;
}

bool shows(const std::string& pdf, const std::string& text) {
  return pdf.find("(" + text + ") Tj") != std::string::npos;
}

std::string lines(int count, const std::string& text) {
  std::string job;
  for (int i = 0; i < count; ++i) job += text + "\r\n";
  return job;
}

// A listing of two pages as the editors print it: a form feed before the second header,
// and a form feed and line end after the end line.
const std::string two_page_listing =
    "PRICE TABLE\r\n\r\n" + std::string(79, '*') + "\r\n* PAGE: 1 \r\n" + lines(40, "ENTRY A") +
    "\fPRICE TABLE\r\n\r\n* PAGE: 2 \r\n" + lines(3, "ENTRY B") + "\r\n" + std::string(29, '-') +
    "  END OF INPUT DATA  " + std::string(29, '-') + "\r\n\f\r\n";

TEST(PrinterPdf, AListingOfTwoPagesIsAFileOfTwoPagesWithItsText) {
  test::TempDir dir;
  const fs::path folder = dir.path() / "pdf";
  auto made = make_printer("pdf:" + folder.string(), dir.path());
  ASSERT_TRUE(made) << made.error();
  auto& printer = made.value();
  PrintJob job(*printer);
  job.text(two_page_listing);
  EXPECT_EQ(job.finish().error(), "");

  const auto files = files_in(folder);
  ASSERT_EQ(files.size(), 1U);
  EXPECT_EQ(files[0].extension(), ".pdf");
  const std::string pdf = test::file_bytes(files[0]);
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
  EXPECT_EQ(page_count(pdf), 2);
  EXPECT_NE(pdf.find("/BaseFont /Courier"), std::string::npos);
  EXPECT_TRUE(shows(pdf, "* PAGE: 1"));
  EXPECT_TRUE(shows(pdf, "* PAGE: 2"));
  EXPECT_TRUE(shows(pdf, std::string(79, '*')));
  EXPECT_TRUE(shows(pdf, std::string(29, '-') + "  END OF INPUT DATA  " + std::string(29, '-')));
  // The text of page 1 comes before the second page object's content.
  EXPECT_LT(pdf.find("(* PAGE: 1) Tj"), pdf.find("(* PAGE: 2) Tj"));
  EXPECT_FALSE(fs::exists(dir.path() / "PRINTER"));
}

TEST(PrinterPdf, EveryJobIsAFileOfItsOwn) {
  test::TempDir dir;
  auto made = make_printer("pdf:" + (dir.path() / "pdf").string(), dir.path());
  ASSERT_TRUE(made);
  auto& printer = made.value();
  for (const std::string text : {"FIRST JOB", "SECOND JOB", "THIRD JOB"}) {
    PrintJob job(*printer);
    job.line(text);
    job.form_feed();
    EXPECT_EQ(job.finish().error(), "");
  }
  const auto files = files_in(dir.path() / "pdf");
  ASSERT_EQ(files.size(), 3U);
  EXPECT_TRUE(shows(test::file_bytes(files[0]), "FIRST JOB"));
  EXPECT_TRUE(shows(test::file_bytes(files[1]), "SECOND JOB"));
  EXPECT_TRUE(shows(test::file_bytes(files[2]), "THIRD JOB"));
}

TEST(PrinterPdf, PagesFollowTheFormFeeds) {
  struct Case {
    std::string job;
    int pages;
  };
  const Case cases[] = {
      {"", 1},                            // an empty job is still a sheet
      {"A\r\n", 1},                       // no form feed at all
      {"A\r\n\f", 1},                     // a trailing form feed makes no empty page
      {"A\r\n\f\r\n", 1},                 // nor one followed by a line end
      {"A\r\n\fB\r\n\f\r\n", 2},          // two pages
      {"A\fB", 2},                        // a form feed in the middle of a line
      {"A\r\n\f\f\r\nB\r\n", 3},          // a blank page between two form feeds
      {lines(66, "FULL") + "\f\r\n", 1},  // a full sheet
      {lines(67, "OVER") + "\f\r\n", 2},  // more lines than a sheet holds go on
      {lines(44, "X") + "\f" + lines(44, "Y") + "\f" + lines(2, "Z") + "\f\r\n", 3},
  };
  for (const Case& c : cases) {
    const Result<std::string> made = printing::render_pdf(c.job);
    ASSERT_EQ(made.error(), "");
    const std::string& pdf = made.value();
    EXPECT_EQ(page_count(pdf), c.pages) << testing::PrintToString(c.job);
  }
}

TEST(PrinterPdf, LinesAreEightyColumnsOfPlainText) {
  const std::string long_line = std::string(80, 'L') + "REST";
  const Result<std::string> made = printing::render_pdf(long_line + "\r\nTAB\tSTOP\r\nCAF\xC9\r\n");
  ASSERT_EQ(made.error(), "");
  const std::string& pdf = made.value();
  EXPECT_TRUE(shows(pdf, std::string(80, 'L')));  // the 81st column goes on the next line
  EXPECT_TRUE(shows(pdf, "REST"));
  EXPECT_TRUE(shows(pdf, "TAB     STOP"));
  EXPECT_TRUE(shows(pdf, "CAF?"));
}

TEST(PrinterPdf, AFolderThatCannotBeWrittenKeepsTheJobAsText) {
  test::TempDir dir;
  const fs::path plain_file = dir.path() / "plain";
  std::ofstream(plain_file) << "";
  auto made = make_printer("pdf:" + (plain_file / "pdf").string(), dir.path());
  ASSERT_TRUE(made);
  auto& printer = made.value();
  PrintJob job(*printer);
  job.text(two_page_listing);
  const std::string message = job.finish().error();
  const auto kept = files_in(dir.path() / "PRINTER");
  ASSERT_EQ(kept.size(), 1U) << message;
  EXPECT_EQ(kept[0].extension(), ".txt");
  EXPECT_EQ(test::file_bytes(kept[0]), two_page_listing);
  EXPECT_EQ(message, "JOB KEPT IN PRINTER/" + kept[0].filename().string().substr(0, 10) +
                         "  -  cannot make folder ");
}

}  // namespace
}  // namespace zembra
