/*
 * Turns a destination text into a printer object that collects one job in memory and delivers it
 * whole when the job ends. make_printer picks a delivery function and wraps it in a JobPrinter;
 * begin_job, write and end_job then run in that order for each job. When delivery returns a
 * failure, end_job writes the same bytes to the keep folder, logs the full reason and returns a
 * shortened one. Delivery and keeping share the file helpers in the first half, which report a
 * failed write only after undoing it or trying to.
 */
#include "start/printers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <functional>
#include <utility>

#include "start/printer_parts.h"

namespace zembra {

namespace printing {

namespace {

constexpr int job_number_digits = 6;

std::string system_reason(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

// The number of a job file ("job-000012-..."), or 0 for any other name.
long job_number(const std::string& name) {
  if (name.size() < 4 + job_number_digits || name.compare(0, 4, "job-") != 0) return 0;
  long number = 0;
  for (int i = 0; i < job_number_digits; ++i) {
    const char c = name[static_cast<std::size_t>(4 + i)];
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return number;
}

// Job files count whatever their extension, so text and PDF jobs in one folder share a numbering.
// A folder that cannot be read gives 0, and an error midway ends the scan with the highest number
// found so far.
long highest_job_number(const std::filesystem::path& folder) {
  long highest = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    highest = std::max(highest, job_number(it->path().filename().string()));
  }
  return highest;
}

std::string job_name(long number, std::string_view extension) {
  std::string digits = std::to_string(number);
  // The test keeps the unsigned subtraction from wrapping: 12 gets four zeros and becomes
  // "000012", while a number of seven digits stays as it is.
  if (digits.size() < job_number_digits) {
    digits.insert(0, job_number_digits - digits.size(), '0');
  }
  // The stamp carries its own leading dash, so if the local time cannot be had the name simply
  // lacks that part.
  char stamp[32] = "";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) != nullptr) {
    std::strftime(stamp, sizeof stamp, "-%Y%m%d-%H%M%S", &local);
  }
  return "job-" + digits + stamp + std::string(extension);
}

}  // namespace

Result<std::filesystem::path> write_job_file(const std::filesystem::path& folder,
                                             std::string_view extension, std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Status::failure("cannot make folder " + folder.string() + ": " + ec.message());
  long number = highest_job_number(folder) + 1;
  for (int tries = 0; tries < 1000; ++tries, ++number) {
    const std::filesystem::path path = folder / job_name(number, extension);
    // O_EXCL makes the open fail when the name has been taken since the folder was scanned. EEXIST
    // then moves on to the next number, up to 1000 tries, and any other error ends the search at
    // once.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return Status::failure(system_reason("cannot write in " + folder.string(), errno), errno);
    }
    // fsync brings out errors that appear only when the data reaches the disk, so a returned path
    // means the system reported the bytes as stored.
    const bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
    // Saved here because the close below may change errno.
    const int write_error = errno;
    // close stands first in the condition so that the descriptor is released whether or not the
    // write worked. The error reported is the write's if that failed, otherwise the close's, and
    // the incomplete file is removed.
    if (::close(fd) != 0 || !ok) {
      const int error = ok ? errno : write_error;
      ::unlink(path.c_str());
      return Status::failure(system_reason("cannot write " + path.string(), error), error);
    }
    return path;
  }
  return Status::failure("no free job name in " + folder.string());
}

Status append_to_file(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
  if (fd < 0) return Status::failure(system_reason("cannot open " + path.string(), errno), errno);
  // The length before the write is where a failed append is cut back to. Only a regular file is
  // cut, since a device or a pipe has no such length.
  struct stat before {};
  const bool sized = ::fstat(fd, &before) == 0;
  const bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  // Taken before ftruncate and close, either of which may overwrite it.
  const int error = errno;
  if (!ok) {
    // Half a job at the end of the file would run into the next one.
    if (sized && S_ISREG(before.st_mode)) {
      [[maybe_unused]] const int ignored = ::ftruncate(fd, before.st_size);
    }
    ::close(fd);
    return Status::failure(system_reason("cannot write " + path.string(), error), error);
  }
  if (::close(fd) != 0) {
    return Status::failure(system_reason("cannot write " + path.string(), errno), errno);
  }
  return {};
}

std::string kept_message(const std::string& kept_name, const std::string& reason) {
  // The job's number finds the file ("job-000012"); the rest of its name gives way to
  // the reason.
  const std::size_t number = 4 + job_number_digits;
  // The cut falls on the end of the text, so a long reason loses its tail and the job number stays
  // readable: "JOB KEPT IN PRINTER/job-000012  -  lp not found".
  return ("JOB KEPT IN PRINTER/" + kept_name.substr(0, number) + "  -  " + reason)
      .substr(0, kPrinterMessageWidth);
}

std::string lost_message(const std::string& reason, const std::string& keep_reason) {
  return ("JOB LOST  -  " + reason + "  -  NOT KEPT: " + keep_reason)
      .substr(0, kPrinterMessageWidth);
}

std::string one_line(std::string text) {
  for (char& c : text) {
    // The cast keeps bytes from 128 up out of the test; as a signed char they would be negative
    // and turn into spaces. Each replacement is one byte for one, so a text already cut to width
    // keeps its length.
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  }
  return text;
}

}  // namespace printing

namespace {

using Deliver = std::function<Status(std::string_view job)>;
using printing::one_line;

// Gathers a job and hands it whole to its destination when it ends. A job the
// destination refuses is kept as a text file in the data folder's PRINTER folder.
class JobPrinter : public Destination {
 public:
  JobPrinter(Deliver deliver, std::filesystem::path keep_folder)
      : deliver_(std::move(deliver)), keep_folder_(std::move(keep_folder)) {}
  void begin_job() override { job_.clear(); }
  void write(std::string_view bytes) override { job_ += bytes; }
  Status end_job() override {
    // The job leaves the member before delivery, so job_ is empty on every way out, even when
    // deliver_ throws. The clear is needed because a moved-from string has no specified content.
    std::string job = std::move(job_);
    job_.clear();
    if (job.empty()) return {};  // nothing to print: no empty sheet, no empty file
    // What the program wrote before the job ("PRINTING", "LISTING OUTPUT TO PRINTER ")
    // is seen while the destination takes its time.
    if (hooks_.before_job) hooks_.before_job();
    const Status delivered = deliver_(job);
    if (delivered) {
      if (hooks_.delivered) hooks_.delivered();
      return {};
    }
    const std::string& failure = delivered.error();
    // The raw job text is kept, also when the destination was to get a PDF. With the default
    // destination this is a second attempt in the same folder.
    const Result<std::filesystem::path> kept = printing::write_job_file(keep_folder_, ".txt", job);
    const std::string& keep_failure = kept.error();
    const std::string name = kept ? kept.value().filename().string() : std::string();
    // The log gets both reasons at full length, before the returned message is cut.
    if (hooks_.log) {
      hooks_.log(keep_failure.empty()
                     ? "JOB KEPT IN PRINTER/" + name + "  -  PRINTER FAILED (" + failure + ")"
                     : "JOB LOST  -  PRINTER FAILED (" + failure + ")  -  NOT KEPT (" +
                           keep_failure + ")");
    }
    // A kept job still returns a failure, so the caller learns that the chosen destination did not
    // get it.
    return Status::failure(one_line(keep_failure.empty()
                                        ? printing::kept_message(name, failure)
                                        : printing::lost_message(failure, keep_failure)));
  }
  void set_hooks(PrinterHooks hooks) override { hooks_ = std::move(hooks); }

 private:
  Deliver deliver_;
  std::filesystem::path keep_folder_;
  std::string job_;
  PrinterHooks hooks_;
};

Deliver to_folder(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view job) {
    return printing::write_job_file(folder, ".txt", job).status();
  };
}

Deliver to_file(std::filesystem::path path) {
  return [path = std::move(path)](std::string_view job) {
    return printing::append_to_file(path, job);
  };
}

Deliver to_spooler(std::string queue, SpoolerSettings wait) {
  // The list of spoolers still running lives in the closure and lasts from job to job; spool_job
  // changes it, hence mutable.
  return [queue = std::move(queue), wait = std::move(wait),
          left_running = std::vector<pid_t>()](std::string_view job) mutable {
    return printing::spool_job(queue, job, wait, left_running);
  };
}

Deliver to_pdf(std::filesystem::path folder) {
  return [folder = std::move(folder)](std::string_view job) {
    const Result<std::string> pdf = printing::render_pdf(job);
    if (!pdf) return pdf.status();
    return printing::write_job_file(folder, ".pdf", pdf.value()).status();
  };
}

// The text after prefix when destination starts with it and something follows.
bool after(const std::string& destination, std::string_view prefix, std::string& rest) {
  // A bare prefix such as "dir:" does not match, so make_printer reports it as unknown instead of
  // using an empty path.
  if (!destination.starts_with(prefix) || destination.size() == prefix.size()) return false;
  rest = destination.substr(prefix.size());
  return true;
}

}  // namespace

Result<std::unique_ptr<Destination>> make_printer(const std::string& destination,
                                                  const std::filesystem::path& data_root,
                                                  const SpoolerSettings& spooler) {
  const std::filesystem::path keep = data_root / "PRINTER";
  std::string rest;
  Deliver deliver;
  if (destination.empty()) {
    deliver = to_folder(keep);
  } else if (after(destination, "dir:", rest)) {
    deliver = to_folder(rest);
  } else if (after(destination, "file:", rest)) {
    deliver = to_file(rest);
  } else if (after(destination, "pdf:", rest)) {
    deliver = to_pdf(rest);
  } else if (destination == "lp") {
    // The empty queue name makes spool_job leave out -d, so lp chooses the queue itself.
    deliver = to_spooler({}, spooler);
  } else if (after(destination, "lp:", rest) && !rest.starts_with('-')) {
    // A queue name starting with '-' never gets here, so none that looks like an option reaches
    // lp's argument list; "lp:-x" ends in the failure below.
    deliver = to_spooler(rest, spooler);
  } else {
    return Status::failure("unknown printer destination \"" + destination +
                           "\" (use dir:PATH, file:PATH, lp, lp:QUEUE or pdf:PATH)");
  }
  return std::unique_ptr<Destination>(std::make_unique<JobPrinter>(std::move(deliver), keep));
}

}  // namespace zembra
