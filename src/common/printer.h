#pragma once
// The line printer: a byte stream cut into jobs (one listing, one run of labels, one
// queued report). Lines end with CR LF; a form feed (12) ends a page.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/result.h"

namespace zembra {

// A printer's message fits the narrowest message row of the programs (the list editor
// clears 55 columns and writes the command field after it).
inline constexpr std::size_t kPrinterMessageWidth = 54;

class Printer {
 public:
  virtual ~Printer() = default;
  virtual void begin_job() = 0;
  virtual void write(std::string_view bytes) = 0;
  // A failure is one line that tells the operator what became of the job.
  virtual Status end_job() = 0;
};

// One print job: begun when made, ended by finish() or when it goes out of scope.
class PrintJob {
 public:
  explicit PrintJob(Printer& printer) : printer_(printer) { printer_.begin_job(); }
  ~PrintJob() {
    if (open_) static_cast<void>(printer_.end_job());
  }
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  void text(std::string_view bytes) { printer_.write(bytes); }
  void line(std::string_view bytes = {}) {
    printer_.write(bytes);
    printer_.write("\r\n");
  }
  void form_feed() { printer_.write("\f"); }
  Status finish() {
    open_ = false;
    return printer_.end_job();
  }

 private:
  Printer& printer_;
  bool open_ = true;
};

}  // namespace zembra
