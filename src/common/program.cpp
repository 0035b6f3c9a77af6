#include "common/program.h"

#include <array>
#include <cmath>
#include <string>

#include "common/machine.h"

namespace zembra {

int colour_number(float colour) {
  return static_cast<int>(std::lround(colour));
}

std::string_view program_text(ProgramName name) {
  static constexpr std::array<std::string_view, 11> kNames = {
      "ZEMB00", "ZEMB01", "ZEMB02", "ZEMB03", "ZEMB04",          "ZEMB05",
      "ZEMB06", "ZEMB07", "ZEMB08", "ZEMB09", "operating system"};
  return kNames[static_cast<std::size_t>(name)];
}

bool start_guard(const HandOverBlock& block, Machine& machine) {
  if (block.machine_type != 0) return true;
  machine.console.write_line("ACCESS DENIED");
  return false;
}

ProgramName program_missing(ProgramName name, Machine& machine) {
  Console& console = machine.console;
  console.move_to(24, 1);
  console.write(std::string("PROGRAM ") + std::string(program_text(name)) +
                " IS NOT INSTALLED  -  PRESS ANY KEY ");
  console.wait_key();
  return ProgramName::ZEMB02;
}

void clear_queue(HandOverBlock& block) {
  block.queue_item = 0;
  block.queue_pending = 0;
  block.queue_batch = 0;
}

}  // namespace zembra
