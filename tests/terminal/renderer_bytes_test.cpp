// What the renderer sends for a small change: at most half again the least the changed
// cells need (their characters, a cursor move per run of them, a move to the cursor),
// whatever the screen's colours and wherever the screen stands in the terminal; and
// nothing for no change. A colour change and reset around every update costs twice that.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

#include "start/terminal.h"
#include "support/renderer_capture.h"

namespace zembra {
namespace {

using test::cup_length;
using test::floor_bytes;
using test::PtyCapture;

// TERM for the terminal under test, put back afterwards.
class TermVariable {
 public:
  explicit TermVariable(const char* value) {
    if (const char* old = std::getenv("TERM")) saved_ = old;
    ::setenv("TERM", value, 1);
  }
  ~TermVariable() {
    if (saved_) {
      ::setenv("TERM", saved_->c_str(), 1);
    } else {
      ::unsetenv("TERM");
    }
  }
  TermVariable(const TermVariable&) = delete;
  TermVariable& operator=(const TermVariable&) = delete;

 private:
  std::optional<std::string> saved_;
};

// A screen as the programs leave it: every row written, in one pair of colours.
Screen text_screen(std::uint8_t fg, std::uint8_t bg) {
  Screen s;
  s.fill(fg, bg);
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      s.at(r, c).ch = static_cast<char>('A' + (r * 7 + c) % 26);
    }
  }
  s.cursor_row = 19;
  s.cursor_column = 16;
  return s;
}

struct Rig {
  Rig(int rows, int columns) : term("xterm-256color"), pty(rows, columns) {
    TerminalSettings settings;
    settings.input_fd = pty.slave();
    settings.output_fd = pty.slave();
    terminal.emplace(settings);
    pty.take();
    const Placement at = place_screen(rows, columns);
    top = at.top;
    left = at.left;
  }
  ~Rig() {
    terminal.reset();
    pty.take();
  }
  Rig(const Rig&) = delete;
  Rig& operator=(const Rig&) = delete;

  // Shows the screen; the bytes the terminal got.
  std::string show(const Screen& s) {
    terminal->show(s);
    return pty.take();
  }

  TermVariable term;
  PtyCapture pty;
  std::optional<Terminal> terminal;
  int top = 0;
  int left = 0;
};

struct SmallChange {
  int rows;
  int columns;
  std::uint8_t fg;
  std::uint8_t bg;
  std::uint8_t border;
  const char* name;
};

void PrintTo(const SmallChange& change, std::ostream* os) {
  *os << change.name;
}

class RendererBytes : public ::testing::TestWithParam<SmallChange> {};

TEST_P(RendererBytes, SmallChangesCostNearTheirFloor) {
  const SmallChange& p = GetParam();
  Rig rig(p.rows, p.columns);
  Screen before = text_screen(p.fg, p.bg);
  before.border = p.border;
  rig.show(before);

  // One character typed at the cursor, the cursor moving on.
  Screen typed = before;
  typed.at(19, 16).ch = '7';
  typed.cursor_column = 17;
  // One cell changed far from the cursor, the cursor staying.
  Screen far = typed;
  far.at(3, 70).ch = '#';
  // The menu's selector moved: erased on one row, written on another.
  Screen selector = far;
  selector.at(8, 26).ch = ' ';
  selector.at(10, 26).ch = 'X';
  selector.cursor_row = 10;
  selector.cursor_column = 26;

  const Screen* last = &before;
  for (const Screen* next : {&typed, &far, &selector}) {
    const std::size_t floor = floor_bytes(*last, *next, rig.top, rig.left);
    const std::string sent = rig.show(*next);
    EXPECT_LE(2 * sent.size(), 3 * floor) << p.name << ": " << testing::PrintToString(sent);
    last = next;
  }

  // No change: nothing at all; the cursor alone: about one cursor move.
  EXPECT_LE(rig.show(selector).size(), 2u) << p.name;
  Screen moved = selector;
  moved.cursor_row = 5;
  moved.cursor_column = 40;
  EXPECT_LE(rig.show(moved).size(), cup_length(rig.top + 5, rig.left + 40) + 2) << p.name;
}

INSTANTIATE_TEST_SUITE_P(
    ColoursAndSizes, RendererBytes,
    ::testing::Values(SmallChange{24, 80, 7, 0, 0, "80x24 white on black"},
                      SmallChange{24, 80, 14, 1, 4, "80x24 yellow on blue"},
                      SmallChange{30, 100, 14, 1, 4, "100x30 yellow on blue, red border"},
                      SmallChange{30, 100, 7, 0, 2, "100x30 white on black, green border"}));

// A program clearing the screen for colours of its own: the small changes after it are
// as cheap as before, and the colours reach the terminal.
TEST(RendererBytes, NewScreenColoursBecomeTheNormalOnes) {
  Rig rig(24, 80);
  rig.show(text_screen(7, 0));
  Screen blue = text_screen(14, 1);
  const std::string repaint = rig.show(blue);
  EXPECT_NE(repaint.find("\x1b[93m"), std::string::npos) << "bright yellow";
  EXPECT_NE(repaint.find("\x1b[44m"), std::string::npos) << "on blue";

  Screen typed = blue;
  typed.at(19, 16).ch = '7';
  typed.cursor_column = 17;
  EXPECT_LE(2 * rig.show(typed).size(), 3 * floor_bytes(blue, typed));

  // A cell in other colours still gets them.
  Screen marked = typed;
  marked.at(5, 5) = Cell{'!', 15, 4};
  const std::string sent = rig.show(marked);
  EXPECT_NE(sent.find("\x1b[97m"), std::string::npos) << testing::PrintToString(sent);
  EXPECT_NE(sent.find("\x1b[41m"), std::string::npos) << testing::PrintToString(sent);
}

}  // namespace
}  // namespace zembra
