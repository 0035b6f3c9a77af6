#pragma once
// Where print jobs go (--printer): dir:PATH (a text file per job), file:PATH (every job
// appended to one file), lp or lp:QUEUE (the system's spooler, started without a shell),
// pdf:PATH (a PDF file per job). A job the destination refuses is kept as a text file in
// the data folder's PRINTER folder, and end_job() says so in one line.

#include <filesystem>
#include <memory>
#include <string>

#include "common/printer.h"

namespace zembra {

// Nothing and a message when the destination text is not one of the forms above.
std::unique_ptr<Printer> make_printer(const std::string& destination,
                                      const std::filesystem::path& data_root, std::string& error);

}  // namespace zembra
