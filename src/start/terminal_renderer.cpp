#include "start/terminal_renderer.h"

#include <sys/ioctl.h>
#include <term.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "start/terminal_signals.h"

// term.h defines macros named after terminfo capabilities; a few clash with our names.
#undef columns
#undef lines

namespace zembra {

namespace tty {

namespace {

// What leaves the alternate screen, shows the cursor and ends every attribute.
std::string reset_bytes() {
  std::string reset;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    char* cap = tigetstr(const_cast<char*>(name));
    if (cap != nullptr && cap != reinterpret_cast<char*>(-1)) reset += cap;
  }
  reset += "\r\n";
  return reset;
}

// A screen character as a curses character: printable ASCII as it is, the PC's line and
// block characters by the terminal's line drawing set, anything else as "?".
chtype glyph(unsigned char c) {
  if (c >= 32 && c < 127) return c;
  switch (c) {
    case 0xb3:
    case 0xba:
      return ACS_VLINE;
    case 0xc4:
    case 0xcd:
      return ACS_HLINE;
    case 0xda:
    case 0xc9:
      return ACS_ULCORNER;
    case 0xbf:
    case 0xbb:
      return ACS_URCORNER;
    case 0xc0:
    case 0xc8:
      return ACS_LLCORNER;
    case 0xd9:
    case 0xbc:
      return ACS_LRCORNER;
    case 0xc3:
    case 0xcc:
      return ACS_LTEE;
    case 0xb4:
    case 0xb9:
      return ACS_RTEE;
    case 0xc2:
    case 0xcb:
      return ACS_TTEE;
    case 0xc1:
    case 0xca:
      return ACS_BTEE;
    case 0xc5:
    case 0xce:
      return ACS_PLUS;
    case 0xdb:
      return ACS_BLOCK;
    case 0xb0:
    case 0xb1:
    case 0xb2:
      return ACS_CKBOARD;
    case 0xf8:
      return ACS_DEGREE;
    case 0xf1:
      return ACS_PLMINUS;
    case 0xfe:
      return ACS_BULLET;
    default:
      return '?';
  }
}

}  // namespace

CursesScreen::CursesScreen(OutputPipe& out, std::FILE* in) : out_(out) {
  screen_ = newterm(nullptr, out.file(), in);
  if (screen_ == nullptr) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("unknown terminal type: TERM=") + (term ? term : ""));
  }
  set_term(screen_);
}

CursesScreen::~CursesScreen() {
  endwin();
  out_.drain();
  delscreen(screen_);
}

InputFile::InputFile() : file_(std::fopen("/dev/null", "r")) {
  if (file_ == nullptr) throw std::runtime_error("cannot open /dev/null");
}

Renderer::Renderer(OutputPipe& out, int output_fd, const TerminalSettings& settings)
    : out_(out),
      output_fd_(output_fd),
      colour_(settings.colour),
      screen_colours_normal_(settings.screen_colours_normal) {
  if (!screen_colours_normal_) normal_fg_ = -1;  // no screen colour is curses' pair 0
  // A terminal that cannot place the cursor cannot show the screen.
  char* cup = tigetstr(const_cast<char*>("cup"));
  if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
    const char* term = std::getenv("TERM");
    throw std::runtime_error(std::string("the terminal cannot place the cursor: TERM=") +
                             (term ? term : ""));
  }
  ::raw();
  noecho();
  nonl();
  typeahead(-1);  // always bring the whole screen up to date
  intrflush(stdscr, FALSE);
  scrollok(stdscr, FALSE);
  leaveok(stdscr, FALSE);
  if (colour_ && has_colors()) {
    start_color();
    colours_ = COLORS;
  } else {
    colour_ = false;
  }
  set_crash_reset(reset_bytes());
  resize();
}

// Curses character attributes of a colour pair of the screen model. The normal colours
// are curses' pair 0, the others get pairs as they come.
attr_t Renderer::attributes(int fg, int bg) {
  if (!colour_) return A_NORMAL;
  const TerminalColour f = terminal_colour(fg, colours_);
  const TerminalColour b = terminal_colour(bg, colours_);
  if ((fg & 15) == normal_fg_ && (bg & 15) == normal_bg_) return f.bright ? A_BOLD : A_NORMAL;
  short& pair = pairs_[static_cast<std::size_t>(fg & 15)][static_cast<std::size_t>(bg & 15)];
  if (pair == 0) {
    if (next_pair_ >= COLOR_PAIRS || next_pair_ > 32767) return f.bright ? A_BOLD : A_NORMAL;
    pair = static_cast<short>(next_pair_++);
    init_pair(pair, f.colour, b.colour);
  }
  return static_cast<attr_t>(COLOR_PAIR(pair)) | (f.bright ? A_BOLD : A_NORMAL);
}

void Renderer::resize() {
  winsize ws{};
  if (::ioctl(output_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
  placement_ = place_screen(LINES, COLS);
  repaint_all_ = true;
  clearok(curscr, TRUE);
}

// Curses goes back to its normal colours at the end of every update, so the colours
// most of the screen is in are made the normal ones: otherwise every update pays a
// colour change at its start and a reset at its end. Chosen again only when most of the
// screen is redrawn anyway (a program clearing it for its own colours).
void Renderer::choose_normal_colours(const Screen& s) {
  if (!colour_ || !screen_colours_normal_) return;
  std::array<int, 256> count{};
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Cell& cell = s.at(r, c);
      ++count[static_cast<std::size_t>((cell.fg & 15) * 16 + (cell.bg & 15))];
    }
  }
  std::size_t most = 0;
  for (std::size_t k = 1; k < count.size(); ++k) {
    if (count[k] > count[most]) most = k;
  }
  const int fg = static_cast<int>(most / 16);
  const int bg = static_cast<int>(most % 16);
  if (fg == normal_fg_ && bg == normal_bg_) return;
  const TerminalColour f = terminal_colour(fg, colours_);
  const TerminalColour b = terminal_colour(bg, colours_);
  if (assume_default_colors(f.colour, b.colour) != OK) return;
  normal_fg_ = fg;
  normal_bg_ = bg;
  // Pair 0 changed its meaning: curses' picture of the terminal no longer holds.
  clearok(curscr, TRUE);
  repaint_all_ = true;
}

int Renderer::changed_cells() const {
  int changed = 0;
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (!(shown_.at(r, c) == painted_.at(r, c))) ++changed;
    }
  }
  return changed;
}

void Renderer::paint() {
  if (!placement_.fits) {
    if (repaint_all_) {
      bkgdset(' ' | A_NORMAL);
      erase();
      mvaddnstr(0, 0, enlarge_request(LINES, COLS).c_str(), -1);
      repaint_all_ = false;
    }
    wnoutrefresh(stdscr);
    doupdate();
    out_.drain();
    return;
  }
  const int top = placement_.top;
  const int left = placement_.left;
  if (repaint_all_ || 2 * changed_cells() > Screen::kRows * Screen::kColumns) {
    choose_normal_colours(shown_);
  }
  if (repaint_all_ || painted_.border != shown_.border) {
    bkgdset(' ' | attributes(shown_.border, shown_.border));
    erase();
    bkgdset(' ' | A_NORMAL);
    repaint_all_ = true;
  }
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      const Cell& cell = shown_.at(r, c);
      if (!repaint_all_ && cell == painted_.at(r, c)) continue;
      mvaddch(top + r - 1, left + c - 1,
              glyph(static_cast<unsigned char>(cell.ch)) | attributes(cell.fg, cell.bg));
    }
  }
  move(top + shown_.cursor_row - 1, left + shown_.cursor_column - 1);
  curs_set(1);
  if (shown_.beeps != painted_.beeps) beep();  // the programs' bell byte (7)
  wnoutrefresh(stdscr);
  doupdate();
  out_.drain();
  painted_ = shown_;
  repaint_all_ = false;
}

bool Renderer::same_as_painted(const Screen& s) const {
  if (repaint_all_ || s.border != painted_.border || s.beeps != painted_.beeps ||
      s.cursor_row != painted_.cursor_row || s.cursor_column != painted_.cursor_column) {
    return false;
  }
  for (int r = 1; r <= Screen::kRows; ++r) {
    for (int c = 1; c <= Screen::kColumns; ++c) {
      if (!(s.at(r, c) == painted_.at(r, c))) return false;
    }
  }
  return true;
}

void Renderer::leave() {
  endwin();
  out_.drain();
}

}  // namespace tty

Placement place_screen(int lines, int columns) {
  Placement p;
  p.fits = lines >= Screen::kRows && columns >= Screen::kColumns;
  if (p.fits) {
    p.top = (lines - Screen::kRows) / 2;
    p.left = (columns - Screen::kColumns) / 2;
  }
  return p;
}

TerminalColour terminal_colour(int pc_colour, int colours) {
  // PC order: black, blue, green, cyan, red, magenta, brown, light grey; then bright.
  static constexpr std::array<short, 8> kBase = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                 COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                 COLOR_YELLOW, COLOR_WHITE};
  const int c = pc_colour & 15;
  TerminalColour t;
  t.colour = kBase[static_cast<std::size_t>(c & 7)];
  const bool bright = c >= 8;
  if (bright && colours >= 16) {
    t.colour = static_cast<short>(t.colour + 8);
  } else {
    t.bright = bright;
  }
  return t;
}

std::string enlarge_request(int lines, int columns) {
  return "PLEASE MAKE THE TERMINAL AT LEAST 80 x 24 (IT IS " + std::to_string(columns) + " x " +
         std::to_string(lines) + ")";
}

}  // namespace zembra
