#pragma once
// The pieces the printer destinations are made of: numbered job files, appending, the
// spooler and the PDF page maker. Each returns empty on success, otherwise a short reason.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/fd_io.h"

namespace zembra::printing {

using zembra::write_all;  // every byte written, through interruptions; errno tells why not

// A new file in folder (made when missing) named "job-NNNNNN-YYYYMMDD-HHMMSS" + extension,
// numbered after the highest job there, so that the names sort in print order. Never
// overwrites a file; written tells where the bytes went.
std::string write_job_file(const std::filesystem::path& folder, std::string_view extension,
                           std::string_view bytes, std::filesystem::path& written);

// The bytes added at the end of the file (made when missing); a failed write is taken back.
std::string append_to_file(const std::filesystem::path& path, std::string_view bytes);

// The bytes handed to `lp` (with -d queue unless queue is empty) on its standard input;
// waits for it to end. Its own output is kept off the terminal.
std::string spool_job(const std::string& queue, std::string_view bytes);

// One page per form feed, 80 columns of Courier, about 66 lines a page.
std::string render_pdf(std::string_view job, std::string& pdf);

}  // namespace zembra::printing
