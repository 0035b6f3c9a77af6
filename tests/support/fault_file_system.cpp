/*
 * Passes file calls on to the kernel, but first lets an armed fault, a kill or a power cut stop
 * them. Writes, fsyncs, renames and unlinks go through one step counter, which decides when the
 * kill or the cut comes. For the cut, the class keeps a model of the disc: a successful fsync
 * copies a file's bytes or a folder's names into it, and losing power rebuilds the folders from
 * that model. power_cut_at must therefore run before the calls it is to cover.
 */
#include "support/fault_file_system.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace zembra::test {

namespace {

// With n = 2 the first call leaves 1 and passes, the second reaches 0 and reports the fault. At 0
// the counter is disarmed, so a fault strikes once.
bool countdown(int& n) {
  if (n <= 0) return false;
  return --n == 0;
}

std::string short_name(const std::string& path) {
  const std::filesystem::path p(path);
  return (p.parent_path().filename() / p.filename()).string();
}

// The root, the folders found below it and the paths given to open may be spelled differently; one
// spelling lets them share a key in entries_. The size check keeps "/" itself.
std::string folder_key(const std::filesystem::path& p) {
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// pread takes its own offset, so a held descriptor can be read from the start again and again. A
// read error ends the copy just as the end of the file does.
std::string bytes_of(int fd) {
  std::string bytes;
  char buffer[65536];
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return bytes;
}

}  // namespace

FaultFileSystem::~FaultFileSystem() {
  for (const auto& [ino, fd] : held_) ::close(fd);
}

// The match is on the end of the path: "MASINT.ZEM" hits B/MASINT.ZEM but not B/MASINT.ZEM.new.
bool FaultFileSystem::hit(const std::string& path) const {
  return plan_.only.empty() || path.ends_with(plan_.only);
}

// Counts and logs the step before deciding on it, so a refused step has its number and log entry
// too.
bool FaultFileSystem::step(const char* what, const std::string& path) {
  ++steps_;
  if (recording_) log_.push_back(what + short_name(path));
  if (dead_) {
    errno = EIO;
    return false;
  }
  if (plan_.kill_at_step == steps_) ::kill(::getpid(), SIGKILL);
  if (cut_at_ == steps_) {
    lose_power();
    errno = EIO;
    return false;
  }
  if (plan_.fail_at_step == steps_) {
    errno = EIO;
    return false;
  }
  return true;
}

// Files are known by inode, not name, so a rename does not lose them. The descriptor is opened
// directly from the kernel and uses up no armed fault.
void FaultFileSystem::watch(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || held_.count(info.st_ino)) {
    return;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) held_[info.st_ino] = fd;
}

// Clearing first drops names that were removed or renamed away since the last sync. Only names and
// inodes are taken here; the bytes of a file count as synced only through its own fsync.
void FaultFileSystem::entries_synced(const std::string& folder) {
  std::map<std::string, ino_t>& entries = entries_[folder_key(folder)];
  entries.clear();
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    struct stat info {};
    if (::stat(e.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
    watch(e.path().string());
    entries[e.path().filename().string()] = info.st_ino;
  }
}

// The step count is not reset: to cut at the next step, pass steps() + 1. A cut_at_ above 0 also
// turns on the tracking in open and fsync.
void FaultFileSystem::power_cut_at(const std::filesystem::path& root, int step) {
  root_ = root;
  cut_at_ = step;
  std::error_code ec;
  std::vector<std::string> folders{folder_key(root)};
  for (const auto& e : std::filesystem::recursive_directory_iterator(root, ec)) {
    if (e.is_directory()) folders.push_back(folder_key(e.path()));
  }
  for (const std::string& folder : folders) {
    entries_synced(folder);
    for (const auto& [name, ino] : entries_[folder]) synced_[ino] = bytes_of(held_[ino]);
  }
}

// Empties the folders and writes back the synced names with their synced bytes. If X.new was
// renamed to X but the folder not synced, X still points to the old inode here and its old bytes
// return.
void FaultFileSystem::lose_power() {
  std::error_code ec;
  std::set<std::string> folders{folder_key(root_)};
  for (const auto& e : std::filesystem::recursive_directory_iterator(root_, ec)) {
    if (e.is_directory()) folders.insert(folder_key(e.path()));
  }
  for (const std::string& folder : folders) {
    for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
      if (e.is_regular_file()) std::filesystem::remove(e.path(), ec);
    }
    // A folder made after the last sync of its parent keeps nothing: its entries never
    // reached the disc.
    for (const auto& [name, ino] : entries_[folder]) {
      const auto it = synced_.find(ino);
      // A name that was synced before its file's contents comes back as an empty file.
      const std::string bytes = it != synced_.end() ? it->second : std::string();
      const std::string path = folder + "/" + name;
      const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
      if (fd < 0) continue;
      if (::write(fd, bytes.data(), bytes.size()) < 0) {
        // the copy is best effort; a test then sees the difference
      }
      ::close(fd);
    }
  }
  dead_ = true;
}

int FaultFileSystem::open(const char* path, int flags, mode_t mode) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  const bool writing = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
  if (plan_.read_only && writing) {
    errno = EROFS;
    return -1;
  }
  // The path is tested first, so opens of other files do not use up the count.
  if (hit(path) && countdown(plan_.fail_open)) {
    errno = plan_.open_errno;
    return -1;
  }
  const int fd = system_file_system().open(path, flags, mode);
  if (fd < 0) return fd;
  // A folder is recognised by the O_DIRECTORY flag alone, and fsync relies on it to choose between
  // names and bytes.
  open_[fd] = Open{path, (flags & O_DIRECTORY) != 0};
  // Holds a new file from its creation, since it may be renamed or removed before its first sync.
  if (writing && cut_at_ > 0) watch(path);
  return fd;
}

ssize_t FaultFileSystem::read(int fd, void* buffer, std::size_t size) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  if (hit(open_[fd].path) && countdown(plan_.fail_read)) {
    errno = plan_.read_errno;
    return -1;
  }
  return ::read(fd, buffer, size);
}

ssize_t FaultFileSystem::write(int fd, const void* bytes, std::size_t size) {
  if (!step("write ", open_[fd].path)) return -1;
  if (plan_.disc_full) {
    errno = ENOSPC;
    return -1;
  }
  if (countdown(plan_.fail_write)) {
    errno = EIO;
    return -1;
  }
  return ::write(fd, bytes, size);
}

int FaultFileSystem::fsync(int fd) {
  const Open& file = open_[fd];
  if (!step("fsync ", file.path)) return -1;
  if (file.folder && plan_.folder_sync_errno != 0) {
    errno = plan_.folder_sync_errno;
    return -1;
  }
  if (countdown(plan_.fail_fsync)) {
    errno = EIO;
    return -1;
  }
  // The model changes only after the real sync has succeeded; the faults above leave it as it was.
  const int r = ::fsync(fd);
  if (r == 0 && cut_at_ > 0) {
    if (file.folder) {
      entries_synced(file.path);
    } else {
      struct stat info {};
      // Asks the descriptor, as the path may name another file by now. The bytes come through the
      // held descriptor because fd may be open for writing only.
      if (::fstat(fd, &info) == 0) {
        watch(file.path);
        const auto held = held_.find(info.st_ino);
        if (held != held_.end()) synced_[info.st_ino] = bytes_of(held->second);
      }
    }
  }
  return r;
}

int FaultFileSystem::close(int fd) {
  open_.erase(fd);
  return ::close(fd);
}

int FaultFileSystem::fstat(int fd, struct stat& info) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  return ::fstat(fd, &info);
}

int FaultFileSystem::stat(const char* path, struct stat& info) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  return ::stat(path, &info);
}

int FaultFileSystem::fchmod(int fd, mode_t mode) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  return ::fchmod(fd, mode);
}

int FaultFileSystem::fchown(int fd, uid_t owner, gid_t group) {
  if (dead_) {
    errno = EIO;
    return -1;
  }
  return ::fchown(fd, owner, group);
}

// The model is left alone: the new name counts only after an fsync of the folder. On a read-only
// disc the call is refused before it becomes a step.
int FaultFileSystem::rename(const char* from, const char* to) {
  if (plan_.read_only) {
    errno = EROFS;
    return -1;
  }
  if (!step("rename ", from)) return -1;
  if (countdown(plan_.fail_rename)) {
    errno = EIO;
    return -1;
  }
  return ::rename(from, to);
}

int FaultFileSystem::unlink(const char* path) {
  if (plan_.read_only) {
    errno = EROFS;
    return -1;
  }
  if (!step("unlink ", path)) return -1;
  return ::unlink(path);
}

// Making a folder is not a step, so no kill or cut can be set on it.
int FaultFileSystem::mkdir(const char* path, mode_t mode) {
  if (dead_ || plan_.read_only) {
    errno = dead_ ? EIO : EROFS;
    return -1;
  }
  return ::mkdir(path, mode);
}

bool FaultFileSystem::list(const char* folder, std::vector<std::string>& names) {
  if (dead_) {
    errno = EIO;
    return false;
  }
  return system_file_system().list(folder, names);
}

}  // namespace zembra::test
