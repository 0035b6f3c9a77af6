// One disc as the library screen shows it: its label, its accounts, its free places, when
// it last changed and whether another station has it open.

#include <sys/stat.h>

#include <ctime>
#include <system_error>

#include "common/account_limit.h"
#include "common/file_names.h"
#include "common/form_files.h"
#include "common/record_file.h"
#include "common/records.h"
#include "common/text.h"
#include "library/library.h"
#include "library/library_parts.h"

namespace zembra::library {

namespace {

// The date of the newest data file in the drive folder (the lock file is no data).
std::string last_changed(const std::filesystem::path& folder) {
  std::error_code ec;
  std::time_t newest = 0;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    struct stat info {};
    if (it->path().filename() == "LOCK" || ::stat(it->path().c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode)) {
      continue;
    }
    if (info.st_mtime > newest) newest = info.st_mtime;
  }
  if (newest == 0) return {};
  std::tm local{};
  ::localtime_r(&newest, &local);
  char text[16] = {};
  std::strftime(text, sizeof text, "%m/%d/%Y", &local);
  return text;
}

}  // namespace

DiscSummary summarize(const DiscEntry& entry, char drive, int function, int machine_type) {
  DiscSummary s;
  s.disc = entry;
  const HandOverBlock block = block_for(drive, function, 0);
  Disc disc(entry.root);
  const std::filesystem::path folder = entry.root / std::string(1, drive_prefix(block)[0]);
  s.open_elsewhere = held_by(folder);
  s.changed = last_changed(folder);
  {
    const std::string name = master_file(block);
    const RecordFile master(disc, name, kFormRecordLength);
    if (const Status read = read_status(disc, name); !read) {
      s.error = read.error();
      return s;
    }
    s.labelled = master.status(master::kLabelLine1) == kLive;
    if (s.labelled) {
      s.label1 = trim_right(label_line(master, master::kLabelLine1));
      s.label2 = trim_right(label_line(master, master::kLabelLine2));
    }
  }
  const auto directory = read_directory(disc, drive, function);
  if (!directory) {
    s.error = directory.error();
    return s;
  }
  const int limit = account_limit(block.data_drive, machine_type);
  // The directory is the run of live records from record 1, as the directory screen reads it.
  int run = 0;
  for (const DirectoryEntry& e : directory.value()) {
    if (e.account != run + 1 || run >= limit) break;
    ++run;
    s.accounts.push_back({e.account, e.customer});
  }
  s.free_places = limit - run;
  return s;
}

}  // namespace zembra::library
