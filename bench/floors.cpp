/*
 * Makes the bare system calls for loading files, replacing them and flushing folders, so that a
 * program's run can be set beside them. The functions take ready lists and keep no state between
 * calls. A path that will not open is passed over silently, which makes the floor do less work but
 * does not end the run.
 */
#include "floors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

namespace zembra::bench {

std::size_t read_files(const std::vector<std::filesystem::path>& files) {
  std::size_t total = 0;
  for (const auto& f : files) {
    // As a program reads a data file: open, size, one read, close.
    const int fd = ::open(f.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat info {};
    if (::fstat(fd, &info) == 0) {
      std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
      const ssize_t n = ::read(fd, bytes.data(), bytes.size());
      // A failed read gives -1 and an empty file 0; the test keeps the negative value out of the
      // unsigned total.
      if (n > 0) total += static_cast<std::size_t>(n);
    }
    ::close(fd);
  }
  return total;
}

void write_files(const std::vector<std::pair<std::filesystem::path, std::string>>& files) {
  for (const auto& [path, bytes] : files) {
    const std::string temp = path.string() + ".floor";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) continue;
    if (::write(fd, bytes.data(), bytes.size()) < 0) std::perror("write");
    // The work files are written anew before every use: the program does not sync them.
    const std::string file = path.filename().string();
    if (file != "HEAD.ZEM" && file != "TOTEMP.ZEM") ::fsync(fd);
    ::close(fd);
    // The copy lands beside the original, which keeps its bytes. From the second call on, the
    // rename replaces an existing copy.
    std::rename(temp.c_str(), (path.string() + ".copy").c_str());
  }
}

void sync_folders(const std::vector<std::filesystem::path>& folders) {
  for (const auto& folder : folders) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) continue;
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace zembra::bench
