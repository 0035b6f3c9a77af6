#pragma once
// One session per data drive: an exclusive advisory lock on a lock file in the drive's
// folder, held for the whole session and released with the process however it ends.

#include <filesystem>
#include <string>

namespace zembra {

class SessionLock {
 public:
  // Takes the lock on drive_folder/LOCK; held() tells whether it was taken.
  explicit SessionLock(const std::filesystem::path& drive_folder);
  ~SessionLock();
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;
  bool held() const { return fd_ >= 0 || unlocked_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  bool unlocked_ = false;  // a read-only disc without a lock file: nothing to lock
  std::string error_;
};

}  // namespace zembra
