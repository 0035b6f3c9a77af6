#include "start/session_hooks.h"

namespace zembra {

SessionHooks::SessionHooks(Console& console, Terminal& terminal, Disc& disc, Destination& printer)
    : disc_(disc), printer_(printer) {
  disc_.set_before_save([&console] { console.flush(); });
  PrinterHooks hooks;
  hooks.before_job = [&console] { console.flush(); };
  hooks.log = [&terminal](std::string_view line) { terminal.note(line); };
  printer_.set_hooks(std::move(hooks));
}

SessionHooks::~SessionHooks() {
  disc_.set_before_save({});
  printer_.set_hooks({});
}

}  // namespace zembra
