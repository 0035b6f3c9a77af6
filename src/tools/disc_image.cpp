/*
 * Moves a disc between its folder on the file system and an image in memory, and holds the file
 * system steps that must be done in a fixed order to be lasting. image_path is the one rule for
 * what may be in an image; reading and writing both apply it to file names. An entry list has each
 * drive folder before its files, which write_image needs because it makes things in list order.
 */
#include "tools/disc_image.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/fd_io.h"

namespace zembra::tools {
namespace {

constexpr std::string_view kLockFile = "LOCK";

bool name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// No leading dot rules out "." and "..", and name_char admits no slash, so a name cannot lead out
// of its folder.
bool file_name(std::string_view name) {
  return !name.empty() && name.size() <= 255 && name[0] != '.' &&
         std::all_of(name.begin(), name.end(), name_char);
}

bool drive_folder(std::string_view name) {
  return std::find(std::begin(kDriveFolders), std::end(kDriveFolders), name) !=
         std::end(kDriveFolders);
}

// Reads errno, so it has to come straight after the call that failed.
std::string why(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // The descriptor is forgotten before the call, so the destructor does not close it again, and a
  // late write error reaches the caller.
  bool close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

std::string read_file(const std::filesystem::path& path, ImageEntry& entry) {
  // O_NOFOLLOW makes a symbolic link fail here instead of reading a file from elsewhere.
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (fd.get() < 0) return why("cannot read " + path.string());
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0) return why("cannot read " + path.string());
  if (!S_ISREG(st.st_mode)) return path.string() + " is not a data file";
  entry.mode = st.st_mode & 0777;
  entry.mtime_seconds = st.st_mtim.tv_sec;
  entry.mtime_nanoseconds = st.st_mtim.tv_nsec;
  entry.bytes.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    // A signal that interrupts the read is no error; the read is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return why("cannot read " + path.string());
    if (n == 0) break;
    entry.bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return {};
}

std::string write_file(const std::filesystem::path& path, const ImageEntry& entry) {
  Fd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.get() < 0) return why("cannot write " + path.string());
  if (!write_all(fd.get(), entry.bytes)) return why("cannot write " + path.string());
  const timespec times[2] = {{entry.mtime_seconds, entry.mtime_nanoseconds},
                             {entry.mtime_seconds, entry.mtime_nanoseconds}};
  // Set after the content, since writing would move the modification time on. fchmod also gives
  // the exact mode, which the umask could cut at creation.
  if (::fchmod(fd.get(), static_cast<mode_t>(entry.mode & 0777)) != 0 ||
      ::futimens(fd.get(), times) != 0 || !fd.close()) {
    return why("cannot write " + path.string());
  }
  return {};
}

}  // namespace

bool image_path(std::string_view path) {
  // Only the first slash splits the path, so "B/X/Y" leaves "X/Y" as the file name, and its slash
  // gets it refused.
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return drive_folder(path);
  return drive_folder(path.substr(0, slash)) && file_name(path.substr(slash + 1));
}

std::string read_image(const std::filesystem::path& root, DiscImage& image) {
  image.entries.clear();
  for (std::string_view letter : kDriveFolders) {
    const std::filesystem::path folder = root / letter;
    struct stat st {};
    // lstat does not follow links, so a link in place of a drive folder is refused below. A drive
    // folder that does not exist is simply left out of the image.
    if (::lstat(folder.c_str(), &st) != 0) {
      if (errno == ENOENT) continue;
      return why("cannot read " + folder.string());
    }
    if (!S_ISDIR(st.st_mode)) return folder.string() + " is not a folder";
    ImageEntry drive;
    drive.path = std::string(letter);
    drive.folder = true;
    drive.mode = st.st_mode & 0777;
    drive.mtime_seconds = st.st_mtim.tv_sec;
    drive.mtime_nanoseconds = st.st_mtim.tv_nsec;
    image.entries.push_back(std::move(drive));
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
      names.push_back(item.path().filename().string());
    }
    if (ec) return "cannot read " + folder.string() + ": " + ec.message();
    // The directory gives names in no fixed order; sorted, the same disc gives the same list.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
      // The lock file is not data, so a restored disc starts without one.
      if (name == kLockFile) continue;
      ImageEntry file;
      file.path = std::string(letter) + "/" + name;
      if (!image_path(file.path)) return (folder / name).string() + " is not a data file";
      if (std::string failure = read_file(folder / name, file); !failure.empty()) return failure;
      image.entries.push_back(std::move(file));
    }
  }
  return {};
}

std::string write_image(const DiscImage& image, const std::filesystem::path& root) {
  // Fails when root exists, so an image is never mixed with files already there.
  if (::mkdir(root.c_str(), 0777) != 0) return why("cannot make " + root.string());
  for (const ImageEntry& entry : image.entries) {
    if (!image_path(entry.path)) return "not a data file name: " + entry.path;
    const std::filesystem::path path = root / entry.path;
    if (entry.folder) {
      // The owner needs write permission to put the files in; a folder stored as 0500 gets that
      // mode only in the second loop.
      if (::mkdir(path.c_str(), 0700) != 0) return why("cannot make " + path.string());
    } else if (std::string failure = write_file(path, entry); !failure.empty()) {
      return failure;
    }
  }
  // The folders get their own permissions once their files are in; then everything is
  // on the disc at once, one flush of its file system rather than one for each file.
  for (const ImageEntry& entry : image.entries) {
    if (!entry.folder) continue;
    const std::filesystem::path path = root / entry.path;
    if (::chmod(path.c_str(), static_cast<mode_t>(entry.mode & 0777)) != 0) {
      return why("cannot write " + path.string());
    }
  }
  Fd fd(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.get() < 0 || ::syncfs(fd.get()) != 0) return why("cannot write " + root.string());
  return {};
}

bool rename_no_replace(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  // These two errors mean that the kernel or file system lacks the no-replace rename. Others,
  // EEXIST among them, go to the caller in errno.
  if (errno != EINVAL && errno != ENOSYS) return false;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) {
    // Set by hand so that write_backup sees a taken name the same way on both routes and can try
    // the next number.
    errno = EEXIST;
    return false;
  }
  return ::rename(from.c_str(), to.c_str()) == 0;
}

bool sync_folder(const std::filesystem::path& folder) {
  Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.get() >= 0 && ::fsync(fd.get()) == 0;
}

}  // namespace zembra::tools
