#pragma once
// The console: bytes and operations applied to the screen model by machine type.
//  type 1 (and 0): clear_screen and move_to are operations; byte 29 moves left.
//  type 2: 26 clears (home), 30 homes, 11 up, 10 down, 8 left, 13 to column 1, 29 left.
//  both: a printable byte is written at the cursor, which moves right; past column 80 it
//  wraps on the next character; a line feed on row 24 scrolls the screen up one row.

#include <chrono>
#include <string>
#include <string_view>

#include "common/notices.h"
#include "common/screen.h"

namespace zembra {

// The KAYPRO II's (machine type 2) control bytes, named here once: the console model reads
// them, the cursor layer (cursor.h) writes them.
namespace kaypro {
inline constexpr char kLeft = 8;
inline constexpr char kUp = 11;
inline constexpr char kClear = 26;  // clears the screen, the cursor home
inline constexpr char kHome = 30;
}  // namespace kaypro
// A step left on every machine.
inline constexpr char kStepLeft = 29;

// Where keys come from: the real terminal or a test script.
class KeySource {
 public:
  virtual ~KeySource() = default;
  // The next key, or an empty text when none is waiting. The real source may wait a
  // short while in poll(2) so that a program's key loop never spins.
  virtual std::string poll_key() = 0;
  // The same, waiting at most about `longest` for a key; a source that cannot wait that
  // long answers as poll_key does.
  virtual std::string poll_key_within(std::chrono::milliseconds longest) {
    static_cast<void>(longest);
    return poll_key();
  }
};

// Who shows the screen model: the real terminal's renderer. Called before every wait.
class ScreenView {
 public:
  virtual ~ScreenView() = default;
  virtual void show(const Screen& screen) = 0;
};

class Console {
 public:
  Console(Screen& screen, KeySource& keys, ScreenView* view = nullptr)
      : screen_(screen), keys_(keys), view_(view) {}

  void set_machine_type(int machine_type) { machine_type_ = machine_type; }
  int machine_type() const { return machine_type_; }

  // Bytes as the programs send them.
  void write(std::string_view bytes);
  void write(char byte) { write(std::string_view(&byte, 1)); }
  void line_end() { write("\r\n"); }
  void write_line(std::string_view text) {
    write(text);
    line_end();
  }

  // The operations of the hand-over block's console, by machine type.
  void clear_screen();        // type 2: byte 26 and a line end
  void clear_screen_type1();  // the console's own clear-screen operation
  void back_step();           // type 1: byte 29; type 2: byte 8
  void move_to(int row, int column);
  void set_colours(int foreground, int background, int border);
  void beep() { write(static_cast<char>(7)); }

  // Keys: poll_key never waits for long; wait_key loops on it until a key arrives.
  std::string poll_key();
  std::string wait_key();
  // Shows the screen, then waits at most `longest` for a key: the pause a key ends.
  std::string poll_key_within(std::chrono::milliseconds longest);

  // Show the screen model now (the renderer does this before every wait by itself).
  void flush();

  // Where lines for the operator come from (the data disc): each is shown once on row 24
  // before the next key, over what stood there, the cursor left where it was.
  void set_notices(NoticeBoard* board) { notices_ = board; }
  // A line that is news but no trouble (where the print jobs went): shown the same way,
  // once and without a beep, when no trouble is waiting to be shown.
  void inform(std::string line) { information_ = std::move(line); }

  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }

 private:
  void put(char c);
  void control(unsigned char byte);
  void line_down();
  void show_notice() {
    if (!information_.empty() || (notices_ != nullptr && !notices_->empty())) show_message_line();
  }
  void show_message_line();

  Screen& screen_;
  KeySource& keys_;
  ScreenView* view_;
  NoticeBoard* notices_ = nullptr;
  std::string information_;
  int machine_type_ = 1;
  std::uint8_t fg_ = 7;
  std::uint8_t bg_ = 0;
};

}  // namespace zembra
