// Who works on a drive: an exclusive flock on the drive's LOCK file, and in the file the
// holder's host, process and start, so that a refused station can name who holds it.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <thread>
#include <utility>

#include "common/fd_io.h"
#include "library/library.h"

namespace zembra::library {

namespace {

using namespace std::chrono_literals;

// How often a waiting lock tries again: a sleep between tries, never a spin.
constexpr auto kRetry = 50ms;

std::string host_name() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return "unknown";
  return name;
}

std::string now_iso() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&t, &local);
  char text[40] = {};
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
  return text;
}

std::string read_fd(int fd) {
  std::string bytes;
  char buffer[512];
  off_t at = 0;
  for (;;) {
    const ssize_t n = ::pread(fd, buffer, sizeof buffer, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || bytes.size() > 4096) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
    at += n;
  }
  return bytes;
}

// The lock file's lines "host=", "pid=", "since="; nothing when it names no one.
std::optional<LockHolder> parse_holder(std::string_view text) {
  LockHolder h;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view value = line.substr(eq + 1);
    if (key == "host") h.host = value;
    if (key == "since") h.since = value;
    if (key == "pid") std::from_chars(value.data(), value.data() + value.size(), h.pid);
  }
  if (h.host.empty() && h.pid == 0) return std::nullopt;
  return h;
}

// flock without waiting: LOCK_EX to hold the drive, LOCK_SH to look whether it is held.
bool try_lock(int fd, int& error, int operation = LOCK_EX) {
  int r = 0;
  do {
    r = ::flock(fd, operation | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  error = r == 0 ? 0 : errno;
  return r == 0;
}

void write_holder(int fd) {
  const std::string text =
      "host=" + host_name() + "\npid=" + std::to_string(::getpid()) + "\nsince=" + now_iso() + "\n";
  // Written over the last holder's lines, then cut to length: a refused station never reads
  // an empty file in between. Only a hint: a lock file that cannot take it still locks.
  // The file was just opened: its offset is 0.
  if (!write_all(fd, text)) return;
  [[maybe_unused]] const int cut = ::ftruncate(fd, static_cast<off_t>(text.size()));
}

}  // namespace

std::string holder_text(const LockHolder& holder) {
  return "host " + (holder.host.empty() ? std::string("unknown") : holder.host) + ", process " +
         std::to_string(holder.pid) + ", since " +
         (holder.since.empty() ? std::string("unknown") : holder.since);
}

DriveLock::DriveLock(const std::filesystem::path& drive_folder, std::chrono::milliseconds wait) {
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
  const auto deadline = std::chrono::steady_clock::now() + wait;
  int e = 0;
  while (!try_lock(fd_, e)) {
    if (e != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(kRetry);
  }
  if (e == 0) {
    write_holder(fd_);
    return;
  }
  if (e == EWOULDBLOCK) {
    busy_ = true;
    holder_ = parse_holder(read_fd(fd_));
    error_ = std::string(kDiscInUse) + drive_folder.string();
    if (holder_) error_ += " (" + holder_text(*holder_) + ")";
  } else {
    error_ = "cannot lock " + path.string() + ": " + std::strerror(e);
  }
  ::close(fd_);
  fd_ = -1;
}

DriveLock::~DriveLock() {
  if (fd_ >= 0) ::close(fd_);
}

DriveLock::DriveLock(DriveLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      unlocked_(std::exchange(other.unlocked_, false)),
      busy_(std::exchange(other.busy_, false)),
      holder_(std::move(other.holder_)),
      error_(std::move(other.error_)) {}

DriveLock& DriveLock::operator=(DriveLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    unlocked_ = std::exchange(other.unlocked_, false);
    busy_ = std::exchange(other.busy_, false);
    holder_ = std::move(other.holder_);
    error_ = std::move(other.error_);
  }
  return *this;
}

std::optional<LockHolder> held_by(const std::filesystem::path& drive_folder) {
  const std::filesystem::path path = drive_folder / "LOCK";
  // Read only and never made: looking must not leave a lock file behind.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<LockHolder> holder;
  int e = 0;
  // A shared lock is refused only while a session holds the exclusive one.
  if (!try_lock(fd, e, LOCK_SH) && e == EWOULDBLOCK) {
    holder = parse_holder(read_fd(fd));
    if (!holder) holder = LockHolder{};
  }
  ::close(fd);
  return holder;
}

DiscLock::DiscLock(const std::filesystem::path& disc_root, std::chrono::milliseconds wait) {
  std::error_code ec;
  for (const char* drive : {"A", "B", "C"}) {
    const std::filesystem::path folder = disc_root / drive;
    if (!std::filesystem::is_directory(folder, ec)) continue;
    DriveLock lock(folder, wait);
    if (!lock.held()) {
      busy_ = lock.busy();
      holder_ = lock.holder();
      error_ = lock.error();
      locks_.clear();
      return;
    }
    locks_.push_back(std::move(lock));
  }
  held_ = true;
}

}  // namespace zembra::library
