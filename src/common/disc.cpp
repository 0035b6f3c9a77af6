#include "common/disc.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zembra {

namespace {

bool name_char(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-'; }

bool write_whole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> Disc::path_of(std::string_view name) const {
  if (name.size() < 7 || name[1] != ':' || name[0] < 'A' || name[0] > 'C') return std::nullopt;
  std::string_view file = name.substr(2);
  if (!file.ends_with(".ZEM")) return std::nullopt;
  std::string_view stem = file.substr(0, file.size() - 4);
  if (stem.empty() || stem.size() > 16) return std::nullopt;
  for (char c : stem) {
    if (!name_char(c)) return std::nullopt;
  }
  return root_ / std::string(1, name[0]) / std::string(file);
}

std::string Disc::read_all(std::string_view name) const {
  const auto path = path_of(name);
  if (!path) return {};
  std::ifstream in(*path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool Disc::exists(std::string_view name) const {
  const auto path = path_of(name);
  std::error_code ec;
  return path && std::filesystem::is_regular_file(*path, ec);
}

bool Disc::fault(int& countdown) {
  if (countdown <= 0) return false;
  return --countdown == 0;
}

bool Disc::replace(std::string_view name, std::string_view bytes) {
  error_.clear();
  const auto path = path_of(name);
  if (!path) {
    error_ = "BAD FILE NAME " + std::string(name);
    return false;
  }
  const auto folder = path->parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string temp = path->string() + ".new";
  auto fail = [&](const char* what, int fd) {
    error_ = std::string(what) + " " + std::string(name) + ": " + std::strerror(errno ? errno : EIO);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return false;
  };
  errno = 0;
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("CANNOT WRITE", -1);
  if (faults_.disc_full) {
    errno = ENOSPC;
    return fail("CANNOT WRITE", fd);
  }
  if (fault(faults_.fail_write)) {
    errno = EIO;
    return fail("CANNOT WRITE", fd);
  }
  if (!write_whole(fd, bytes)) return fail("CANNOT WRITE", fd);
  if (fault(faults_.fail_fsync)) {
    errno = EIO;
    return fail("CANNOT SYNC", fd);
  }
  if (::fsync(fd) != 0) return fail("CANNOT SYNC", fd);
  if (::close(fd) != 0) return fail("CANNOT WRITE", -1);
  if (fault(faults_.fail_rename)) {
    errno = EIO;
    return fail("CANNOT REPLACE", -1);
  }
  if (::rename(temp.c_str(), path->c_str()) != 0) return fail("CANNOT REPLACE", -1);
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

}  // namespace zembra
