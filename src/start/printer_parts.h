#pragma once
// The pieces the printer destinations are made of: numbered job files, appending, the
// spooler and the PDF page maker. A failure is a short reason.

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/fd_io.h"
#include "common/printer.h"
#include "common/result.h"
#include "start/printers.h"

namespace zembra::printing {

using zembra::write_all;  // every byte written, through interruptions; errno tells why not

// A new file in folder (made when missing) named "job-NNNNNN-YYYYMMDD-HHMMSS" + extension,
// numbered after the highest job there, so that the names sort in print order. Never
// overwrites a file; the path tells where the bytes went.
Result<std::filesystem::path> write_job_file(const std::filesystem::path& folder,
                                             std::string_view extension, std::string_view bytes);

// The bytes added at the end of the file (made when missing); a failed write is taken back.
Status append_to_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes handed to `lp` (with -d queue unless queue is empty) on its standard input;
// waits for it to end, at most wait.limit. Its own output is kept off the terminal. A
// spooler still running at the limit is left to finish by itself and named in
// left_running, which is gathered at the next job.
Status spool_job(const std::string& queue, std::string_view bytes, const SpoolerSettings& wait,
                 std::vector<pid_t>& left_running);

// The message row's line for a job kept in the PRINTER folder, and for a job lost: the
// job's number and the reason, in kPrinterMessageWidth characters.
std::string kept_message(const std::string& kept_name, const std::string& reason);
std::string lost_message(const std::string& reason, const std::string& keep_reason);
// A text for one screen line: no control bytes from a file name, the spooler or the
// operator's own --printer text.
std::string one_line(std::string text);

// One page per form feed, 80 columns of Courier, about 66 lines a page.
Result<std::string> render_pdf(std::string_view job);

}  // namespace zembra::printing
