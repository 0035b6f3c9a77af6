#pragma once
// The disc library: a data folder holding any number of data discs, each a folder of its
// own with its drive folders inside, as a box of labelled floppy discs was. A data folder
// with drive folders straight inside is the one disc "default". Here: the discs and their
// names, who holds a drive, and the customers of every disc.

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"

namespace zembra::library {

// The disc name rule, the only way a typed name becomes a folder: 1 to 24 ASCII letters,
// digits, '-' or '_', the first a letter or digit; never a drive, PRINTER, backups,
// default or LASTDISC (in any case).
bool valid_disc_name(std::string_view name);
// Disc names compare without regard to case.
bool same_disc_name(std::string_view a, std::string_view b);

struct DiscEntry {
  std::string name;            // "default" for the first layout
  std::filesystem::path root;  // the folder holding A/ B/ C/ (DIR itself for "default")
};
// Every disc of the library, sorted by name without regard to case ("default" first).
std::vector<DiscEntry> discs(const std::filesystem::path& data);
// The disc of that name (any case), or nothing.
std::optional<DiscEntry> find_disc(const std::filesystem::path& data, std::string_view name);

// Who holds a drive's lock, as the lock file records it.
struct LockHolder {
  std::string host;
  long pid = 0;
  std::string since;  // ISO 8601, local time
};

// The lock of one session on one drive folder (drive_folder/LOCK, an exclusive advisory
// lock released with the process however it ends); the holder's host, pid and start time
// are written into the lock file while it is held.
class DriveLock {
 public:
  // Tries for up to `wait` (0: once) without busy waiting; held() says whether it was
  // taken; when not, holder() names who has it (when the file says) and error() says why.
  DriveLock(const std::filesystem::path& drive_folder, std::chrono::milliseconds wait);
  ~DriveLock();
  DriveLock(DriveLock&& other) noexcept;
  DriveLock& operator=(DriveLock&& other) noexcept;
  DriveLock(const DriveLock&) = delete;
  DriveLock& operator=(const DriveLock&) = delete;

  bool held() const { return fd_ >= 0 || unlocked_; }
  // Not held because a session holds it (worth waiting for), not because it cannot be had.
  bool busy() const { return busy_; }
  const std::optional<LockHolder>& holder() const { return holder_; }
  const std::string& error() const { return error_; }

 private:
  int fd_ = -1;
  bool unlocked_ = false;  // a read-only disc without a lock file: nothing to lock
  bool busy_ = false;
  std::optional<LockHolder> holder_;
  std::string error_;
};

// The locks of every drive folder of a disc, all held or none.
class DiscLock {
 public:
  DiscLock(const std::filesystem::path& disc_root, std::chrono::milliseconds wait);
  bool held() const { return held_; }
  bool busy() const { return busy_; }                                  // as DriveLock's
  const std::optional<LockHolder>& holder() const { return holder_; }  // of the first refusal
  const std::string& error() const { return error_; }

 private:
  std::vector<DriveLock> locks_;
  bool held_ = false;
  bool busy_ = false;
  std::optional<LockHolder> holder_;
  std::string error_;
};

// The start of every refusal of a drive held by another session.
inline constexpr std::string_view kDiscInUse = "DATA DISC IN USE BY ANOTHER SESSION: ";
// "host HOST, process PID, since SINCE": the holder as a message names it.
std::string holder_text(const LockHolder& holder);
// Who holds the drive folder now, without taking it: nothing when it is free.
std::optional<LockHolder> held_by(const std::filesystem::path& drive_folder);

// Customer search: every account whose customer name (customer directory) or any of whose
// purchaser names (the account's purchaser list) contains `text`, case and blanks ignored.
struct Match {
  std::string disc;
  int account = 0;
  std::string customer;
  std::string purchaser;  // the first purchaser that matched, when the customer name did not
};
// A disc that cannot be read is skipped and named in `skipped` (one line each).
struct FindResult {
  std::vector<Match> matches;
  std::vector<std::string> skipped;
};
FindResult find_customers(const std::filesystem::path& data, std::string_view text, char drive,
                          int function);
// The same over these discs only.
FindResult find_customers(const std::vector<DiscEntry>& discs, std::string_view text, char drive,
                          int function);

}  // namespace zembra::library

namespace zembra {
class Console;
}

namespace zembra::library {

// What the library screen shows of one disc, for one drive, function and machine type.
struct Account {
  int number = 0;
  std::string customer;
};
struct DiscSummary {
  DiscEntry disc;
  bool labelled = false;
  std::string label1, label2;  // without trailing blanks
  std::vector<Account> accounts;
  int free_places = 0;  // of the directory's limit on this drive and machine
  std::string changed;  // MM/DD/YYYY of the newest data file; empty when there is none
  std::optional<LockHolder> open_elsewhere;
  std::string error;  // a disc that cannot be read: why
};
DiscSummary summarize(const DiscEntry& disc, char drive, int function, int machine_type);

// A new disc DIR/name with the studio's tables of `source`: the print sizes, packages, gift
// folios and the master initialization file of each function on each of its drives, byte
// for byte, the master file with the new label in records 3 and 4; no account data. The
// disc appears whole or not at all. Empty, or why it could not be made.
std::string make_disc(const std::filesystem::path& data, std::string_view name,
                      std::string_view label1, std::string_view label2, const DiscEntry& source,
                      char drive, int function);

// The disc opened last, kept in a small file at the library's top ("" when none is known).
std::string last_disc(const std::filesystem::path& data);
void remember_disc(const std::filesystem::path& data, std::string_view name);

// The library screen: every disc, and the keys to open one, make one and find a customer.
// open() tries to take a disc (its lock) and gives the reason when it cannot. Returns the
// disc opened and the account chosen by a search (0: none), or nothing when the operator
// leaves.
struct ScreenSettings {
  char drive = 'B';
  int function = 0;
  int machine_type = 1;
};
struct Opened {
  DiscEntry disc;
  int account = 0;
};
// Opens the chosen disc for the session; a refusal's text is shown on the screen.
using OpenDisc = std::function<Status(const DiscEntry& disc)>;
std::optional<Opened> library_screen(Console& console, const std::filesystem::path& data,
                                     const ScreenSettings& settings, const OpenDisc& open);

}  // namespace zembra::library
