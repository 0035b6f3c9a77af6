#pragma once
// The real terminal: the one owner of raw mode and of every byte sent to the terminal.
// It shows the screen model (the renderer, through curses, with the least output) and
// reads keys from the standard input through the key decoder. Every change it makes to
// the terminal is undone when it goes, and on SIGTERM, SIGHUP, SIGTSTP and a crash.

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/console.h"

namespace zembra {

// Thrown out of poll_key when the session must end: SIGTERM, SIGHUP or SIGINT came, or
// the terminal went away. Files are then left as they were (a write commits at close).
struct SessionEnded : std::runtime_error {
  explicit SessionEnded(int signal)
      : std::runtime_error("session ended by a signal"), signal_number(signal) {}
  int signal_number;
};

// Work that waits outside the key loop (a spooler) calls this between its waits: it throws
// SessionEnded once SIGTERM, SIGHUP or SIGINT has come, as the key loop would.
void end_session_if_signalled();

// Where the 80x24 screen stands in a terminal of lines x columns.
struct Placement {
  bool fits = false;
  int top = 0;  // counted from 0
  int left = 0;
};
Placement place_screen(int lines, int columns);

// An IBM PC colour number (0 to 15) as a curses colour; on a terminal of fewer than 16
// colours the bright half is the base colour shown bright (bold) as foreground.
struct TerminalColour {
  short colour = 0;
  bool bright = false;
};
TerminalColour terminal_colour(int pc_colour, int colours);

// The line shown while the terminal is smaller than 80x24.
std::string enlarge_request(int lines, int columns);

struct TerminalSettings {
  bool colour = true;     // false: NO_COLOR
  std::string debug_log;  // ZEMBRA_DEBUG_LOG: log every byte sent and every key read
  // The terminal's two sides: the standard input and output, unless a test or a
  // benchmark hands it the slave of a pseudo-terminal.
  int input_fd = 0;
  int output_fd = 1;
  // The colours most of the screen is in go out as the terminal's normal colours (see
  // the renderer); false gives every colour pair a curses pair of its own, which costs a
  // colour change and a reset in every update: kept for the renderer benchmark's figure
  // beside it.
  bool screen_colours_normal = true;
  // How long a lone Esc waits for the rest of a key (ESCDELAY).
  std::chrono::milliseconds escape_wait{10};
};

class Terminal final : public KeySource, public ScreenView {
 public:
  // Takes over the terminal on the standard input and output; std::runtime_error with a
  // one-line reason when it cannot (not a terminal, unknown terminal type).
  explicit Terminal(const TerminalSettings& settings);
  ~Terminal() override;
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  // Waits at most about 200 ms in poll(2); throws SessionEnded.
  std::string poll_key() override;
  // The same, waiting at most `longest` (and an Esc's own wait): the pause a key ends.
  std::string poll_key_within(std::chrono::milliseconds longest) override;
  void show(const Screen& screen) override;
  // One line in the debug log: what the screen had no room for.
  void note(std::string_view line);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace zembra
