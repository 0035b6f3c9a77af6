#include "start/session_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zembra {

SessionLock::SessionLock(const std::filesystem::path& drive_folder) {
  const std::filesystem::path path = drive_folder / "LOCK";
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A read-only disc: a lock file already there is locked through a read-only open; without
  // one, no session can write the disc, so there is nothing to keep apart.
  if (fd_ < 0 && errno == EROFS) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0 && errno == ENOENT) {
      unlocked_ = true;
      return;
    }
  }
  if (fd_ < 0) {
    error_ = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
    return;
  }
  // flock belongs to the open file: the spooler's children do not inherit it (CLOEXEC),
  // and the kernel lets it go when the process ends, however it ends.
  int r = 0;
  do {
    r = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    const int e = errno;
    ::close(fd_);
    fd_ = -1;
    error_ = e == EWOULDBLOCK ? "DATA DISC IN USE BY ANOTHER SESSION: " + drive_folder.string()
                              : "cannot lock " + path.string() + ": " + std::strerror(e);
  }
}

SessionLock::~SessionLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace zembra
