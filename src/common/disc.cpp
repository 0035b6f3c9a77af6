#include "common/disc.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/fd_io.h"

namespace zembra {

namespace {

bool name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

}  // namespace

std::optional<std::filesystem::path> Disc::path_of(std::string_view name) const {
  auto text = path_text(name);
  if (!text) return std::nullopt;
  return std::filesystem::path(std::move(*text));
}

std::optional<std::string> Disc::path_text(std::string_view name) const {
  if (name.size() < 7 || name[1] != ':' || name[0] < 'A' || name[0] > 'C') return std::nullopt;
  std::string_view file = name.substr(2);
  if (!file.ends_with(".ZEM")) return std::nullopt;
  std::string_view stem = file.substr(0, file.size() - 4);
  if (stem.empty() || stem.size() > 16) return std::nullopt;
  for (char c : stem) {
    if (!name_char(c)) return std::nullopt;
  }
  // root / drive / file, made as one text: the same path as two appends with "/", at a
  // fraction of the cost (every open of a data file comes here).
  std::string text = root_.native();
  if (!text.empty() && text.back() != '/') text += '/';
  text += name[0];
  text += '/';
  text += file;
  return text;
}

std::string Disc::read_all(std::string_view name) const {
  const auto path = path_text(name);
  if (!path) return {};
  const int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string bytes;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
  }
  ::close(fd);
  return bytes;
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

void Disc::step() {
  if (fault(faults_.kill_at_step)) ::kill(::getpid(), SIGKILL);
}

std::optional<std::filesystem::path> Disc::stage(std::string_view name, std::string_view bytes) {
  const auto path = path_of(name);
  if (!path) {
    error_ = "BAD FILE NAME " + std::string(name);
    return std::nullopt;
  }
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  const std::string temp = path->string() + ".new";
  auto fail = [&](const char* what, int fd, int code) -> std::optional<std::filesystem::path> {
    error_ = std::string(what) + " " + std::string(name) + ": " + std::strerror(code);
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    return std::nullopt;
  };
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("CANNOT WRITE", -1, errno);
  if (faults_.disc_full) return fail("CANNOT WRITE", fd, ENOSPC);
  if (fault(faults_.fail_write)) return fail("CANNOT WRITE", fd, EIO);
  step();
  if (!write_all(fd, bytes)) return fail("CANNOT WRITE", fd, errno);
  step();
  if (fault(faults_.fail_fsync)) return fail("CANNOT SYNC", fd, EIO);
  if (::fsync(fd) != 0) return fail("CANNOT SYNC", fd, errno);
  if (::close(fd) != 0) return fail("CANNOT WRITE", -1, errno);
  return std::filesystem::path(temp);
}

bool Disc::rename_into_place(std::string_view name, const std::filesystem::path& staged) {
  const auto path = path_of(name);
  step();
  if (fault(faults_.fail_rename) || ::rename(staged.c_str(), path->c_str()) != 0) {
    error_ = "CANNOT REPLACE " + std::string(name) + ": " + std::strerror(errno ? errno : EIO);
    ::unlink(staged.c_str());
    return false;
  }
  return true;
}

namespace {

// Make the renames in a folder last: one fsync of the folder covers every rename in it.
void sync_folder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

}  // namespace

bool Disc::put_in_place(std::string_view name, const std::filesystem::path& staged) {
  if (!rename_into_place(name, staged)) return false;
  sync_folder(path_of(name)->parent_path());
  return true;
}

void Disc::remove_leftovers(std::string_view drive_prefix) {
  if (drive_prefix.size() != 2 || drive_prefix[1] != ':') return;
  std::error_code ec;
  for (const auto& entry :
       std::filesystem::directory_iterator(root_ / std::string(1, drive_prefix[0]), ec)) {
    const std::string file = entry.path().filename().string();
    if (file.ends_with(".ZEM.new")) std::filesystem::remove(entry.path(), ec);
  }
}

bool Disc::replace(std::string_view name, std::string_view bytes) {
  error_.clear();
  const auto staged = stage(name, bytes);
  return staged && put_in_place(name, *staged);
}

bool Disc::replace_all(const std::vector<std::pair<std::string, std::string>>& files) {
  error_.clear();
  std::vector<std::filesystem::path> staged;
  for (const auto& [name, bytes] : files) {
    auto temp = stage(name, bytes);
    if (!temp) {
      for (const auto& t : staged) ::unlink(t.c_str());
      return false;
    }
    staged.push_back(*temp);
  }
  // Rename every file, then sync each folder once: the files of one save share a folder,
  // and a folder sync per file would cost a disc flush per file.
  std::vector<std::filesystem::path> folders;
  bool renamed = true;
  for (std::size_t i = 0; i < files.size(); ++i) {
    renamed = rename_into_place(files[i].first, staged[i]);
    if (!renamed) {
      for (std::size_t j = i + 1; j < staged.size(); ++j) ::unlink(staged[j].c_str());
      break;
    }
    const auto folder = path_of(files[i].first)->parent_path();
    if (std::find(folders.begin(), folders.end(), folder) == folders.end())
      folders.push_back(folder);
  }
  for (const auto& folder : folders) sync_folder(folder);
  return renamed;
}

}  // namespace zembra
