// A new disc of the library, made from the studio's tables of another, and the note of the
// disc opened last.

#include <unistd.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <system_error>

#include "common/disc.h"
#include "common/file_names.h"
#include "common/form_files.h"
#include "common/record_file.h"
#include "library/library.h"
#include "library/library_parts.h"

namespace zembra::library {

namespace {

constexpr const char* kLastDiscFile = "LASTDISC";

// The studio's own files: price tables and master initialization file, any function.
bool studio_table(const std::string& file_name) {
  static const std::regex kTables("(FINT|PINT|GINT|MASINT)[0-9]?\\.ZEM");
  return std::regex_match(file_name, kTables);
}

void set_label(RecordFile& master, std::string_view line1, std::string_view line2) {
  for (const auto& [record, line] :
       {std::pair{master::kLabelLine1, line1}, std::pair{master::kLabelLine2, line2}}) {
    set_label_line(master, record, line);
  }
}

// Copies the tables of one drive folder into the new disc; empty or why not.
std::string copy_drive(const Disc& from, Disc& to, char drive, std::string_view line1,
                       std::string_view line2) {
  std::error_code ec;
  const std::filesystem::path folder = from.root() / std::string(1, drive);
  std::filesystem::create_directories(to.root() / std::string(1, drive), ec);
  if (ec)
    return "cannot make " + (to.root() / std::string(1, drive)).string() + ": " + ec.message();
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    if (!studio_table(file)) continue;
    const std::string name = std::string(1, drive) + ":" + file;
    const Result<std::string> bytes = read_data_file(from, name);
    if (!bytes) return bytes.error();
    if (const Status copied = to.replace(name, bytes.value()); !copied) return copied.error();
    if (file.starts_with("MASINT")) {
      RecordFile master(to, name, kFormRecordLength);
      set_label(master, line1, line2);
      if (const Status saved = master.close(); !saved) return saved.error();
    }
  }
  if (ec) return "cannot read " + folder.string() + ": " + ec.message();
  return {};
}

}  // namespace

std::string make_disc(const std::filesystem::path& data, std::string_view name,
                      std::string_view label1, std::string_view label2, const DiscEntry& source,
                      char drive, int function) {
  if (!valid_disc_name(name)) return "not a disc name: " + std::string(name);
  if (find_disc(data, name)) return "the library has a disc " + std::string(name) + " already";
  std::error_code ec;
  const std::filesystem::path target = data / std::string(name);
  if (std::filesystem::exists(target, ec)) return target.string() + " exists already";
  // Made beside its place under a name no disc can have, then renamed: a disc is whole
  // or not there.
  const std::filesystem::path staging =
      data / ("." + std::string(name) + ".new" + std::to_string(::getpid()));
  std::filesystem::remove_all(staging, ec);
  std::filesystem::create_directories(staging, ec);
  if (ec) return "cannot make " + staging.string() + ": " + ec.message();
  const Disc from(source.root);
  Disc to(staging);
  std::string error;
  for (const char d : {'A', 'B', 'C'}) {
    if (!std::filesystem::is_directory(source.root / std::string(1, d), ec)) continue;
    error = copy_drive(from, to, d, label1, label2);
    if (!error.empty()) break;
  }
  if (error.empty()) {
    // The drive the session works on always has the label, tables or not.
    const HandOverBlock block = block_for(drive, function, 0);
    std::filesystem::create_directories(staging / std::string(1, drive_prefix(block)[0]), ec);
    RecordFile master(to, master_file(block), kFormRecordLength);
    if (master.record_count() == 0) {
      set_label(master, label1, label2);
      if (const Status saved = master.close(); !saved) error = saved.error();
    }
  }
  if (error.empty()) {
    std::filesystem::rename(staging, target, ec);
    if (ec) error = "cannot make " + target.string() + ": " + ec.message();
  }
  if (!error.empty()) std::filesystem::remove_all(staging, ec);
  return error;
}

std::string last_disc(const std::filesystem::path& data) {
  std::ifstream in(data / kLastDiscFile);
  std::string name;
  std::getline(in, name);
  return name;
}

void remember_disc(const std::filesystem::path& data, std::string_view name) {
  // A note for the next new disc's default, nothing more: a failure is not worth a word.
  if (last_disc(data) == name) return;
  const std::filesystem::path path = data / kLastDiscFile;
  const std::filesystem::path temporary = data / (std::string(kLastDiscFile) + ".new");
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << name << '\n';
    if (!out) return;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
}

}  // namespace zembra::library
