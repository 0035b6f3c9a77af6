#include "start/session_hooks.h"

namespace zembra {

SessionHooks::SessionHooks(Console& console, std::function<void(std::string_view)> log, Disc& disc,
                           Destination& printer)
    : disc_(disc), printer_(printer) {
  disc_.set_before_save([&console] { console.flush(); });
  PrinterHooks hooks;
  hooks.before_job = [&console] { console.flush(); };
  hooks.log = std::move(log);
  printer_.set_hooks(std::move(hooks));
}

SessionHooks::~SessionHooks() {
  disc_.set_before_save({});
  printer_.set_hooks({});
}

}  // namespace zembra
