// The renderer's output per key: a scripted session through the real programs on the full
// disc (menus moved through, the proof directory paged and typed in the column editor, a
// report shown), the screen model shown by the real Terminal on an 80x24 pseudo-terminal
// (TERM=xterm-256color) before each key. Beside every byte sent, its floor: for the cells
// that changed since the last show, their characters, one cursor move per run of changed
// cells and a last move to the cursor.
//
// Needs the real terminal: built only where the bench target links zembra_terminal and
// defines ZEMBRA_BENCH_RENDERER.
#ifdef ZEMBRA_BENCH_RENDERER

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "rig.h"
#include "start/terminal.h"
#include "support/renderer_capture.h"

namespace zembra::bench {
namespace {

using test::floor_bytes;
using test::PtyCapture;

// What each show sent and what it needed at the least.
struct Tally {
  std::size_t shows = 0;
  std::size_t bytes = 0;
  std::size_t floor = 0;
  std::size_t worst_bytes = 0;  // the show furthest above its floor
  std::size_t worst_floor = 0;
  std::size_t idle_bytes = 0;  // shows with no change at all
  // Shows of a small change (a typed character, a selector moved, a prompt): floor under
  // kSmallFloor bytes.
  std::size_t small_shows = 0;
  std::size_t small_bytes = 0;
  std::size_t small_floor = 0;
};

constexpr std::size_t kSmallFloor = 64;

class CountingView : public ScreenView {
 public:
  CountingView(Terminal& terminal, PtyCapture& pty, Tally& tally, int top, int left)
      : terminal_(terminal), pty_(pty), tally_(tally), top_(top), left_(left) {}

  void show(const Screen& screen) override {
    terminal_.show(screen);
    const std::string bytes = pty_.take();
    const std::size_t sent = bytes.size();
    const std::size_t least = floor_bytes(last_, screen, top_, left_);
    ++tally_.shows;
    tally_.bytes += sent;
    tally_.floor += least;
    if (least == 0) tally_.idle_bytes += sent;
    if (least > 0 && least < kSmallFloor) {
      ++tally_.small_shows;
      tally_.small_bytes += sent;
      tally_.small_floor += least;
    }
    if (least > 0 &&
        (tally_.worst_floor == 0 || sent * tally_.worst_floor > tally_.worst_bytes * least)) {
      tally_.worst_bytes = sent;
      tally_.worst_floor = least;
    }
    last_ = screen;
    if (std::getenv("ZEMBRA_BENCH_SHOW") != nullptr) {
      std::fprintf(stderr, "show %zu: %zu bytes, floor %zu\n", tally_.shows, sent, least);
      std::string seen;
      for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 32 && b < 127) {
          seen += c;
        } else {
          char hex[8];
          std::snprintf(hex, sizeof hex, "\\x%02x", b);
          seen += hex;
        }
      }
      std::fprintf(stderr, "sent %s\n", seen.c_str());
      for (int r = 1; r <= Screen::kRows; ++r) {
        std::fprintf(stderr, "|%s|\n", screen.row_text(r).c_str());
      }
    }
  }

 private:
  Terminal& terminal_;
  PtyCapture& pty_;
  Tally& tally_;
  int top_;
  int left_;
  Screen last_;  // the terminal starts blank, as a fresh model
};

// The terminal sizes and the hand-over block's colours the session runs in.
struct RenderCase {
  int rows;
  int columns;
  float foreground;
  float background;
  float border;
  const char* name;
};

constexpr RenderCase kCases[] = {
    {24, 80, 7, 0, 0, "80x24, colours 7,0,0"},
    {24, 80, 14, 1, 4, "80x24, colours 14,1,4"},
    {30, 100, 14, 1, 4, "100x30 (border shown), colours 14,1,4"},
};

// range(0): the case; range(1): 1 the renderer as it is, 0 with every colour pair a curses
// pair of its own (the renderer as it was: a colour change and a reset in every update).
void RenderSession(benchmark::State& state) {
  const RenderCase& c = kCases[state.range(0)];
  const bool normal_colours = state.range(1) != 0;
  state.SetLabel(std::string(c.name) + (normal_colours ? "" : ", every colour its own pair"));
  ::setenv("TERM", "xterm-256color", 1);
  ::unsetenv("NO_COLOR");
  ::unsetenv("LINES");
  ::unsetenv("COLUMNS");
  const std::vector<std::string> keys = session_keys();
  Tally tally;
  std::size_t start_bytes = 0;
  for (auto _ : state) {
    tally = Tally{};
    Rig rig;
    rig.start.account_number = 1;
    rig.start.foreground_colour = c.foreground;
    rig.start.background_colour = c.background;
    rig.start.border_colour = c.border;
    rig.put_all(full_disc(rig.start));
    rig.keys.set(keys);
    PtyCapture pty(c.rows, c.columns);
    TerminalSettings settings;
    settings.input_fd = pty.slave();
    settings.output_fd = pty.slave();
    settings.screen_colours_normal = normal_colours;
    {
      Terminal terminal(settings);
      start_bytes = pty.take().size();
      const Placement at = place_screen(c.rows, c.columns);
      CountingView view(terminal, pty, tally, at.top, at.left);
      Console console(rig.screen, rig.keys, &view);
      Machine machine(console, rig.disc, rig.printer, rig.clock);
      HandOverBlock block = rig.start;
      try {
        run_programs(block, machine, ProgramName::ZEMB02, all_programs());
      } catch (const test::ScriptEnded&) {
      }
    }
    pty.take();  // the terminal given back
  }
  const auto n = static_cast<double>(keys.size());
  state.counters["keys"] = n;
  state.counters["shows"] = static_cast<double>(tally.shows);
  state.counters["bytes"] = static_cast<double>(tally.bytes);
  state.counters["floor_bytes"] = static_cast<double>(tally.floor);
  state.counters["ratio"] =
      tally.floor > 0 ? static_cast<double>(tally.bytes) / static_cast<double>(tally.floor) : 0;
  state.counters["bytes_per_key"] = static_cast<double>(tally.bytes) / n;
  state.counters["floor_per_key"] = static_cast<double>(tally.floor) / n;
  state.counters["worst_show_ratio"] =
      tally.worst_floor > 0
          ? static_cast<double>(tally.worst_bytes) / static_cast<double>(tally.worst_floor)
          : 0;
  state.counters["small_shows"] = static_cast<double>(tally.small_shows);
  state.counters["small_bytes"] = static_cast<double>(tally.small_bytes);
  state.counters["small_floor"] = static_cast<double>(tally.small_floor);
  state.counters["small_ratio"] = tally.small_floor > 0 ? static_cast<double>(tally.small_bytes) /
                                                              static_cast<double>(tally.small_floor)
                                                        : 0;
  state.counters["idle_bytes"] = static_cast<double>(tally.idle_bytes);
  state.counters["start_bytes"] = static_cast<double>(start_bytes);
}
BENCHMARK(RenderSession)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembra::bench

#endif  // ZEMBRA_BENCH_RENDERER
