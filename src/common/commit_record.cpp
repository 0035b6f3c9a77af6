/*
 * Turns a list of commit entries into text and back again. The writer closes the text with a
 * checksum of all that stands before it, and the reader recomputes that checksum and compares the
 * closing line before it parses any entry. Both sides use the same hex form, so the closing line
 * has to match byte for byte.
 */
#include "common/commit_record.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace zembra {

namespace {

constexpr std::string_view kFirstLine = "ZEMBRA COMMIT 1\n";

// Leading zeros are kept because parse_entry takes a checksum only at exactly 16 digits.
std::string hex(std::uint64_t v) {
  char text[17];
  std::snprintf(text, sizeof text, "%016" PRIx64, v);
  return text;
}

// "NAME SIZE CHECKSUM": false when the line is not of that form.
bool parse_entry(std::string_view line, CommitEntry& entry) {
  const auto first = line.find(' ');
  const auto second = line.rfind(' ');
  if (first == std::string_view::npos || second == first) return false;
  entry.name = std::string(line.substr(0, first));
  const std::string size(line.substr(first + 1, second - first - 1));
  const std::string sum(line.substr(second + 1));
  if (size.empty() || sum.size() != 16) return false;
  char* end = nullptr;
  entry.size = std::strtoull(size.c_str(), &end, 10);
  if (*end != '\0') return false;
  entry.checksum = std::strtoull(sum.c_str(), &end, 16);
  return *end == '\0';
}

}  // namespace

std::uint64_t checksum_of(std::string_view bytes) {
  std::uint64_t h = 14695981039346656037ULL;
  for (const char c : bytes) {
    // Without the cast, a byte of 128 or more would be negative where char is signed and give
    // another sum.
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ULL;
  }
  return h;
}

CommitEntry commit_entry(std::string name, std::string_view bytes) {
  return CommitEntry{std::move(name), bytes.size(), checksum_of(bytes)};
}

std::string commit_record_text(const std::vector<CommitEntry>& entries) {
  std::string text(kFirstLine);
  for (const CommitEntry& e : entries) {
    text += e.name + " " + std::to_string(e.size) + " " + hex(e.checksum) + "\n";
  }
  // The last line checks everything before it: a record cut anywhere is not whole.
  text += "END " + hex(checksum_of(text)) + "\n";
  return text;
}

std::optional<std::vector<CommitEntry>> read_commit_record(std::string_view text) {
  if (!text.starts_with(kFirstLine) || !text.ends_with("\n")) return std::nullopt;
  // The search starts before the final newline, so it finds the end of the line above. With the
  // first line alone it finds nothing, last + 1 wraps to 0, and the END comparison refuses the
  // text.
  const auto last = text.rfind('\n', text.size() - 2);
  const std::string_view body = text.substr(0, last + 1);
  if (text.substr(last + 1) != "END " + hex(checksum_of(body)) + "\n") return std::nullopt;
  std::vector<CommitEntry> entries;
  std::string_view rest = body.substr(kFirstLine.size());
  while (!rest.empty()) {
    // The body ends in a newline, so one is found on each pass.
    const auto end = rest.find('\n');
    CommitEntry e;
    if (!parse_entry(rest.substr(0, end), e)) return std::nullopt;
    entries.push_back(std::move(e));
    rest.remove_prefix(end + 1);
  }
  if (entries.empty()) return std::nullopt;
  return entries;
}

}  // namespace zembra
