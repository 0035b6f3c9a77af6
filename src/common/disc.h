#pragma once
// The data disc: drives A:, B: and C: as folders under one root, and the one place where
// a data file is written to the file system (safe writes, and the fault point tests arm).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zembra {

// Faults a test can arm: the Nth call of a kind fails (1 = the next one; 0 = never).
// kill_at_step: the process kills itself with SIGKILL at the Nth step of a file write
// (each write, fsync and rename is one step), for the crash tests of the real program.
struct FaultPlan {
  int fail_write = 0;
  int fail_fsync = 0;
  int fail_rename = 0;
  bool disc_full = false;
  int kill_at_step = 0;
};

class Disc {
 public:
  explicit Disc(std::filesystem::path root) : root_(std::move(root)) {}

  const std::filesystem::path& root() const { return root_; }

  // "B:FDE05.ZEM" is root/B/FDE05.ZEM. Only names made by the file name rule are taken:
  // a drive A: to C:, then upper-case letters, digits or "-", then ".ZEM".
  std::optional<std::filesystem::path> path_of(std::string_view name) const;

  // The whole bytes of a data file; empty when it does not exist.
  std::string read_all(std::string_view name) const;
  bool exists(std::string_view name) const;

  // Replace a data file by these bytes, or leave it wholly as it was: temporary file in
  // the same folder, fsync, rename, fsync of the folder. False and error() on failure.
  bool replace(std::string_view name, std::string_view bytes);

  // Replace several files together: every new file is written and synced before the first
  // one is renamed into place, so a failure while writing leaves every old file as it was.
  bool replace_all(const std::vector<std::pair<std::string, std::string>>& files);

  // New files of a write that a crash cut short ("NAME.ZEM.new" beside the file) are
  // removed at the start of a session: the old files are whole and stay.
  void remove_leftovers(std::string_view drive_prefix);

  const std::string& error() const { return error_; }
  FaultPlan& faults() { return faults_; }

  // Run before a save of the record files reaches the file system: the session shows the
  // screen as it stands ("... BEING SAVED") before the syncs, which may take a while.
  void set_before_save(std::function<void()> hook) { before_save_ = std::move(hook); }
  void before_save() const {
    if (before_save_) before_save_();
  }

 private:
  // path_of as text, for the opens that need no path object (every read of a data file).
  std::optional<std::string> path_text(std::string_view name) const;
  bool fault(int& countdown);
  void step();
  // Write and sync name's new bytes beside it; the temporary path, or nothing on failure.
  std::optional<std::filesystem::path> stage(std::string_view name, std::string_view bytes);
  bool put_in_place(std::string_view name, const std::filesystem::path& staged);
  // The rename of put_in_place, without the folder sync.
  bool rename_into_place(std::string_view name, const std::filesystem::path& staged);

  std::filesystem::path root_;
  std::string error_;
  FaultPlan faults_;
  std::function<void()> before_save_;
};

}  // namespace zembra
