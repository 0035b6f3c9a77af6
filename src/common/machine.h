#pragma once
// What a program may touch: console, data disc, printer and clock.

#include "common/clock.h"
#include "common/console.h"
#include "common/disc.h"
#include "common/printer.h"

namespace zembra {

class Machine {
 public:
  Machine(Console& the_console, Disc& the_disc, Printer& the_printer, Clock& the_clock)
      : console(the_console), disc(the_disc), printer(the_printer), clock(the_clock) {
    console.set_notices(&disc.notices());
  }
  Console& console;
  Disc& disc;
  Printer& printer;
  Clock& clock;
};

}  // namespace zembra
