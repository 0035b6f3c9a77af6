#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

using test::list_bytes;
using test::TestMachine;

std::string count(int value) {
  return int16_bytes(static_cast<std::int16_t>(value)) + " ";
}

// The 6-byte records of an invoice run: first and duplicate counts of sizes 1 to 15.
std::string invoice_file(const std::vector<std::pair<int, int>>& counts) {
  std::string bytes;
  for (std::size_t s = 0; s < 15; ++s) {
    const auto [first, duplicate] = s < counts.size() ? counts[s] : std::pair<int, int>{0, 0};
    bytes += count(first) + count(duplicate);
  }
  return bytes;
}

// The 9-byte records of a net profit run, records 1 to 30, from the counts given by
// record (1 to 30) as F, D, P.
std::string profit_file(const std::map<int, std::array<int, 3>>& records) {
  std::string bytes;
  for (int r = 1; r <= 30; ++r) {
    const auto it = records.find(r);
    const std::array<int, 3> c = it == records.end() ? std::array<int, 3>{} : it->second;
    bytes += count(c[0]) + count(c[1]) + count(c[2]);
  }
  return bytes;
}

void put_directory(TestMachine& m) {
  m.put_file("B:IDE05.ZEM",
             list_bytes(kIde, {test::proof("1", "1", "H"), test::proof("1", "2", "H"),
                               test::proof("1", "1", "H")}));
}

TEST(PrintCounts, InvoiceCountsFirstAndDuplicatePrintsPerRollFrameLine) {
  struct Case {
    const char* what;
    std::vector<Record> purchases;
    std::vector<std::pair<int, int>> counts;
  };
  const std::vector<Case> cases = {
      {"three prints of one frame", {test::purchase(1, 2, "F", "3", "1")}, {{0, 0}, {1, 2}}},
      {"one print each of two frames",
       {test::purchase(1, 2, "F", "1", "1"), test::purchase(1, 2, "D", "1", "2")},
       {{0, 0}, {2, 0}}},
      {"two proofs on one frame",  // proofs 1 and 3 share roll 1, frame 1
       {test::purchase(1, 2, "F", "1", "1"), test::purchase(1, 2, "F", "2", "3")},
       {{0, 0}, {1, 2}}},
      {"a quantity of 0 bills nothing beside a print of another size",
       {test::purchase(1, 1, "F", "0", "2"), test::purchase(1, 2, "D", "1", "2")},
       {{0, 0}, {1, 0}}},
      {"a size outside 1 to 15 is not written", {test::purchase(1, 16, "F", "4", "1")}, {}},
  };
  for (const int screen : {39, 40}) {
    for (const auto& c : cases) {
      TestMachine m;
      test::open_account(m, screen);
      put_directory(m);
      m.put_file("B:FDE05.ZEM", list_bytes(kFde, c.purchases));
      ASSERT_EQ(m.run(run), ProgramName::ZEMB05) << c.what;
      EXPECT_EQ(m.file("B:TOTEMP.ZEM"), invoice_file(c.counts)) << c.what;
      EXPECT_TRUE(m.printer.jobs.empty());
      EXPECT_EQ(m.block.screen_number, screen);
    }
  }
}

TEST(PrintCounts, NetProfitSplitsCategoriesAndCountsTheFirstPrintOnce) {
  TestMachine m;
  test::open_account(m, 37);
  put_directory(m);
  // F of 2 prints and D of 1 print of size 5 on one frame: the D detail sorts first.
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 5, "F", "2", "1"),
                                              test::purchase(1, 5, "D", "1", "1")}));
  ASSERT_EQ(m.run(run), ProgramName::ZEMB05);
  EXPECT_EQ(m.file("B:TOTEMP.ZEM"), profit_file({{5, {0, 1, 0}}, {20, {2, 0, 0}}}));

  // Colour lab 2: a gift folio print of size 4 is a package print; a P purchase too.
  TestMachine lab2;
  test::open_account(lab2, 38);
  put_directory(lab2);
  lab2.put_file("B:GDE05.ZEM", list_bytes(kGde, {test::folio(4, "O", {"2"})}));
  lab2.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 6, "P", "3", "1")}));
  ASSERT_EQ(lab2.run(run), ProgramName::ZEMB05);
  EXPECT_EQ(lab2.file("B:TOTEMP.ZEM"),
            profit_file({{4, {0, 0, 1}}, {6, {0, 0, 1}}, {21, {0, 0, 2}}}));
}

TEST(PrintCounts, InvoiceRecordsGoOverAnEarlierNetProfitFile) {
  TestMachine m;
  m.block.function_number = 3;  // the work file has no function digit
  test::open_account(m, 37);
  m.put_file("B:FINT3.ZEM", m.file("B:FINT.ZEM"));
  m.put_file("B:IDE053.ZEM", list_bytes(kIde, {test::proof("1", "1", "H")}));
  m.put_file("B:FDE053.ZEM", list_bytes(kFde, {test::purchase(1, 15, "D", "4", "1")}));
  ASSERT_EQ(m.run(run), ProgramName::ZEMB05);
  const std::string profit = m.file("B:TOTEMP.ZEM");
  ASSERT_EQ(profit, profit_file({{15, {0, 1, 0}}, {30, {0, 3, 0}}}));

  m.block.screen_number = 40;
  m.put_file("B:FDE053.ZEM", list_bytes(kFde, {test::purchase(1, 1, "F", "2", "1")}));
  ASSERT_EQ(m.run(run), ProgramName::ZEMB05);
  EXPECT_EQ(m.file("B:TOTEMP.ZEM"), invoice_file({{1, 1}}) + profit.substr(90));
}

TEST(PrintCounts, NoDataWritesNothing) {
  for (const int queue_item : {0, 12}) {
    TestMachine m;
    test::open_account(m, 39);
    m.block.queue_item = static_cast<std::int16_t>(queue_item);
    m.put_file("B:TOTEMP.ZEM", "old");
    ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
    EXPECT_EQ(m.file("B:TOTEMP.ZEM"), "old");
    EXPECT_EQ(m.block.queue_item, -queue_item);
  }
}

// Nothing ordered is nothing billed: an entry of no quantity counts no print anywhere. A net
// profit summary still goes on to the invoice program, which has the products and folios.
TEST(PrintCounts, AnOrderWithoutPrintsBillsNone) {
  struct Case {
    const char* what;
    int screen;
    std::vector<Record> purchases;
    std::optional<ProgramName> next;
    std::string file;  // the work file after the run ("old" when left alone)
  };
  const std::vector<Case> cases = {
      {"a lab invoice of zero and blank quantities",
       39,
       {test::purchase(1, 1, "F", "0", "1"), test::purchase(1, 2, "D", "", "2")},
       ProgramName::ZEMB02,
       "old"},
      {"a net profit summary of zero quantities",
       37,
       {test::purchase(1, 1, "F", "0", "1")},
       ProgramName::ZEMB05,
       profit_file({})},
      {"a net profit summary without photographs", 38, {}, ProgramName::ZEMB05, profit_file({})},
  };
  for (const Case& c : cases) {
    TestMachine m;
    test::open_account(m, c.screen);
    put_directory(m);
    m.block.queue_item = 12;
    m.put_file("B:TOTEMP.ZEM", "old");
    m.put_file("B:FDE05.ZEM", list_bytes(kFde, c.purchases));
    EXPECT_EQ(m.run(run), c.next) << c.what;
    EXPECT_EQ(m.file("B:TOTEMP.ZEM").substr(0, c.file.size()), c.file) << c.what;
  }
}

// Two sizes of one name ("5X7 GLOSSY" and "5X7 MATTE" both head as 5X7) may sort between
// each other's prints on one frame: each size still has one first print there.
TEST(PrintCounts, OneFirstPrintOfASizeAFrameWhateverItsNeighbours) {
  for (const int screen : {37, 39}) {
    TestMachine m;
    test::open_account(m, screen);
    m.put_file("B:FINT.ZEM",
               list_bytes(kFint, {test::size_def("5X7 GLOSSY"), test::size_def("5X7 MATTE")}));
    put_directory(m);
    m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 1, "F", "2", "1"),
                                                test::purchase(1, 2, "F", "1", "1"),
                                                test::purchase(1, 1, "F", "3", "1")}));
    ASSERT_EQ(m.run(run), ProgramName::ZEMB05);
    EXPECT_EQ(m.file("B:TOTEMP.ZEM"),
              screen == 39 ? invoice_file({{1, 4}, {1, 0}})
                           : profit_file({{1, {1, 0, 0}}, {2, {1, 0, 0}}, {16, {4, 0, 0}}}))
        << screen;
  }
}

TEST(PrintCounts, QueueRunHandsOverWithoutTouchingTheScreen) {
  TestMachine m;
  test::open_account(m, 39);
  put_directory(m);
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 2, "F", "3", "1")}));
  m.block.queue_item = 12;
  ASSERT_EQ(m.run(run), ProgramName::ZEMB05);
  EXPECT_EQ(m.block.queue_item, 12);
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(m.trimmed(r), "") << r;
  EXPECT_EQ(m.file("B:TOTEMP.ZEM"), invoice_file({{0, 0}, {1, 2}}));
}

TEST(PrintCounts, AWorkFileThatCannotBeWrittenGoesBackToTheMenu) {
  TestMachine m;
  test::open_account(m, 39);
  put_directory(m);
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {test::purchase(1, 2, "F", "3", "1")}));
  m.disc.faults().fail_write = 1;
  m.key(" ");
  ASSERT_EQ(m.run(run), ProgramName::ZEMB02);
  EXPECT_FALSE(m.disc.exists("B:TOTEMP.ZEM"));
  EXPECT_EQ(m.keys.left(), 0U);  // the operator was told and pressed a key
}

}  // namespace
}  // namespace zembra::zemb07
