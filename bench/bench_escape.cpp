// ESC on an unchanged list, as the operator meets it: the Esc byte typed on an 80x24
// pseudo-terminal, read and decoded by the real Terminal (its escape wait included), the
// list editor leaving, and the menu program's screen painted, up to the moment the menu
// waits for the next key. The floor: the same repaint without the editor's leaving (the
// menu program run and painted over the list's screen), plus the escape wait.
//
// Needs the real terminal: built only where the bench target links zembra_terminal.
#ifdef ZEMBRA_BENCH_RENDERER

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

#include "rig.h"
#include "start/key_decoder.h"
#include "start/terminal.h"
#include "support/renderer_capture.h"

namespace zembra::bench {
namespace {

using test::PtyCapture;

struct Stop {};

// The keys of the run: the Terminal's, watched. At the list's first wait for a key the
// Esc is typed (or, for the floor, the run stops there); at the menu's first wait the
// clock stops.
class EscDriver : public KeySource {
 public:
  EscDriver(Terminal& terminal, PtyCapture& pty, bool type_esc)
      : terminal_(terminal), pty_(pty), type_esc_(type_esc) {}

  std::string poll_key() override {
    if (menu_started) {
      painted = WallClock::now();
      throw Stop{};
    }
    if (!typed_) {
      if (!type_esc_) throw Stop{};
      typed_ = true;
      typed_at = WallClock::now();
      pty_.type("\x1b");
    }
    return terminal_.poll_key();
  }

  bool menu_started = false;
  WallClock::time_point typed_at{};
  WallClock::time_point painted{};

 private:
  Terminal& terminal_;
  PtyCapture& pty_;
  bool type_esc_;
  bool typed_ = false;
};

struct EscRun {
  double seconds = 0;
  HandOverBlock for_menu;
};

// One session on a fresh pseudo-terminal: the list opened and painted, then either ESC
// typed and timed to the menu painted, or (floor) the menu program alone run from
// `for_menu` and timed to its screen painted.
EscRun run_once(Rig& rig, bool subject, const HandOverBlock& for_menu,
                std::chrono::milliseconds escape_wait) {
  rig.restore();
  PtyCapture pty(24, 80);
  TerminalSettings settings;
  settings.input_fd = pty.slave();
  settings.output_fd = pty.slave();
  settings.escape_wait = escape_wait;
  EscRun result;
  {
    Terminal terminal(settings);
    EscDriver keys(terminal, pty, subject);
    Console console(rig.screen, keys, &terminal);
    Machine machine(console, rig.disc, rig.printer, rig.clock);
    HandOverBlock block = rig.start;
    const ProgramTable programs = all_programs();
    console.set_machine_type(block.machine_type);
    try {
      const ProgramName next =
          programs[static_cast<std::size_t>(ProgramName::ZEMB03)](block, machine);
      if (next != ProgramName::ZEMB02) throw std::runtime_error("ESC did not lead to the menu");
      result.for_menu = block;
      keys.menu_started = true;
      programs[static_cast<std::size_t>(ProgramName::ZEMB02)](block, machine);
    } catch (const Stop&) {
    }
    if (subject) {
      result.seconds = std::chrono::duration<double>(keys.painted - keys.typed_at).count();
    } else {
      const auto t0 = WallClock::now();
      keys.menu_started = true;
      block = for_menu;
      try {
        programs[static_cast<std::size_t>(ProgramName::ZEMB02)](block, machine);
      } catch (const Stop&) {
      }
      result.seconds = std::chrono::duration<double>(keys.painted - t0).count() +
                       std::chrono::duration<double>(escape_wait).count();
    }
  }
  pty.take();  // the terminal given back
  return result;
}

void EscOnUnchangedList(benchmark::State& state) {
  ::setenv("TERM", "xterm-256color", 1);
  ::unsetenv("NO_COLOR");
  const auto escape_wait = std::chrono::milliseconds(state.range(0));
  state.SetLabel("proofs 265, ESCDELAY " + std::to_string(escape_wait.count()));
  Rig rig;
  rig.start.account_number = 1;
  rig.put_all(full_disc(rig.start));
  set_up_screen(rig, 11);
  const HandOverBlock for_menu = run_once(rig, true, {}, escape_wait).for_menu;
  measure_seconds(
      state, [] {}, [&] { return run_once(rig, true, for_menu, escape_wait).seconds; },
      [&] { return run_once(rig, false, for_menu, escape_wait).seconds; });
}
BENCHMARK(EscOnUnchangedList)
    ->Arg(KeyDecoder::kDefaultEscapeWait.count())
    ->Arg(50)
    ->Iterations(40)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zembra::bench

#endif  // ZEMBRA_BENCH_RENDERER
