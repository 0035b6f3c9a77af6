#pragma once
// The data disc: drives A:, B: and C: as folders under one root, and the one place where
// a data file is read from or written to the file system (safe writes, the commit of files
// saved together, and the troubles the operator is told about).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/file_system.h"
#include "common/notices.h"
#include "common/result.h"

namespace zembra {

class Disc {
 public:
  explicit Disc(std::filesystem::path root, FileSystem& fs = system_file_system())
      : root_(std::move(root)), fs_(&fs) {}

  const std::filesystem::path& root() const { return root_; }

  // "B:FDE05.ZEM" is root/B/FDE05.ZEM. Only names made by the file name rule are taken:
  // a drive A: to C:, then upper-case letters, digits or "-", then ".ZEM".
  std::optional<std::filesystem::path> path_of(std::string_view name) const;

  // The bytes of a data file, at most `most` of them; empty when it does not exist. A file
  // that exists but cannot be read (refused, an I/O error, not a regular file) also reads
  // empty, but is remembered: read_failure() names the reason, the operator is told, and
  // no save of this session writes over it.
  std::string read_all(std::string_view name,
                       std::size_t most = static_cast<std::size_t>(-1)) const;
  bool exists(std::string_view name) const;
  // Why the file could not be read in this session; empty when it could.
  std::string read_failure(std::string_view name) const;

  // Replace a data file by these bytes, or leave it wholly as it was: temporary file in
  // the same folder, fsync, rename, fsync of the folder. The work files HEAD.ZEM and
  // TOTEMP.ZEM are written anew before every use: they are renamed into place unsynced,
  // and on a disc that takes no writes they are kept in memory instead.
  // A failed sync is a failed save.
  Status replace(std::string_view name, std::string_view bytes);

  // Replace several files as one: every new file is written and synced, then the commit
  // record naming them is written and synced with the folder, then each is renamed into
  // place, then the record goes (unsynced). A crash before the record is whole leaves every
  // old file; after it, the next start puts the rest of the new files in place
  // (remove_leftovers).
  Status replace_all(const std::vector<std::pair<std::string, std::string>>& files);

  // At the start of a session: a save that a crash cut short is finished when its commit
  // record is whole and its new files are there, else undone; the new files of a write cut
  // short ("NAME.ZEM.new" beside the file) are removed. The old or new files stand whole.
  void remove_leftovers(std::string_view drive_prefix);

  // A line for the operator (shown once on the message row before the next key).
  void tell(std::string line) { notices_.tell(std::move(line)); }
  std::string take_notice() { return notices_.take(); }
  NoticeBoard& notices() const { return notices_; }

  // Run before a save of the record files reaches the file system: the session shows the
  // screen as it stands ("... BEING SAVED") before the syncs, which may take a while.
  void set_before_save(std::function<void()> hook) { before_save_ = std::move(hook); }
  void before_save() const {
    if (before_save_) before_save_();
  }

 private:
  // path_of as text, for the opens that need no path object (every read of a data file).
  std::optional<std::string> path_text(std::string_view name) const;
  std::string drive_folder(char drive) const;
  // The bytes at path (at most `most`); 0, or errno, or kNotRegular.
  int read_path(const std::string& path, std::size_t most, std::string& bytes) const;
  void make_folders(const std::string& path);
  // The system calls' own answer, as read_path gives it: 0, or the error number.
  [[nodiscard]] int sync_folder(const std::string& folder) const;
  // Write (and with durable, sync) name's new bytes beside it; the temporary path.
  Result<std::string> stage(std::string_view name, std::string_view bytes, bool durable);
  Status rename_into_place(std::string_view name, const std::string& staged);
  [[nodiscard]] int write_record(const std::string& path, std::string_view text);
  // Finish or undo the save whose commit record stands in this folder.
  void settle(const std::string& folder) const;
  void settle_all() const;
  static Status failure(std::string_view what, std::string_view name, int code);

  std::filesystem::path root_;
  FileSystem* fs_;
  mutable std::map<std::string, std::string, std::less<>> unreadable_;
  mutable NoticeBoard notices_;
  // Folders whose commit record a failed rename left behind in this session.
  mutable std::set<std::string> unsettled_;
  // The work files of a disc that takes no writes (read-only or full): kept here for the
  // session, as every program runs in this process and nothing reads them after it.
  std::map<std::string, std::string, std::less<>> work_in_memory_;
  std::function<void()> before_save_;
};

}  // namespace zembra
