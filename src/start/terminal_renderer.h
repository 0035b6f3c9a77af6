#pragma once
// The renderer: shows the screen model through curses with the least output. Only the cells
// that changed since the last show are drawn into curses, and the colours most of the screen
// is in are the terminal's normal colours, so that an update pays no colour change.

#include <curses.h>

#include <array>
#include <cstdio>

#include "common/screen.h"
#include "start/terminal.h"
#include "start/terminal_output.h"

namespace zembra::tty {

// The curses screen on the output pipe: made by newterm, ended by endwin.
class CursesScreen {
 public:
  // std::runtime_error naming TERM when the terminal type is unknown.
  CursesScreen(OutputPipe& out, std::FILE* in);
  ~CursesScreen();
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

 private:
  OutputPipe& out_;
  SCREEN* screen_ = nullptr;
};

// The input side as curses wants it, never read: the keys are read from fd 0 directly.
class InputFile {
 public:
  InputFile();
  ~InputFile() { std::fclose(file_); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

class Renderer {
 public:
  // On the curses screen already made; std::runtime_error when the terminal cannot place the
  // cursor. Sets the bytes a crash sends to give the terminal back.
  Renderer(OutputPipe& out, int output_fd, const TerminalSettings& settings);

  bool fits() const { return placement_.fits; }
  // Whether s is what the terminal holds now (nothing to send).
  bool same_as_painted(const Screen& s) const;
  void show(const Screen& s) {
    shown_ = s;
    paint();
  }
  // The terminal's size again (after SIGWINCH or a stop): the next paint redraws it all.
  void resize();
  void paint();
  // Curses gives the terminal back as it found it, until the next paint.
  void leave();

 private:
  attr_t attributes(int fg, int bg);
  void choose_normal_colours(const Screen& s);
  int changed_cells() const;

  OutputPipe& out_;
  int output_fd_;
  bool colour_;
  bool screen_colours_normal_;
  int colours_ = 8;
  int next_pair_ = 1;
  int normal_fg_ = 7;  // the screen colours curses draws as pair 0 (white on black at first)
  int normal_bg_ = 0;
  std::array<std::array<short, 16>, 16> pairs_{};
  Placement placement_;
  bool repaint_all_ = true;
  Screen shown_;    // the model as last shown
  Screen painted_;  // what the terminal holds now
};

}  // namespace zembra::tty
