#pragma once
// The commit record of a save that writes several files: a small text file "COMMIT" in the
// drive's folder naming each file of the save with the size and checksum of its new bytes.
// It is written and synced before the first new file is renamed into place and removed
// after the last, so a start that finds a whole record knows every new file it names is
// meant to be put in place; a record that is not whole (cut short, or its last line does
// not check) means the save never began its renames.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zembra {

inline constexpr const char* kCommitRecordName = "COMMIT";

struct CommitEntry {
  std::string name;  // "B:FDE01.ZEM"
  std::uint64_t size = 0;
  std::uint64_t checksum = 0;
  bool operator==(const CommitEntry&) const = default;
};

// FNV-1a, 64 bits: enough to tell a whole new file from a cut or a stale one.
std::uint64_t checksum_of(std::string_view bytes);

CommitEntry commit_entry(std::string name, std::string_view bytes);
std::string commit_record_text(const std::vector<CommitEntry>& entries);
// The entries of a whole record; nothing when the record is not whole.
std::optional<std::vector<CommitEntry>> read_commit_record(std::string_view text);

}  // namespace zembra
