#include "start/terminal.h"

#include <curses.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "start/key_decoder.h"

// term.h defines macros named after terminfo capabilities; a few clash with our names.
#undef columns
#undef lines

namespace zembra {

namespace {

constexpr int kKeyWaitMs = 200;

// What the signal handlers reach. A handler can reach nothing but static storage, so this
// is the one static state of the terminal: flags that the key loop acts on, and what the
// crash handler needs to give the terminal back with async-signal-safe calls only.
volatile std::sig_atomic_t g_end_signal = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_stop = 0;
volatile std::sig_atomic_t g_continued = 0;

struct CrashRestore {
  volatile std::sig_atomic_t armed = 0;
  int fd = -1;      // the terminal's settings are on its input side
  int out_fd = -1;  // the bytes go out on its output side
  termios saved{};
  std::array<char, 256> reset{};  // leave the alternate screen, show the cursor, plain text
  std::size_t reset_length = 0;
};
CrashRestore g_crash;

// Faults: on return from the handler the faulting instruction runs again and the signal
// comes back by itself.
constexpr std::array<int, 6> kFaultSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};
// Every other signal whose default ends the process (the real-time ones too) and that the
// key loop does not turn into the end of the session: the terminal is given back first.
constexpr std::array<int, 13> kOtherEndingSignals = {
    SIGABRT, SIGQUIT,   SIGXCPU, SIGXFSZ, SIGPIPE,   SIGUSR1, SIGUSR2,
    SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGSTKFLT, SIGPWR};
std::array<struct sigaction, NSIG> g_crash_previous{};

bool is_fault(int signal) {
  return std::find(kFaultSignals.begin(), kFaultSignals.end(), signal) != kFaultSignals.end();
}

std::vector<int> ending_signals() {
  std::vector<int> all(kFaultSignals.begin(), kFaultSignals.end());
  all.insert(all.end(), kOtherEndingSignals.begin(), kOtherEndingSignals.end());
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) all.push_back(s);
  return all;
}

void on_signal(int signal) {
  switch (signal) {
    case SIGWINCH:
      g_resized = 1;
      break;
    case SIGTSTP:
      g_stop = 1;
      break;
    case SIGCONT:
      g_continued = 1;
      break;
    default:
      g_end_signal = signal;
      break;
  }
}

void on_crash(int signal, siginfo_t* info, void*) {
  if (g_crash.armed != 0) {
    g_crash.armed = 0;
    if (g_crash.reset_length > 0 && g_crash.out_fd >= 0) {
      [[maybe_unused]] const ssize_t n =
          ::write(g_crash.out_fd, g_crash.reset.data(), g_crash.reset_length);
    }
    ::tcsetattr(g_crash.fd, TCSANOW, &g_crash.saved);
  }
  // Then the signal takes its course: the disposition from before us, again.
  if (signal > 0 && signal < NSIG) ::sigaction(signal, &g_crash_previous[signal], nullptr);
  // A fault repeats by itself on return; any other signal (sent, or from a timer or a
  // broken pipe) is raised again.
  if (!is_fault(signal) || info == nullptr || info->si_code <= 0) ::raise(signal);
}

timespec as_timespec(std::chrono::nanoseconds length) {
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(length);
  return {static_cast<std::time_t>(seconds.count()),
          static_cast<long>((length - seconds).count())};
}

bool write_all(int fd, const char* data, std::size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) {
        pollfd p{fd, POLLOUT, 0};
        ::poll(&p, 1, kKeyWaitMs);
        continue;
      }
      return false;
    }
    data += n;
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

// ZEMBRA_DEBUG_LOG: every byte sent, every byte read and every key, one entry a line.
class DebugLog {
 public:
  explicit DebugLog(const std::string& path) {
    if (path.empty()) return;
    file_ = std::fopen(path.c_str(), "a");
    if (file_ == nullptr) {
      throw std::runtime_error("cannot open the debug log " + path + ": " + std::strerror(errno));
    }
  }
  ~DebugLog() {
    if (file_ != nullptr) std::fclose(file_);
  }
  DebugLog(const DebugLog&) = delete;
  DebugLog& operator=(const DebugLog&) = delete;

  void entry(const char* what, std::string_view bytes) {
    if (file_ == nullptr) return;
    std::string line = what;
    line += ' ';
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (b >= 32 && b < 127 && b != '\\') {
        line += c;
      } else {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02x", b);
        line += hex;
      }
    }
    line += '\n';
    std::fputs(line.c_str(), file_);
    std::fflush(file_);
  }

 private:
  std::FILE* file_ = nullptr;
};

// Curses writes into this pipe; drain() hands its bytes to the terminal (and the log), so
// that every byte sent passes one place.
class OutputPipe {
 public:
  OutputPipe(int terminal_fd, DebugLog& log) : terminal_fd_(terminal_fd), log_(log) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("cannot make the output pipe");
    read_fd_ = fds[0];
    write_fd_ = fds[1];
    ::fcntl(read_fd_, F_SETFL, ::fcntl(read_fd_, F_GETFL) | O_NONBLOCK);
    // Room for a whole redraw of a big terminal between two drains.
    ::fcntl(write_fd_, F_SETPIPE_SZ, 1 << 20);
    file_ = ::fdopen(write_fd_, "w");
    if (file_ == nullptr) throw std::runtime_error("cannot make the output pipe");
  }
  ~OutputPipe() {
    drain();
    std::fclose(file_);  // closes write_fd_
    ::close(read_fd_);
  }
  OutputPipe(const OutputPipe&) = delete;
  OutputPipe& operator=(const OutputPipe&) = delete;

  std::FILE* file() const { return file_; }
  bool terminal_gone() const { return gone_; }

  void drain() {
    char buffer[8192];
    for (;;) {
      const ssize_t n = ::read(read_fd_, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return;
      const auto length = static_cast<std::size_t>(n);
      log_.entry("out", std::string_view(buffer, length));
      if (!gone_ && !write_all(terminal_fd_, buffer, length)) gone_ = true;
    }
  }

 private:
  int terminal_fd_;
  DebugLog& log_;
  int read_fd_ = -1;
  int write_fd_ = -1;
  std::FILE* file_ = nullptr;
  bool gone_ = false;
};

// The signal handlers, in place for the life of the terminal.
class SignalHandlers {
 public:
  SignalHandlers() {
    for (std::size_t i = 0; i < kFlagSignals.size(); ++i) {
      struct sigaction action {};
      action.sa_handler = on_signal;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_RESTART;
      ::sigaction(kFlagSignals[i], &action, &previous_[i]);
    }
    for (int signal : ending_) {
      struct sigaction& previous = g_crash_previous[static_cast<std::size_t>(signal)];
      ::sigaction(signal, nullptr, &previous);
      // A signal the session was started with ignored stays ignored.
      if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) continue;
      struct sigaction action {};
      action.sa_sigaction = on_crash;
      sigemptyset(&action.sa_mask);
      action.sa_flags = SA_SIGINFO;
      ::sigaction(signal, &action, nullptr);
    }
  }
  ~SignalHandlers() {
    for (std::size_t i = 0; i < kFlagSignals.size(); ++i) {
      ::sigaction(kFlagSignals[i], &previous_[i], nullptr);
    }
    for (int signal : ending_) {
      ::sigaction(signal, &g_crash_previous[static_cast<std::size_t>(signal)], nullptr);
    }
  }
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

  // Stop the process as SIGTSTP would have, and come back here when it is continued.
  static void stop_now() {
    struct sigaction ours {};
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    ::sigaction(SIGTSTP, &plain, &ours);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGTSTP);
    ::sigaction(SIGTSTP, &ours, nullptr);
  }

 private:
  static constexpr std::array<int, 6> kFlagSignals = {SIGWINCH, SIGTSTP, SIGCONT,
                                                      SIGTERM,  SIGHUP,  SIGINT};
  std::array<struct sigaction, kFlagSignals.size()> previous_{};
  std::vector<int> ending_ = ending_signals();
};

// Raw mode: made at construction, undone at destruction (and for a stop).
class RawMode {
 public:
  explicit RawMode(int fd) : fd_(fd) {
    if (::tcgetattr(fd_, &saved_) != 0) {
      throw std::runtime_error("cannot read the terminal settings: " +
                               std::string(std::strerror(errno)));
    }
    g_crash.fd = fd_;
    g_crash.saved = saved_;
    apply();
  }
  ~RawMode() { restore(); }
  RawMode(const RawMode&) = delete;
  RawMode& operator=(const RawMode&) = delete;

  void apply() {
    termios raw = saved_;
    // Every key reaches the programs as typed: no echo, no line editing, no signal keys
    // (Ctrl-C, Ctrl-Z, Ctrl-S and Ctrl-Q are keys), CR not turned into LF; and the bytes
    // curses sends are not changed on the way out.
    raw.c_iflag &=
        ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    raw.c_cflag |= CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd_, TCSAFLUSH, &raw);
    g_crash.armed = 1;
  }
  void restore() {
    g_crash.armed = 0;
    ::tcsetattr(fd_, TCSADRAIN, &saved_);
  }

 private:
  int fd_;
  termios saved_{};
};

// The curses screen on the output pipe: made by newterm, ended by endwin.
class CursesScreen {
 public:
  CursesScreen(OutputPipe& out, std::FILE* in) : out_(out) {
    screen_ = newterm(nullptr, out.file(), in);
    if (screen_ == nullptr) {
      const char* term = std::getenv("TERM");
      throw std::runtime_error(std::string("unknown terminal type: TERM=") + (term ? term : ""));
    }
    set_term(screen_);
  }
  ~CursesScreen() {
    endwin();
    out_.drain();
    delscreen(screen_);
  }
  CursesScreen(const CursesScreen&) = delete;
  CursesScreen& operator=(const CursesScreen&) = delete;

 private:
  OutputPipe& out_;
  SCREEN* screen_ = nullptr;
};

// The input side as curses wants it, never read: the keys are read from fd 0 directly.
class InputFile {
 public:
  InputFile() : file_(std::fopen("/dev/null", "r")) {
    if (file_ == nullptr) throw std::runtime_error("cannot open /dev/null");
  }
  ~InputFile() { std::fclose(file_); }
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

void precompute_reset() {
  std::string reset;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    char* cap = tigetstr(const_cast<char*>(name));
    if (cap != nullptr && cap != reinterpret_cast<char*>(-1)) reset += cap;
  }
  reset += "\r\n";
  const std::size_t n = std::min(reset.size(), g_crash.reset.size());
  std::memcpy(g_crash.reset.data(), reset.data(), n);
  g_crash.reset_length = n;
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

struct Terminal::Impl {
  explicit Impl(const TerminalSettings& settings)
      : log(settings.debug_log),
        input_fd(settings.input_fd),
        output_fd(settings.output_fd),
        out(output_fd, log),
        raw_mode(input_fd),
        curses(out, input.get()),
        colour(settings.colour),
        screen_colours_normal(settings.screen_colours_normal),
        decoder(settings.escape_wait) {
    if (!screen_colours_normal) normal_fg = -1;  // no screen colour is curses' pair 0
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
    if (colour && has_colors()) {
      start_color();
      colours = COLORS;
    } else {
      colour = false;
    }
    precompute_reset();
    resize();
  }

  // Curses character attributes of a colour pair of the screen model. The normal colours
  // are curses' pair 0, the others get pairs as they come.
  attr_t attributes(int fg, int bg) {
    if (!colour) return A_NORMAL;
    const TerminalColour f = terminal_colour(fg, colours);
    const TerminalColour b = terminal_colour(bg, colours);
    if ((fg & 15) == normal_fg && (bg & 15) == normal_bg) return f.bright ? A_BOLD : A_NORMAL;
    short& pair = pairs[static_cast<std::size_t>(fg & 15)][static_cast<std::size_t>(bg & 15)];
    if (pair == 0) {
      if (next_pair >= COLOR_PAIRS || next_pair > 32767) return f.bright ? A_BOLD : A_NORMAL;
      pair = static_cast<short>(next_pair++);
      init_pair(pair, f.colour, b.colour);
    }
    return static_cast<attr_t>(COLOR_PAIR(pair)) | (f.bright ? A_BOLD : A_NORMAL);
  }

  void resize() {
    winsize ws{};
    if (::ioctl(output_fd, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
      resizeterm(ws.ws_row, ws.ws_col);
    }
    placement = place_screen(LINES, COLS);
    repaint_all = true;
    clearok(curscr, TRUE);
  }

  // Curses goes back to its normal colours at the end of every update, so the colours
  // most of the screen is in are made the normal ones: otherwise every update pays a
  // colour change at its start and a reset at its end. Chosen again only when most of the
  // screen is redrawn anyway (a program clearing it for its own colours).
  void choose_normal_colours(const Screen& s) {
    if (!colour || !screen_colours_normal) return;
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
    if (fg == normal_fg && bg == normal_bg) return;
    const TerminalColour f = terminal_colour(fg, colours);
    const TerminalColour b = terminal_colour(bg, colours);
    if (assume_default_colors(f.colour, b.colour) != OK) return;
    normal_fg = fg;
    normal_bg = bg;
    // Pair 0 changed its meaning: curses' picture of the terminal no longer holds.
    clearok(curscr, TRUE);
    repaint_all = true;
  }

  int changed_cells() const {
    int changed = 0;
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        if (!(shown.at(r, c) == painted.at(r, c))) ++changed;
      }
    }
    return changed;
  }

  void paint() {
    if (!placement.fits) {
      if (repaint_all) {
        bkgdset(' ' | A_NORMAL);
        erase();
        mvaddnstr(0, 0, enlarge_request(LINES, COLS).c_str(), -1);
        repaint_all = false;
      }
      wnoutrefresh(stdscr);
      doupdate();
      out.drain();
      return;
    }
    const int top = placement.top;
    const int left = placement.left;
    if (repaint_all || 2 * changed_cells() > Screen::kRows * Screen::kColumns) {
      choose_normal_colours(shown);
    }
    if (repaint_all || painted.border != shown.border) {
      bkgdset(' ' | attributes(shown.border, shown.border));
      erase();
      bkgdset(' ' | A_NORMAL);
      repaint_all = true;
    }
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        const Cell& cell = shown.at(r, c);
        if (!repaint_all && cell == painted.at(r, c)) continue;
        mvaddch(top + r - 1, left + c - 1,
                glyph(static_cast<unsigned char>(cell.ch)) | attributes(cell.fg, cell.bg));
      }
    }
    move(top + shown.cursor_row - 1, left + shown.cursor_column - 1);
    curs_set(1);
    if (shown.beeps != painted.beeps) beep();  // the programs' bell byte (7)
    wnoutrefresh(stdscr);
    doupdate();
    out.drain();
    painted = shown;
    repaint_all = false;
  }

  bool same_as_painted(const Screen& s) const {
    if (repaint_all || s.border != painted.border || s.beeps != painted.beeps ||
        s.cursor_row != painted.cursor_row || s.cursor_column != painted.cursor_column) {
      return false;
    }
    for (int r = 1; r <= Screen::kRows; ++r) {
      for (int c = 1; c <= Screen::kColumns; ++c) {
        if (!(s.at(r, c) == painted.at(r, c))) return false;
      }
    }
    return true;
  }

  // What the signal handlers asked for; SessionEnded when the session must end.
  void act_on_signals(bool may_end) {
    if (may_end && g_end_signal != 0) throw SessionEnded(g_end_signal);
    if (may_end && out.terminal_gone()) throw SessionEnded(SIGHUP);
    if (g_stop != 0) {
      g_stop = 0;
      endwin();
      out.drain();
      raw_mode.restore();
      SignalHandlers::stop_now();
      // Continued: the terminal as we had it, and the screen as it was.
      g_continued = 1;
    }
    if (g_continued != 0 || g_resized != 0) {
      // Continued after a stop we did not make ourselves (SIGSTOP): the shell may have
      // changed the settings meanwhile.
      if (g_continued != 0) raw_mode.apply();
      g_continued = 0;
      g_resized = 0;
      resize();
      paint();
    }
  }

  DebugLog log;
  int input_fd;
  int output_fd;
  OutputPipe out;
  SignalHandlers signals;
  RawMode raw_mode;
  InputFile input;
  CursesScreen curses;
  bool colour;
  bool screen_colours_normal;
  int colours = 8;
  int next_pair = 1;
  int normal_fg = 7;  // the screen colours curses draws as pair 0 (white on black at first)
  int normal_bg = 0;
  std::array<std::array<short, 16>, 16> pairs{};
  Placement placement;
  bool repaint_all = true;
  Screen shown;    // the model as last shown
  Screen painted;  // what the terminal holds now
  KeyDecoder decoder;
};

Terminal::Terminal(const TerminalSettings& settings) {
  if (::isatty(settings.input_fd) == 0 || ::isatty(settings.output_fd) == 0) {
    throw std::runtime_error("the standard input and output must be a terminal");
  }
  g_crash.out_fd = settings.output_fd;
  g_end_signal = 0;
  g_resized = 0;
  g_stop = 0;
  g_continued = 0;
  impl_ = std::make_unique<Impl>(settings);
  impl_->paint();
}

Terminal::~Terminal() = default;

void Terminal::show(const Screen& screen) {
  Impl& t = *impl_;
  t.act_on_signals(false);
  if (t.same_as_painted(screen)) return;
  t.shown = screen;
  t.paint();
}

std::string Terminal::poll_key() {
  return poll_key_within(std::chrono::milliseconds(kKeyWaitMs));
}

std::string Terminal::poll_key_within(std::chrono::milliseconds longest) {
  Impl& t = *impl_;
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + longest;
  constexpr std::chrono::nanoseconds kLongestWait = std::chrono::milliseconds(kKeyWaitMs);
  for (;;) {
    t.act_on_signals(true);
    const auto now = Clock::now();
    const auto left = std::clamp<std::chrono::nanoseconds>(end - now, {}, kLongestWait);
    if (!t.placement.fits) {
      // The keys wait in the terminal until the screen can be seen again.
      const timespec pause = as_timespec(left);
      ::ppoll(nullptr, 0, &pause, nullptr);
      t.act_on_signals(true);
      return {};
    }
    std::string key = t.decoder.next(now);
    if (!key.empty()) {
      t.log.entry("key", key);
      return key;
    }
    // An Esc waits out its own wait, even past the end: it may be the start of a key.
    const timespec timeout = as_timespec(t.decoder.wait_left(now).value_or(left));
    pollfd p{t.input_fd, POLLIN, 0};
    const int r = ::ppoll(&p, 1, &timeout, nullptr);
    if (r < 0) {
      if (errno == EINTR) continue;
      throw SessionEnded(SIGHUP);
    }
    if (r == 0) {
      if (!t.decoder.empty()) continue;  // a lone Esc: its wait is over
      return {};
    }
    if ((p.revents & POLLIN) != 0) {
      char buffer[256];
      const ssize_t n = ::read(t.input_fd, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) throw SessionEnded(SIGHUP);  // the terminal is gone
      const std::string_view bytes(buffer, static_cast<std::size_t>(n));
      t.log.entry("in", bytes);
      t.decoder.feed(bytes, Clock::now());
      continue;
    }
    throw SessionEnded(SIGHUP);  // POLLHUP, POLLERR or POLLNVAL
  }
}

void Terminal::note(std::string_view line) {
  impl_->log.entry("note", line);
}

void end_session_if_signalled() {
  if (g_end_signal != 0) throw SessionEnded(g_end_signal);
}

}  // namespace zembra
