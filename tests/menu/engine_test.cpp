// The selection-menu engine in all five menus, on both machines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu_test_support.h"

namespace zembra::test {
namespace {

// Runs one set of selector tests over five menus and two machine types. Each case says how to
// reach a menu, where its items stand and what its title is; the fixture sets up the block and
// queues the keys to get there, and a test adds its own keys behind them before it calls run.
// Items stand two rows apart, so the expected row of the selector follows from the top row and the
// item number. Tests that try several walks copy the block to a new machine for each.
struct MenuCase {
  const char* name;
  std::int16_t account;
  const char* keys_to_reach;  // from the home menu
  int top_row;
  int item_count;
  const char* title;  // row 1, column 23; empty for the main menu
};

// The last item stands on top_row + 2 * (item_count - 1): row 16 for the main menu and 23 for the
// account and product menus. One more item in either of those would run into the key line on row
// 24.
const MenuCase kMenus[] = {
    {"main", 0, "", 8, 5, ""},
    {"initialization", 0, "\r\rX", 5, 8, "INITIALIZATION SELECTION MENU"},
    {"account", 3, "", 3, 11, "ACCOUNT DATA ENTRY SELECTION MENU"},
    {"purchaser", 3, "X", 5, 9, "PURCHASER SALES SUMMARY SELECTION MENU"},
    {"product", 3, "XX", 5, 10, "ACCOUNT PRODUCT SALES SUMMARY SELECTION MENU"},
};

class EngineTest : public ::testing::TestWithParam<std::tuple<MenuCase, int>> {
 protected:
  void SetUp() override {
    const auto& [menu, machine_type] = GetParam();
    m.block.machine_type = static_cast<std::int16_t>(machine_type);
    m.block.account_number = menu.account;
    put_label(m);
    // The way to the menu is queued first, so keys a test adds later act in the menu under test.
    m.type(menu.keys_to_reach);
  }
  const MenuCase& menu() const { return std::get<0>(GetParam()); }
  int last_row() const { return menu().top_row + (menu().item_count - 1) * 2; }
  TestMachine m;
};

TEST_P(EngineTest, MenuIsDrawnWithSelectorOnItemOne) {
  EXPECT_FALSE(m.run(zemb02::run));
  // The main menu has its heading further down, so row 1 is compared for the other four.
  if (*menu().title != '\0') {
    EXPECT_EQ(m.trimmed(1), std::string(22, ' ') + menu().title);
  }
  for (int k = 0; k < menu().item_count; ++k) {
    const int row = menu().top_row + 2 * k;
    EXPECT_EQ(m.text(row, 1, 24), std::string(24, ' ')) << row;
    EXPECT_EQ(m.text(row, 25, 6), k == 0 ? "[X]   " : "[ ]   ") << row;
    EXPECT_NE(m.screen.at(row, 31).ch, ' ') << row;
    // The longest menus end on row 23, and the row below holds the key line, so it must be left
    // out of the check for blank rows.
    if (row + 1 < Screen::kRows) {
      EXPECT_EQ(m.trimmed(row + 1), "") << row + 1;
    }
  }
  EXPECT_TRUE(selector_on(m, menu().top_row));
}

// The keys on the bottom row, which no menu uses otherwise, on every menu and machine.
TEST_P(EngineTest, KeyLineOnTheEmptyBottomRow) {
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_EQ(m.row(24), std::string(14, ' ') +
                           "X CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE   ? HELP" +
                           std::string(14, ' '));
  EXPECT_EQ(m.trimmed(23).find("X CHOOSES"), std::string::npos);
}

// Down moves as carriage return does, up as backspace, wrapping round the same way.
TEST_P(EngineTest, ArrowsMoveTheSelector) {
  // An arrow arrives as a zero byte and a letter. The length is given because the string would
  // otherwise end at the zero and be empty.
  const std::string down("\0P", 2);
  const std::string up("\0H", 2);
  const int count = menu().item_count;
  struct Case {
    std::vector<std::string> keys;
    int item;  // from 0
  };
  const Case cases[] = {
      {{down}, 1},       {{down, down}, 2 % count},
      {{up}, count - 1}, {{down, up}, 0},
      {{up, "\r"}, 0},   {std::vector<std::string>(static_cast<std::size_t>(count), down), 0},
  };
  for (const Case& c : cases) {
    TestMachine walk;
    walk.block = m.block;
    put_label(walk);
    walk.type(menu().keys_to_reach);
    // key hands over both bytes as one keypress, which an arrow needs.
    for (const std::string& k : c.keys) walk.key(k);
    EXPECT_FALSE(walk.run(zemb02::run));
    EXPECT_TRUE(selector_on(walk, menu().top_row + 2 * c.item)) << c.keys.size() << " keys";
  }
  // X after an arrow chooses the item it stands on: the main menu's item 2 is the directory.
  if (menu().account == 0 && *menu().keys_to_reach == '\0') {
    TestMachine choose;
    choose.block = m.block;
    put_label(choose);
    choose.key(down).type("X");
    EXPECT_EQ(choose.run(zemb02::run), ProgramName::ZEMB01);
    EXPECT_EQ(choose.block.screen_number, 22);
  }
}

// Each number of carriage returns or backspaces from item 1, past a full round.
TEST_P(EngineTest, ReturnAndBackspaceWalkTheItemsAndWrapRound) {
  const int count = menu().item_count;
  for (const char step : {'\r', '\b'}) {
    // One step more than there are items, so the walk passes the wrap and goes on.
    for (int k = 1; k <= count + 1; ++k) {
      TestMachine walk;
      walk.block = m.block;
      put_label(walk);
      walk.type(menu().keys_to_reach);
      walk.type(std::string(static_cast<std::size_t>(k), step));
      EXPECT_FALSE(walk.run(zemb02::run));
      // With 5 items, 6 returns give item 1 and 6 backspaces give (5 - 1) % 5 = 4, counted from 0.
      // The outer remainder matters for a full round: 5 backspaces give 5 - 0 = 5, which must
      // become 0.
      const int item = step == '\r' ? k % count : ((count - k % count) % count);
      EXPECT_TRUE(selector_on(walk, menu().top_row + 2 * item))
          << (step == '\r' ? "return" : "backspace") << " x" << k;
    }
  }
}

TEST_P(EngineTest, BackspaceOnFirstItemGoesToTheLastRow) {
  m.key("\b");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_TRUE(selector_on(m, last_row()));
}

TEST_P(EngineTest, OtherKeysAreIgnored) {
  // Moves to the second item first. On the first item, a key that wrongly reset the selector would
  // go unnoticed.
  m.enter();
  // Letters other than X, a space, ESC, a function key, a sideways arrow, a control key and the
  // tab.
  m.type("aZ ").esc().key(std::string("\0;", 2)).key(std::string("\0K", 2)).ctrl('A').key("\t");
  EXPECT_FALSE(m.run(zemb02::run));
  EXPECT_TRUE(selector_on(m, menu().top_row + 2));
}

INSTANTIATE_TEST_SUITE_P(AllMenus, EngineTest,
                         ::testing::Combine(::testing::ValuesIn(kMenus), ::testing::Values(1, 2)),
                         [](const auto& p) {
                           return std::string(std::get<0>(p.param).name) + "_type" +
                                  std::to_string(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace zembra::test
