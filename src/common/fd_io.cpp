/*
 * Both overloads hand their own write call to one loop, which goes on until the whole buffer is
 * out or a call fails with anything but EINTR; errno then still holds the reason.
 */
#include "common/fd_io.h"

#include <unistd.h>

#include <cerrno>

#include "common/file_system.h"

namespace zembra {

namespace {

template <typename Write>
bool write_through(std::string_view bytes, Write write) {
  while (!bytes.empty()) {
    const ssize_t n = write(bytes);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // A call that takes 3 of 10 bytes leaves 7 for the next turn.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

bool write_all(int fd, std::string_view bytes) {
  return write_through(bytes, [fd](std::string_view b) { return ::write(fd, b.data(), b.size()); });
}

bool write_all(FileSystem& fs, int fd, std::string_view bytes) {
  return write_through(bytes,
                       [&fs, fd](std::string_view b) { return fs.write(fd, b.data(), b.size()); });
}

}  // namespace zembra
