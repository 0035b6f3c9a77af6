#pragma once
// What the session lends the data disc and the printer while the terminal is up: before a
// save or a print job goes out the screen is shown as it stands, so that the message
// written before slow work is seen while it lasts; the whole text of a printer failure
// goes to the debug log. Taken back when the session ends.

#include <functional>
#include <string_view>

#include "common/common.h"
#include "start/printers.h"

namespace zembra {

class SessionHooks {
 public:
  // log: a line for the debug log. destination: the --printer text when it is not the
  // default; the first job that goes out names it once on the screen.
  SessionHooks(Console& console, std::function<void(std::string_view)> log, Disc& disc,
               Destination& printer, std::string destination = {});
  ~SessionHooks();
  SessionHooks(const SessionHooks&) = delete;
  SessionHooks& operator=(const SessionHooks&) = delete;

 private:
  Disc& disc_;
  Destination& printer_;
};

}  // namespace zembra
