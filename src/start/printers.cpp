#include "start/printers.h"

#include <chrono>
#include <fstream>

namespace zembra {

namespace {

// One text file a job in a folder, named by the time and a running number.
class FolderPrinter : public Printer {
 public:
  explicit FolderPrinter(std::filesystem::path folder) : folder_(std::move(folder)) {}
  void begin_job() override { job_.clear(); }
  void write(std::string_view bytes) override { job_ += bytes; }
  std::string end_job() override {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto stamp = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const auto path = folder_ / ("job-" + std::to_string(stamp) + "-" + std::to_string(++count_) + ".txt");
    std::ofstream out(path, std::ios::binary);
    out << job_;
    return out ? std::string() : "PRINT JOB NOT WRITTEN TO " + path.string();
  }

 private:
  std::filesystem::path folder_;
  std::string job_;
  int count_ = 0;
};

// Every job appended to one file.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::filesystem::path path) : path_(std::move(path)) {}
  void begin_job() override { job_.clear(); }
  void write(std::string_view bytes) override { job_ += bytes; }
  std::string end_job() override {
    std::ofstream out(path_, std::ios::binary | std::ios::app);
    out << job_;
    return out ? std::string() : "PRINT JOB NOT WRITTEN TO " + path_.string();
  }

 private:
  std::filesystem::path path_;
  std::string job_;
};

}  // namespace

std::unique_ptr<Printer> make_printer(const std::string& destination,
                                      const std::filesystem::path& data_root, std::string& error) {
  if (destination.empty()) return std::make_unique<FolderPrinter>(data_root / "PRINTER");
  if (destination.starts_with("dir:") && destination.size() > 4) {
    return std::make_unique<FolderPrinter>(destination.substr(4));
  }
  if (destination.starts_with("file:") && destination.size() > 5) {
    return std::make_unique<FilePrinter>(destination.substr(5));
  }
  error = "unknown printer destination: " + destination;
  return nullptr;
}

}  // namespace zembra
