#include "common/disc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/commit_record.h"
#include "common/fd_io.h"

namespace zembra {

namespace {

constexpr int kNotRegular = -1;

bool name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
}

// The work files are written anew before every use and nothing reads them after a crash:
// a sync would only cost the studio a disc flush at every menu choice.
bool work_file(std::string_view name) {
  const std::string_view file = name.substr(2);
  return file == "HEAD.ZEM" || file == "TOTEMP.ZEM";
}

std::string folder_of(const std::string& path) {
  return path.substr(0, path.rfind('/'));
}

std::string reason(int code) {
  return code == kNotRegular ? "NOT A DATA FILE" : std::strerror(code);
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
  return drive_folder(name[0]) + "/" + std::string(file);
}

// root / drive as text, the form the system calls take.
std::string Disc::drive_folder(char drive) const {
  std::string folder = root_.native();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  folder += drive;
  return folder;
}

int Disc::read_path(const std::string& path, std::size_t most, std::string& bytes) const {
  bytes.clear();
  // Not blocking: a FIFO put in place of a data file must not hold the session for ever.
  const int fd = fs_->open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  int code = 0;
  struct stat info {};
  if (fs_->fstat(fd, info) != 0) {
    code = errno;
  } else if (!S_ISREG(info.st_mode)) {
    code = kNotRegular;
  } else {
    // A file far larger than any list is read only as far as a reader needs.
    bytes.resize(std::min(static_cast<std::size_t>(info.st_size), most));
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t n = fs_->read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        code = errno;
        break;
      }
      if (n == 0) break;
      got += static_cast<std::size_t>(n);
    }
    bytes.resize(code == 0 ? got : 0);
  }
  fs_->close(fd);
  return code;
}

std::string Disc::read_all(std::string_view name, std::size_t most) const {
  const auto path = path_text(name);
  if (!path) return {};
  if (const auto held = work_in_memory_.find(name); held != work_in_memory_.end()) {
    return held->second.substr(0, most);
  }
  // What is read must be all of one save: one whose renames broke off is finished first.
  settle_all();
  std::string bytes;
  const int code = read_path(*path, most, bytes);
  if (code == 0 || code == ENOENT || code == ENOTDIR) return bytes;
  // Not a missing file: remembered, so that no save takes the empty text for its content.
  const auto [at, first] = unreadable_.emplace(std::string(name), reason(code));
  if (first) notices_.tell("FILE CANNOT BE READ  " + at->first + ": " + at->second);
  return {};
}

std::string Disc::read_failure(std::string_view name) const {
  const auto it = unreadable_.find(name);
  return it == unreadable_.end() ? std::string() : it->second;
}

bool Disc::exists(std::string_view name) const {
  const auto path = path_text(name);
  if (work_in_memory_.contains(name)) return true;
  struct stat info {};
  return path && fs_->stat(path->c_str(), info) == 0 && S_ISREG(info.st_mode);
}

Status Disc::failure(std::string_view what, std::string_view name, int code) {
  // The file and the reason first: a narrow message row cuts the rest.
  return Status::failure(std::string(name) + ": " + reason(code) + " (" + std::string(what) + ")",
                         code);
}

void Disc::make_folders(const std::string& path) {
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1)) {
    fs_->mkdir(path.substr(0, slash).c_str(), 0755);
  }
}

int Disc::sync_folder(const std::string& folder) const {
  const int fd = fs_->open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return errno;
  const int code = fs_->fsync(fd) == 0 ? 0 : errno;
  fs_->close(fd);
  // Some file systems (certain network and FUSE ones) refuse to sync a folder at all: they
  // keep their entries by other means, so EINVAL there is no lost rename.
  return code == EINVAL ? 0 : code;
}

Result<std::string> Disc::stage(std::string_view name, std::string_view bytes, bool durable) {
  const auto path = path_text(name);
  if (!path) return Status::failure("BAD FILE NAME " + std::string(name));
  if (const std::string why = read_failure(name); !why.empty()) {
    return Status::failure(std::string(name) + ": " + why + " (CANNOT BE READ)");
  }
  struct stat old {};
  const bool had = fs_->stat(path->c_str(), old) == 0;
  if (had && !S_ISREG(old.st_mode)) return failure("CANNOT REPLACE", name, kNotRegular);
  const std::string temp = *path + ".new";
  const mode_t mode = had ? (old.st_mode & 07777) : 0644;
  const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
  int fd = fs_->open(temp.c_str(), flags, mode);
  if (fd < 0 && errno == ENOENT) {
    make_folders(temp);
    fd = fs_->open(temp.c_str(), flags, mode);
  }
  if (fd < 0) return failure("CANNOT WRITE", name, errno);
  auto undo = [&](const char* what, int code) -> Result<std::string> {
    fs_->close(fd);
    fs_->unlink(temp.c_str());
    return failure(what, name, code);
  };
  if (had) {
    // The replaced file keeps its owner where this process may give it, and its mode
    // (the umask cut the one given to open).
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      fs_->fchown(fd, old.st_uid, old.st_gid);
    }
    fs_->fchmod(fd, mode);
  }
  if (!write_all(*fs_, fd, bytes)) return undo("CANNOT WRITE", errno);
  if (durable && fs_->fsync(fd) != 0) return undo("CANNOT SYNC", errno);
  if (fs_->close(fd) != 0) {
    const int code = errno;
    fs_->unlink(temp.c_str());
    return failure("CANNOT WRITE", name, code);
  }
  return temp;
}

Status Disc::rename_into_place(std::string_view name, const std::string& staged) {
  const auto path = path_text(name);
  if (fs_->rename(staged.c_str(), path->c_str()) != 0) {
    return failure("CANNOT REPLACE", name, errno);
  }
  return {};
}

int Disc::write_record(const std::string& path, std::string_view text) {
  const int fd = fs_->open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  int code = write_all(*fs_, fd, text) && fs_->fsync(fd) == 0 ? 0 : errno;
  if (fs_->close(fd) != 0 && code == 0) code = errno;
  return code;
}

Status Disc::replace(std::string_view name, std::string_view bytes) {
  settle_all();
  const bool durable = !work_file(name);
  if (const auto held = work_in_memory_.find(name); held != work_in_memory_.end()) {
    held->second = bytes;
    return {};
  }
  const auto staged = stage(name, bytes, durable);
  if (!staged) {
    const int code = staged.status().code();
    if (durable || (code != EROFS && code != ENOSPC)) return staged.status();
    work_in_memory_.emplace(std::string(name), std::string(bytes));
    return {};
  }
  if (Status moved = rename_into_place(name, staged.value()); !moved) {
    fs_->unlink(staged.value().c_str());
    return moved;
  }
  if (durable) {
    // The rename may not have reached the disc: the save is not made.
    if (const int code = sync_folder(folder_of(staged.value())); code != 0) {
      return failure("CANNOT SYNC", name, code);
    }
  }
  return {};
}

Status Disc::replace_all(const std::vector<std::pair<std::string, std::string>>& files) {
  if (files.size() == 1) return replace(files[0].first, files[0].second);
  if (files.empty()) return {};
  settle_all();
  std::vector<std::string> staged;
  std::vector<CommitEntry> entries;
  auto drop_staged = [&] {
    for (const std::string& t : staged) fs_->unlink(t.c_str());
  };
  for (const auto& [name, bytes] : files) {
    auto temp = stage(name, bytes, true);
    if (!temp) {
      drop_staged();
      return temp.status();
    }
    staged.push_back(std::move(temp.value()));
    entries.push_back(commit_entry(name, bytes));
  }
  const std::string home = folder_of(staged.front());
  const std::string record = home + "/" + kCommitRecordName;
  std::vector<std::string> folders;
  for (const std::string& t : staged) {
    if (std::find(folders.begin(), folders.end(), folder_of(t)) == folders.end()) {
      folders.push_back(folder_of(t));
    }
  }
  // The record and the new files' entries reach the disc before the first rename.
  int code = write_record(record, commit_record_text(entries));
  for (std::size_t i = 0; code == 0 && i < folders.size(); ++i) code = sync_folder(folders[i]);
  if (code != 0) {
    const Status refused = failure("CANNOT SAVE", files.front().first, code);
    fs_->unlink(record.c_str());
    drop_staged();
    return refused;
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (Status moved = rename_into_place(files[i].first, staged[i]); !moved) {
      if (i == 0) {
        fs_->unlink(record.c_str());
        drop_staged();
      } else {
        // Some new files are in place: the record and the rest stay, and the save is
        // finished from them before this disc is written again, or at the next start.
        unsettled_.insert(home);
      }
      return moved;
    }
  }
  // The renames in the other folders last before the record goes.
  for (const std::string& folder : folders) {
    if (folder == home) continue;
    if (const int failed = sync_folder(folder); failed != 0) {
      return failure("CANNOT SYNC", files.front().first, failed);
    }
  }
  // Not synced: the save stands from the moment the record did. A crash that brings the
  // record back with the renames or without them is finished at the next start, and the next
  // sync of this folder makes the record's going last.
  fs_->unlink(record.c_str());
  return {};
}

void Disc::settle_all() const {
  if (unsettled_.empty()) return;
  for (const std::string& folder : std::set<std::string>(unsettled_)) settle(folder);
}

void Disc::settle(const std::string& folder) const {
  const std::string record = folder + "/" + kCommitRecordName;
  std::string text;
  if (read_path(record, 1 << 20, text) == ENOENT) {
    unsettled_.erase(folder);
    return;
  }
  const auto entries = read_commit_record(text);
  // Whole, and every new file either there beside its file or already in place.
  std::vector<std::pair<std::string, std::string>> renames;
  bool finish = entries.has_value();
  for (std::size_t i = 0; finish && i < entries->size(); ++i) {
    const CommitEntry& e = (*entries)[i];
    const auto path = path_text(e.name);
    if (!path) {
      finish = false;
      break;
    }
    std::string bytes;
    if (read_path(*path + ".new", e.size + 1, bytes) == 0 && commit_entry(e.name, bytes) == e) {
      renames.emplace_back(*path + ".new", *path);
    } else if (read_path(*path, e.size + 1, bytes) != 0 || commit_entry(e.name, bytes) != e) {
      finish = false;
    }
  }
  std::set<std::string> folders{folder};
  if (finish) {
    for (const auto& [from, to] : renames) {
      if (fs_->rename(from.c_str(), to.c_str()) != 0) return;  // tried again next time
      folders.insert(folder_of(to));
    }
    for (const std::string& f : folders) {
      if (f != folder && sync_folder(f) != 0) return;
    }
  } else if (entries) {
    for (const CommitEntry& e : *entries) {
      if (const auto path = path_text(e.name)) fs_->unlink((*path + ".new").c_str());
    }
  }
  if (fs_->unlink(record.c_str()) == 0 && sync_folder(folder) == 0) unsettled_.erase(folder);
}

void Disc::remove_leftovers(std::string_view drive_prefix) {
  if (drive_prefix.size() != 2 || drive_prefix[1] != ':') return;
  const std::string folder = drive_folder(drive_prefix[0]);
  settle(folder);
  std::vector<std::string> names;
  if (!fs_->list(folder.c_str(), names)) return;
  for (const std::string& file : names) {
    if (file.ends_with(".ZEM.new")) fs_->unlink((folder + "/" + file).c_str());
  }
}

}  // namespace zembra
