// A gift folio is one purchaser's folio of one type and ID: the bride's TRIPLE ID 1 and the
// groom's TRIPLE ID 1 are two folios, charged, counted and ordered each.

#include <gtest/gtest.h>

#include "fixture.h"

namespace zembra::test {
namespace {

Record side(int purchaser, const std::string& letter, int size, const std::string& style,
            const std::string& proof) {
  return record(kGde,
                {X(static_cast<std::int16_t>(purchaser)), X(1), T("1"), T(letter),
                 X(static_cast<std::int16_t>(size)), T(style), T(proof), T(""), T(""), T("")});
}

// SMITH's TRIPLE ID 1 of three 5X7 sides; JONES's TRIPLE ID 1 of two wallet sides, its
// left side entered between SMITH's.
void two_triples(TestMachine& m, int screen) {
  studio(m, screen);
  put_list(m, kFde, {});
  put_list(m, kPde, {});
  put_list(m, kMde, {});
  put_list(m, kGde,
           {side(1, "L", 2, "", "1"), side(2, "L", 3, "O", "3"), side(1, "C", 2, "", "2"),
            side(1, "R", 2, "", "4"), side(2, "R", 3, "O", "2")});
  m.block.queue_item = 3;
}

TEST(GiftFolio, EachPurchasersFolioIsChargedAndCounted) {
  struct Case {
    int screen;
    std::vector<std::string> lines;  // the first line of each invoice
  };
  const Case cases[] = {
      {41,
       {money_row("  1", "TRIPLE GIFT FOLIO", "$  60.00", "$  60.00"),
        money_row("  1", "TRIPLE GIFT FOLIO", "$  60.00", "$  60.00")}},
      {42, {money_row("  2", "TRIPLE GIFT FOLIO", "$  60.00", "$ 120.00")}},
  };
  for (const Case& c : cases) {
    TestMachine m;
    two_triples(m, c.screen);
    ASSERT_EQ(m.run(zemb05::run), ProgramName::ZEMB02);
    ASSERT_EQ(m.printer.jobs.size(), 1u);
    const std::string& job = m.printer.jobs[0];
    std::size_t at = 0;
    for (const std::string& line : c.lines) {
      at = job.find("----------\r\n" + line + "\r\n", at);
      ASSERT_NE(at, std::string::npos) << c.screen << "\n" << job;
      ++at;
    }
    if (c.screen == 41) {
      EXPECT_NE(job.find("PURCHASER: JONES\r\n"), std::string::npos) << job;
    }
  }
}

TEST(GiftFolio, EachPurchasersFolioIsOrderedWithItsOwnSides) {
  TestMachine m;
  two_triples(m, 31);
  m.block.queue_item = 9;
  ASSERT_EQ(m.run(zemb09::run), ProgramName::ZEMB02);
  ASSERT_EQ(m.printer.jobs.size(), 1u);
  std::string smith, jones;
  place(smith, 2, " 1");
  place(smith, 9, "5X7 TRI");
  place(smith, 22, "1-5X7");
  place(smith, 36, "1-5X7");
  place(smith, 50, "1-5X7");
  place(smith, 65, " 1");
  place(jones, 2, " 1");
  place(jones, 9, "5X7 TRI");
  place(jones, 22, "1-WALLET O");
  place(jones, 50, "1-WALLET O");
  place(jones, 65, " 1");
  EXPECT_NE(m.printer.jobs[0].find("\r\n" + smith + "\r\n" + jones + "\r\n"), std::string::npos)
      << m.printer.jobs[0];
}

}  // namespace
}  // namespace zembra::test
