/*
 * Passes each call to the kernel function of the same name and hands back its result with errno
 * untouched. Only open, which retries, and list, which gathers names, do more. Callers reach it
 * through system_file_system and see just the FileSystem interface.
 */
#include "common/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zembra {

namespace {

class SystemFileSystem final : public FileSystem {
 public:
  int open(const char* path, int flags, mode_t mode) override {
    int fd = -1;
    // An open interrupted by a signal is tried again here, whereas read and write pass EINTR on to
    // their caller; write_all deals with it for writes.
    do {
      fd = ::open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
  }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  ssize_t write(int fd, const void* bytes, std::size_t size) override {
    return ::write(fd, bytes, size);
  }
  int fsync(int fd) override { return ::fsync(fd); }
  int close(int fd) override { return ::close(fd); }
  int fstat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
  int stat(const char* path, struct stat& info) override { return ::stat(path, &info); }
  int fchmod(int fd, mode_t mode) override { return ::fchmod(fd, mode); }
  int fchown(int fd, uid_t owner, gid_t group) override { return ::fchown(fd, owner, group); }
  int rename(const char* from, const char* to) override { return ::rename(from, to); }
  int unlink(const char* path) override { return ::unlink(path); }
  int mkdir(const char* path, mode_t mode) override { return ::mkdir(path, mode); }
  bool list(const char* folder, std::vector<std::string>& names) override {
    DIR* dir = ::opendir(folder);
    if (dir == nullptr) return false;
    while (const dirent* entry = ::readdir(dir)) {
      if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
        // Names are added after those already in the vector, in the folder's own order, unsorted.
        names.emplace_back(entry->d_name);
      }
    }
    ::closedir(dir);
    return true;
  }
};

}  // namespace

FileSystem& system_file_system() {
  // Made at the first call and kept until the program ends, so a Disc can hold its address.
  static SystemFileSystem system;
  return system;
}

}  // namespace zembra
