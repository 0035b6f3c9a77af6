/*
 * Checks, from plain numbers with no terminal opened, where the 80 by 24 screen is placed, how a
 * too small terminal is reported and how colours are translated.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "start/terminal.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

TEST(Placement, CentredInALargerTerminal) {
  struct Case {
    int lines, columns;
    bool fits;
    int top, left;
  };
  // Offsets are half the spare room rounded down: 25 lines give top 0, 50 give (50 - 24) / 2 = 13.
  // One short dimension zeroes both.
  const Case cases[] = {
      {24, 80, true, 0, 0},  {25, 81, true, 0, 0},  {26, 82, true, 1, 1}, {50, 132, true, 13, 26},
      {23, 80, false, 0, 0}, {24, 79, false, 0, 0}, {0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    const Placement p = place_screen(c.lines, c.columns);
    EXPECT_EQ(p.fits, c.fits) << c.lines << "x" << c.columns;
    EXPECT_EQ(p.top, c.top) << c.lines << "x" << c.columns;
    EXPECT_EQ(p.left, c.left) << c.lines << "x" << c.columns;
  }
}

TEST(Placement, EnlargeRequestNamesTheSize) {
  // Lines are passed first, but the message names columns first.
  EXPECT_EQ(enlarge_request(20, 70), "PLEASE MAKE THE TERMINAL AT LEAST 80 x 24 (IT IS 70 x 20)");
}

TEST(Colours, PcColourNumbersToTerminalColours) {
  // curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
  const short eight[] = {0, 4, 2, 6, 1, 5, 3, 7};
  // For c = 12, eight[4] is 1: with 8 colours that is 1 plus the bright flag, with 256 it is 9 and
  // no flag.
  for (int c = 0; c < 16; ++c) {
    const TerminalColour on8 = terminal_colour(c, 8);
    EXPECT_EQ(on8.colour, eight[c % 8]) << c;
    EXPECT_EQ(on8.bright, c >= 8) << c;
    const TerminalColour on256 = terminal_colour(c, 256);
    EXPECT_EQ(on256.colour, eight[c % 8] + (c >= 8 ? 8 : 0)) << c;
    EXPECT_FALSE(on256.bright);
  }
}

}  // namespace
}  // namespace zembra
