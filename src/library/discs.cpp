// The discs of a library and the disc name rule.

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

#include "library/library.h"

namespace zembra::library {

namespace {

constexpr std::string_view kDefault = "default";
// The drives, the print job folder, the backups, the default disc and the note of the last
// disc opened stand beside the discs in the library folder.
constexpr std::array<std::string_view, 7> kReserved = {"A",       "B",      "C",       "PRINTER",
                                                       "backups", kDefault, "LASTDISC"};

char lower(char c) {
  return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool name_before(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [](char x, char y) { return lower(x) < lower(y); });
}

bool ascii_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A disc is a folder with at least one drive folder in it.
bool holds_a_drive(const std::filesystem::path& folder) {
  std::error_code ec;
  for (const char* drive : {"A", "B", "C"}) {
    if (std::filesystem::is_directory(folder / drive, ec)) return true;
  }
  return false;
}

}  // namespace

bool same_disc_name(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return lower(x) == lower(y); });
}

bool valid_disc_name(std::string_view name) {
  if (name.empty() || name.size() > 24 || !ascii_alnum(name[0])) return false;
  for (char c : name) {
    if (!ascii_alnum(c) && c != '-' && c != '_') return false;
  }
  return std::none_of(kReserved.begin(), kReserved.end(),
                      [&](std::string_view r) { return same_disc_name(name, r); });
}

std::vector<DiscEntry> discs(const std::filesystem::path& data) {
  std::vector<DiscEntry> found;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code dir_ec;
    if (!valid_disc_name(name) || !it->is_directory(dir_ec)) continue;
    if (holds_a_drive(it->path())) found.push_back({name, it->path()});
  }
  std::sort(found.begin(), found.end(),
            [](const DiscEntry& a, const DiscEntry& b) { return name_before(a.name, b.name); });
  if (holds_a_drive(data)) found.insert(found.begin(), {std::string(kDefault), data});
  return found;
}

std::optional<DiscEntry> find_disc(const std::filesystem::path& data, std::string_view name) {
  for (DiscEntry& d : discs(data)) {
    if (same_disc_name(d.name, name)) return std::move(d);
  }
  return std::nullopt;
}

}  // namespace zembra::library
