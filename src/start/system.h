#pragma once
// The program family in one process: the table of programs, the trampoline that runs
// them one after another, and the start program's filling of the hand-over block.

#include <array>
#include <string>

#include "common/common.h"

namespace zembra {

using ProgramTable = std::array<ProgramFn, 10>;  // indexed by ProgramName ZEMB00..ZEMB09

ProgramTable all_programs();

// Run programs from `first` until one returns to the operating system.
void run_programs(HandOverBlock& block, Machine& machine, ProgramName first,
                  const ProgramTable& programs);

struct StartSettings {
  int machine_type = 1;
  int data_drive = 2;
  int function_number = 0;
  int foreground = 7;
  int background = 0;
  int border = 0;
  std::string date;     // MM/DD/YYYY; empty: the clock's today
  bool studio = false;  // show the studio identification form first
};

// The start program: fill in the hand-over block, write the current date into master
// record 1 (characters 21 to 30), and name the first program to run: the menu program, or
// the set-up of the studio identification form (screen 1) when the disc has no
// identification yet or it was asked for. A disc that takes no writes does not stop the start:
// the date stays as it was and the menu tells why (error stays empty).
struct StartResult {
  ProgramName first = ProgramName::ZEMB02;
  std::string error;
};
StartResult start_program(HandOverBlock& block, Machine& machine, const StartSettings& settings);

}  // namespace zembra
