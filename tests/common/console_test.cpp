/*
 * Checks where console output leaves the cursor and the cells, on the default machine type and on
 * type 2.
 */
#include <gtest/gtest.h>

#include "common/common.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

TEST(Console, TypeOneMovesAndBackStep) {
  TestMachine m;
  m.console.clear_screen();
  m.console.move_to(5, 26);
  m.console.write("X");
  m.console.back_step();
  EXPECT_EQ(m.screen.at(5, 26).ch, 'X');
  EXPECT_EQ(m.screen.cursor_column, 26);
}

TEST(Console, TypeTwoBytes) {
  TestMachine m;
  m.console.set_machine_type(2);
  m.console.clear_screen();
  EXPECT_EQ(m.screen.cursor_row, 2);
  // Home, return and line feed reach row 2, then home and line feed reach it again; 25 spaces from
  // column 1 put the X in column 26.
  m.console.write("\x1e\r\n\x1e\n");
  m.console.write(std::string(25, ' '));
  m.console.write("X\b");
  EXPECT_EQ(m.screen.at(2, 26).ch, 'X');
  EXPECT_EQ(m.screen.cursor_column, 26);
  // From row 2 the first byte reaches row 1, and the second must not go higher.
  m.console.write("\x0b\x0b");
  EXPECT_EQ(m.screen.cursor_row, 1);
}

TEST(Console, LineFeedOnLastRowScrolls) {
  TestMachine m;
  m.console.move_to(1, 1);
  m.console.write("TOP");
  m.console.move_to(24, 1);
  m.console.write("BOTTOM\r\n");
  EXPECT_EQ(m.trimmed(23), "BOTTOM");
  EXPECT_EQ(m.trimmed(1), "");
}

TEST(Console, WrapHappensOnTheNextCharacter) {
  TestMachine m;
  m.console.move_to(24, 1);
  m.console.write(std::string(80, '-'));
  EXPECT_EQ(m.trimmed(24), std::string(80, '-'));
  // The full row has not scrolled yet; this character wraps, scrolls the dashes away and lands in
  // column 1.
  m.console.write("A");
  EXPECT_EQ(m.trimmed(24), "A");
}

}  // namespace
}  // namespace zembra
