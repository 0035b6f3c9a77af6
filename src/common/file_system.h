#pragma once
// The system calls of the data disc behind one small interface. The real one passes each
// call to the kernel; the tests put one in its place that fails, kills or loses power at a
// chosen step. Every call keeps the kernel's convention: -1 (or false) and errno on failure.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace zembra {

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual int open(const char* path, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t write(int fd, const void* bytes, std::size_t size) = 0;
  // A file's pages, or a folder's entries (an fd opened with O_DIRECTORY), onto the disc.
  virtual int fsync(int fd) = 0;
  virtual int close(int fd) = 0;
  virtual int fstat(int fd, struct stat& info) = 0;
  virtual int stat(const char* path, struct stat& info) = 0;
  virtual int fchmod(int fd, mode_t mode) = 0;
  virtual int fchown(int fd, uid_t owner, gid_t group) = 0;
  virtual int rename(const char* from, const char* to) = 0;
  virtual int unlink(const char* path) = 0;
  virtual int mkdir(const char* path, mode_t mode) = 0;
  // The names in a folder, without "." and "..".
  virtual bool list(const char* folder, std::vector<std::string>& names) = 0;
};

// The kernel's calls, nothing added. It holds no state: one object serves every disc.
FileSystem& system_file_system();

}  // namespace zembra
