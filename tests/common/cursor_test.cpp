// The cursor operations on both machines: where each leaves the cursor and which cells it
// overwrites, on a screen full of dots. On machine type 2 each must act exactly as its
// control bytes do when written by hand.

#include "common/cursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/account_limit.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

// Sets the cells and the cursor directly instead of writing to the console, so the starting state
// is the same on both machine types and no control byte has acted before the operation under test.
// Dots make an overwrite with spaces visible, which a blank screen would hide.
void dot_screen(Console& console, int row, int column) {
  Screen& s = console.screen();
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) s.at(r, c).ch = '.';
  }
  s.cursor_row = row;
  s.cursor_column = column;
  // A wrap left pending would send the first character written to the next row, away from the
  // position just set.
  s.wrap_pending = false;
}

// One operation on one machine type, with the cursor before and after it. Rows and columns count
// from 1, which leaves 0 free in the row field to mean that no row is overwritten.
struct CursorCase {
  const char* name;
  int machine_type;
  std::function<void(Console&)> op;
  int from_row, from_column;
  int to_row, to_column;
  const char* bytes;  // machine type 2: the control bytes the operation stands for
  int row;            // a row it overwrites (0: none), with its first 12 columns after
  // All dots here means the row must come through untouched: go_to_row_column on type 1 moves
  // without marking row 4, while on type 2 it blanks the five columns it passes.
  const char* row_start;
};

// Runs each case on a fresh machine, checks the cursor and the named row against the table, then
// checks that the other rows kept their dots. Type 2 cases are also compared with a second machine
// that is sent the control bytes directly, so a wrong table entry and a wrong operation both show
// up.
TEST(Cursor, EveryOperationOnBothMachines) {
  const std::string no_mark(12, '.');
  // On type 2 a move to the right is made with spaces, so it wipes what it crosses. Take
  // go_across_then_down to row 6, column 5: home, return and line feed, then home and line feed,
  // end on row 2; four spaces reach column 5 and blank columns 1 to 4 there; four line feeds go
  // down to row 6. Some operations also end elsewhere by type: to_row_start with row 4, called
  // from row 9, ends on row 4 on type 1 but on row 9 on type 2, where a bare return ignores the
  // row asked for.
  const CursorCase cases[] = {
      {"go_to_row", 1, [](Console& c) { go_to_row(c, 7); }, 12, 30, 7, 1, "", 0, ""},
      {"go_to_row", 2, [](Console& c) { go_to_row(c, 7); }, 12, 30, 7, 1, "\x1e\r\n\n\n\n\n\n", 0,
       ""},
      {"go_to_row 2", 2, [](Console& c) { go_to_row(c, 2); }, 12, 30, 2, 1, "\x1e\r\n", 0, ""},
      {"go_to_row_column", 1, [](Console& c) { go_to_row_column(c, 4, 6); }, 12, 30, 4, 6, "", 4,
       "............"},
      {"go_to_row_column", 2, [](Console& c) { go_to_row_column(c, 4, 6); }, 12, 30, 4, 6,
       "\x1e\r\n\n\n     ", 4, "     ......."},
      {"go_across_then_down", 1, [](Console& c) { go_across_then_down(c, 6, 5); }, 12, 30, 6, 5, "",
       2, "............"},
      {"go_across_then_down", 2, [](Console& c) { go_across_then_down(c, 6, 5); }, 12, 30, 6, 5,
       "\x1e\r\n\x1e\n    \n\n\n\n", 2, "    ........"},
      {"go_to ahead", 1, [](Console& c) { go_to(c, 5, 4); }, 3, 9, 5, 4, "", 5, "............"},
      {"go_to ahead", 2, [](Console& c) { go_to(c, 5, 4); }, 3, 9, 5, 4, "\r\n\n   ", 5,
       "   ........."},
      {"go_to along", 2, [](Console& c) { go_to(c, 3, 12); }, 3, 9, 3, 12, "   ", 3,
       "........   ."},
      {"go_to back", 1, [](Console& c) { go_to(c, 2, 3); }, 3, 9, 2, 3, "", 0, ""},
      {"go_to back", 2, [](Console& c) { go_to(c, 2, 3); }, 3, 9, 2, 3, "\x1e\r\n  ", 2,
       "  .........."},
      {"write_at", 1, [](Console& c) { write_at(c, 6, 3, "AB"); }, 1, 1, 6, 5, "", 6,
       "..AB........"},
      {"write_at", 2, [](Console& c) { write_at(c, 6, 3, "AB"); }, 1, 1, 6, 5, "\r\n\n\n\n\n  AB",
       6, "  AB........"},
      {"home", 1, [](Console& c) { home(c); }, 9, 9, 1, 1, "", 0, ""},
      {"home", 2, [](Console& c) { home(c); }, 9, 9, 1, 1, "\x1e", 0, ""},
      {"up", 1, [](Console& c) { up(c, 3); }, 9, 7, 6, 7, "", 0, ""},
      {"up", 2, [](Console& c) { up(c, 3); }, 9, 7, 6, 7, "\v\v\v", 0, ""},
      {"down", 1, [](Console& c) { down(c, 2); }, 9, 7, 11, 7, "", 0, ""},
      {"down", 2, [](Console& c) { down(c, 2); }, 9, 7, 11, 7, "\n\n", 0, ""},
      {"left", 1, [](Console& c) { left(c, 2); }, 9, 7, 9, 5, "", 0, ""},
      {"left", 2, [](Console& c) { left(c, 2); }, 9, 7, 9, 5, "\b\b", 0, ""},
      {"rub_out", 1, [](Console& c) { rub_out(c, 2); }, 9, 7, 9, 5, "", 9, "....  ......"},
      {"rub_out", 2, [](Console& c) { rub_out(c, 2); }, 9, 7, 9, 5, "\x1d \x1d\x1d \x1d", 9,
       "....  ......"},
      {"to_row_start", 1, [](Console& c) { to_row_start(c, 4); }, 9, 7, 4, 1, "", 0, ""},
      {"to_row_start", 2, [](Console& c) { to_row_start(c, 4); }, 9, 7, 9, 1, "\r", 0, ""},
      {"blank_field", 1, [](Console& c) { blank_field(c, 4, 5); }, 9, 7, 4, 1, "", 4,
       "     ......."},
      {"blank_field", 2, [](Console& c) { blank_field(c, 4, 5); }, 9, 7, 9, 1, "\r     \r", 9,
       "     ......."},
      {"write_under", 1, [](Console& c) { write_under(c, 9, 7, "^^"); }, 9, 7, 9, 7, "", 10,
       "......^^...."},
      {"write_under", 2, [](Console& c) { write_under(c, 9, 7, "^^"); }, 9, 7, 9, 7, "\n^^\v\b\b",
       10, "......^^...."},
      {"write_under to its end", 1,
       [](Console& c) { write_under(c, 9, 7, "^^", AfterUnder::AtEnd); }, 9, 7, 9, 9, "", 10,
       "......^^...."},
      {"write_under to its end", 2,
       [](Console& c) { write_under(c, 9, 7, "^^", AfterUnder::AtEnd); }, 9, 7, 9, 9, "\n^^\v", 10,
       "......^^...."},
      {"blank_rows", 1, [](Console& c) { blank_rows(c, 4, 4, 5); }, 9, 7, 5, 1, "", 4,
       "     ......."},
      {"blank_rows", 2, [](Console& c) { blank_rows(c, 4, 4, 5); }, 9, 7, 10, 1, "\r     \r\r\n", 9,
       "     ......."},
      {"to_next_row", 1, [](Console& c) { to_next_row(c); }, 9, 7, 10, 1, "", 0, ""},
      {"to_next_row", 2, [](Console& c) { to_next_row(c); }, 9, 7, 10, 1, "\r\n", 0, ""},
      {"clear_screen_alone", 1, [](Console& c) { clear_screen_alone(c); }, 9, 7, 1, 1, "", 1,
       "            "},
      {"clear_screen_alone", 2, [](Console& c) { clear_screen_alone(c); }, 9, 7, 1, 1, "\x1a", 1,
       "            "},
      {"clear_screen", 1, [](Console& c) { c.clear_screen(); }, 9, 7, 1, 1, "", 1, "            "},
      {"clear_screen", 2, [](Console& c) { c.clear_screen(); }, 9, 7, 2, 1, "\x1a\r\n", 1,
       "            "},
      {"back_step", 1, [](Console& c) { c.back_step(); }, 9, 7, 9, 6, "", 0, ""},
      {"back_step", 2, [](Console& c) { c.back_step(); }, 9, 7, 9, 6, "\b", 0, ""},
  };
  for (const CursorCase& k : cases) {
    // Names repeat across the two types, so the trace needs both to tell which case failed.
    SCOPED_TRACE(std::string(k.name) + " on type " + std::to_string(k.machine_type));
    TestMachine m;
    m.console.set_machine_type(k.machine_type);
    dot_screen(m.console, k.from_row, k.from_column);
    k.op(m.console);
    EXPECT_EQ(m.screen.cursor_row, k.to_row);
    EXPECT_EQ(m.screen.cursor_column, k.to_column);
    if (k.row != 0) {
      EXPECT_EQ(m.screen.text(k.row, 1, 12), k.row_start);
    }
    // Every other row stands as it was.
    for (int r = 1; r <= Screen::kRows; ++r) {
      // Both clearing operations blank the whole screen, so the test for untouched dots cannot
      // apply to them; the prefix matches clear_screen_alone as well.
      if (r != k.row && !std::string(k.name).starts_with("clear_screen")) {
        EXPECT_EQ(m.screen.text(r, 1, 12), no_mark) << "row " << r;
      }
    }
    // The bytes are judged by their effect, not by a log of what was sent: two different sequences
    // pass if they leave the same rows and the same cursor. Type 1 cases carry an empty string and
    // skip this part.
    if (k.machine_type == 2) {
      TestMachine by_hand;
      by_hand.console.set_machine_type(2);
      // The second machine must start from the same dots and cursor, because relative moves such
      // as line feed and backspace depend on where they begin.
      dot_screen(by_hand.console, k.from_row, k.from_column);
      by_hand.console.write(k.bytes);
      for (int r = 1; r <= Screen::kRows; ++r) {
        EXPECT_EQ(m.screen.row_text(r), by_hand.screen.row_text(r)) << "row " << r;
      }
      EXPECT_EQ(m.screen.cursor_row, by_hand.screen.cursor_row);
      EXPECT_EQ(m.screen.cursor_column, by_hand.screen.cursor_column);
    }
  }
}

// The set-up's picture stands one row lower on machine type 2; the account line does not move.
TEST(Cursor, PictureRowsByMachine) {
  // Types 0 and 1 keep row 19 as given; only type 2 adds one, giving 20.
  EXPECT_EQ(picture_row(1, 19), 19);
  EXPECT_EQ(picture_row(0, 19), 19);
  EXPECT_EQ(picture_row(2, 19), 20);
  EXPECT_FALSE(machine_layout(1).steered);
  EXPECT_TRUE(machine_layout(2).steered);
}

// A timeline keeps 20 tasks on machine type 2, and its discs take 15 accounts; drive C takes
// 10 on either machine.
TEST(Cursor, WhatTheMachineTypeChanges) {
  struct Case {
    int machine_type;
    int drive;
    int tasks;
    int accounts;
  };
  // Type 0 is expected to act as type 1. Drive 2 changes from 4 accounts to 15 with the type,
  // while drive 3 stays at 10; the number of tasks follows the type alone, so it still drops from
  // 30 to 20 on drive 3.
  for (const Case c : {Case{0, 2, 30, 4}, Case{1, 2, 30, 4}, Case{2, 2, 20, 15}, Case{1, 3, 30, 10},
                       Case{2, 3, 20, 10}}) {
    EXPECT_EQ(machine_layout(c.machine_type).timeline_tasks, c.tasks) << c.machine_type;
    EXPECT_EQ(account_limit(c.drive, c.machine_type), c.accounts)
        << c.machine_type << " drive " << c.drive;
  }
}

}  // namespace
}  // namespace zembra
