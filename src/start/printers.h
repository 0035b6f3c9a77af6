#pragma once
// Where print jobs go (--printer): dir:PATH (a text file per job), file:PATH (every job
// appended to one file), lp or lp:QUEUE (the system's spooler, started without a shell),
// pdf:PATH (a PDF file per job). A job the destination refuses is kept as a text file in
// the data folder's PRINTER folder, and end_job() says so in one line that fits the
// narrowest message row (kPrinterMessageWidth).

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "common/printer.h"
#include "common/result.h"

namespace zembra {

// What a session lends its printer once the terminal is up: a call that shows the screen
// as it stands before a job goes out (what was written before it must be seen while the
// destination takes its time), and a line for the debug log (the whole text of a failure
// that the message row shows shortened).
struct PrinterHooks {
  std::function<void()> before_job;
  std::function<void(std::string_view)> log;
  // After a job the destination took.
  std::function<void()> delivered;
};

class Destination : public Printer {
 public:
  virtual void set_hooks(PrinterHooks hooks) = 0;
};

// How long a job waits for the spooler before it is left to finish by itself (the job is
// then kept as for a failure), and what runs between the waits: it may throw to end the
// session on a signal.
struct SpoolerSettings {
  std::chrono::milliseconds limit{std::chrono::seconds(30)};
  std::function<void()> between_waits;
};

// A failure when the destination text is not one of the forms above.
Result<std::unique_ptr<Destination>> make_printer(const std::string& destination,
                                                  const std::filesystem::path& data_root,
                                                  const SpoolerSettings& spooler = {});

}  // namespace zembra
