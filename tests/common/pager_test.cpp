// The pager without a program: which page CTRL-N and CTRL-P lead to, which pages it asks
// about, and where its rows stand on either machine.

#include "common/pager.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

TEST(Pager, KeysLeadToThePagesThereAre) {
  struct Case {
    std::size_t pages;
    std::string keys;   // N, P, or another letter; ESC ends every case
    std::string shown;  // the page shown after each N or P, the first page first
    std::string other;  // the keys passed on
  };
  const Case cases[] = {
      {1, "", "0", ""},         {1, "NP", "000", ""},
      {2, "NNPP", "01100", ""}, {3, "NNNPNP", "0122121", ""},
      {3, "PLNG", "001", "LG"}, {12, "NNNNN", "012345", ""},
  };
  for (const Case& c : cases) {
    TestMachine m;
    for (const char k : c.keys) {
      if (k == 'N' || k == 'P') {
        m.ctrl(k);
      } else {
        m.type(std::string(1, k));
      }
    }
    m.esc();
    std::vector<std::size_t> asked;
    Pager pager([&](std::size_t k) {
      asked.push_back(k);
      return k < c.pages;
    });
    std::string shown;
    std::string other;
    pager.run(
        m.console, [&](std::size_t k) { shown += static_cast<char>('0' + k); },
        [&](const std::string& k) { other += k; });
    EXPECT_EQ(shown, c.shown) << c.keys;
    EXPECT_EQ(other, c.other) << c.keys;
    // Only the page after the one shown is ever asked about.
    for (const std::size_t k : asked) EXPECT_GE(k, 1U) << c.keys;
    EXPECT_EQ(pager.page(), static_cast<std::size_t>(c.shown.back() - '0')) << c.keys;
  }
}

TEST(Pager, RowsStandWhereThePictureHasThem) {
  struct Case {
    int machine_type;
    RowReach reach;
    int top;  // the screen row of the first row
  };
  const Case cases[] = {{1, RowReach::EachFromHome, 5},
                        {1, RowReach::ByLineEnds, 5},
                        {2, RowReach::EachFromHome, 6},
                        {2, RowReach::ByLineEnds, 6}};
  for (const Case& c : cases) {
    TestMachine m;
    m.console.set_machine_type(c.machine_type);
    for (int r = 1; r <= 12; ++r) {
      m.console.move_to(r, 1);
      m.console.write(repeat('X', 79));
    }
    show_rows(m.console, {5, c.reach}, 3,
              [](int i) { return fit("ROW " + std::to_string(i), 79); });
    EXPECT_EQ(m.row(c.top - 1), fit(repeat('X', 79), 80)) << c.machine_type;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(m.row(c.top + i), fit("ROW " + std::to_string(i), 80)) << c.machine_type;
    }
    EXPECT_EQ(m.row(c.top + 3), fit(repeat('X', 79), 80)) << c.machine_type;
  }
}

}  // namespace
}  // namespace zembra
