#pragma once
// The data disc's file system for tests: the kernel's calls, with faults a test arms, a
// kill of the process at a chosen step, and a power cut that drops everything not synced.
// A step is each write, fsync (of a file or a folder), rename and unlink, counted from 1.

#include <sys/types.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/file_system.h"

namespace zembra::test {

// The Nth call of a kind fails (1 = the next one; 0 = never).
struct FaultPlan {
  int fail_open = 0;
  int open_errno = EACCES;
  int fail_read = 0;  // with read_errno
  int read_errno = EIO;
  int fail_write = 0;
  int fail_fsync = 0;
  int fail_rename = 0;
  int fail_at_step = 0;       // whatever the step is, with EIO
  bool disc_full = false;     // every write: ENOSPC
  bool read_only = false;     // every open for writing, rename, unlink, mkdir: EROFS
  int folder_sync_errno = 0;  // every fsync of a folder fails with it
  std::string only;           // when set, open and read faults hit only paths ending so
  int kill_at_step = 0;       // SIGKILL before the step
};

class FaultFileSystem : public FileSystem {
 public:
  FaultFileSystem() = default;
  ~FaultFileSystem() override;
  FaultFileSystem(const FaultFileSystem&) = delete;
  FaultFileSystem& operator=(const FaultFileSystem&) = delete;

  FaultPlan& faults() { return plan_; }
  int steps() const { return steps_; }
  // What each step was ("fsync B/FDE01.ZEM.new"), in order, from record_steps() on.
  void record_steps() { recording_ = true; }
  const std::vector<std::string>& step_log() const { return log_; }

  // From now on the files under root count as synced, and the power goes at `step` (counted
  // as steps() counts): before it is done, every file and folder under root goes back to
  // what was last synced, and every later call fails with EIO.
  void power_cut_at(const std::filesystem::path& root, int step);
  bool power_lost() const { return dead_; }

  int open(const char* path, int flags, mode_t mode) override;
  ssize_t read(int fd, void* buffer, std::size_t size) override;
  ssize_t write(int fd, const void* bytes, std::size_t size) override;
  int fsync(int fd) override;
  int close(int fd) override;
  int fstat(int fd, struct stat& info) override;
  int stat(const char* path, struct stat& info) override;
  int fchmod(int fd, mode_t mode) override;
  int fchown(int fd, uid_t owner, gid_t group) override;
  int rename(const char* from, const char* to) override;
  int unlink(const char* path) override;
  int mkdir(const char* path, mode_t mode) override;
  bool list(const char* folder, std::vector<std::string>& names) override;

 private:
  struct Open {
    std::string path;
    bool folder = false;
  };
  // False (errno set) when the step is not to be done.
  bool step(const char* what, const std::string& path);
  bool hit(const std::string& path) const;
  void watch(const std::string& path);
  void entries_synced(const std::string& folder);
  void lose_power();

  FaultPlan plan_;
  int steps_ = 0;
  bool recording_ = false;
  std::vector<std::string> log_;
  std::map<int, Open> open_;
  // The power cut: what the disc holds for sure.
  std::filesystem::path root_;
  int cut_at_ = 0;
  bool dead_ = false;
  std::map<ino_t, std::string> synced_;                          // a file's synced bytes
  std::map<std::string, std::map<std::string, ino_t>> entries_;  // a folder's synced entries
  std::map<ino_t, int> held_;  // read fds that keep every inode seen from being reused
};

}  // namespace zembra::test
