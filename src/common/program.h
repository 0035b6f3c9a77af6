#pragma once
// Program names, the program function type and the start guard.

#include <string_view>

#include "common/handover.h"

namespace zembra {

class Machine;

enum class ProgramName {
  ZEMB00,
  ZEMB01,
  ZEMB02,
  ZEMB03,
  ZEMB04,
  ZEMB05,
  ZEMB06,
  ZEMB07,
  ZEMB08,
  ZEMB09,
  OperatingSystem,  // end the session: back to the operating system
};

std::string_view program_text(ProgramName name);

// A program runs from its start to its hand-over and returns the next program.
using ProgramFn = ProgramName (*)(HandOverBlock&, Machine&);

// The start guard of every program but the tutorial: with machine type 0 it writes
// "ACCESS DENIED" and returns false; the program then returns OperatingSystem.
bool start_guard(const HandOverBlock& block, Machine& machine);

// A hand-over to a program that is not there: one line on row 24 naming it, a key,
// and back to the menu program.
ProgramName program_missing(ProgramName name, Machine& machine);

// ZEMB03 and ZEMB04 clear the printout queue at their start.
void clear_queue(HandOverBlock& block);

}  // namespace zembra
