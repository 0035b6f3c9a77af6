/*
 * Lends the disc and printer callbacks that flush the console before slow work, and clears them on
 * destruction. The callbacks hold the console by reference, so it must outlive this object.
 */
#include "start/session_hooks.h"

#include <algorithm>
#include <utility>

#include "start/printer_parts.h"

namespace zembra {

SessionHooks::SessionHooks(Console& console, std::function<void(std::string_view)> log, Disc& disc,
                           Destination& printer, std::string destination)
    : disc_(disc), printer_(printer) {
  disc_.set_before_save([&console] { console.flush(); });
  PrinterHooks hooks;
  hooks.before_job = [&console] { console.flush(); };
  hooks.log = std::move(log);
  if (!destination.empty()) {
    std::string line = printing::one_line("PRINT JOBS GO TO " + destination);
    // With 80 columns, a 95-character line is cut to 79.
    line.resize(std::min<std::size_t>(line.size(), Screen::kColumns - 1));
    // The flag lives in the closure, so only the first delivery informs.
    hooks.delivered = [&console, line = std::move(line), told = false]() mutable {
      if (!std::exchange(told, true)) console.inform(line);
    };
  }
  printer_.set_hooks(std::move(hooks));
}

SessionHooks::~SessionHooks() {
  disc_.set_before_save({});
  printer_.set_hooks({});
}

}  // namespace zembra
