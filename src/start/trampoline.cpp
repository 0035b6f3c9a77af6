/*
 * Runs one program after another: each returns the name of the one to follow, which picks the next
 * table entry, until that name is OperatingSystem.
 */
#include "formedit/formedit.h"
#include "listedit/listedit.h"
#include "menu/menu.h"
#include "photoreq/photoreq.h"
#include "photosummary/photosummary.h"
#include "reports/reports.h"
#include "setup/setup.h"
#include "start/system.h"
#include "tutorial/tutorial.h"

namespace zembra {

// A program's place here must equal the number of its ProgramName, because run_programs indexes
// with that value.
ProgramTable all_programs() {
  return {zemb00::run, zemb01::run, zemb02::run, zemb03::run, zemb04::run,
          zemb05::run, zemb06::run, zemb07::run, zemb08::run, zemb09::run};
}

void run_programs(HandOverBlock& block, Machine& machine, ProgramName first,
                  const ProgramTable& programs) {
  ProgramName next = first;
  while (next != ProgramName::OperatingSystem) {
    machine.console.set_machine_type(block.machine_type);
    const ProgramFn program = programs[static_cast<std::size_t>(next)];
    // A null entry goes to program_missing, whose answer also decides what follows.
    next = program != nullptr ? program(block, machine) : program_missing(next, machine);
  }
}

}  // namespace zembra
