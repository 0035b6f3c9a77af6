#pragma once
// The photographs an order requires: gathered from the gift folio purchases, the separate
// purchases and the album pages, keyed by proof or by roll and frame, sorted and grouped
// into one summary line per proof with the quantity wanted in each print size.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/common.h"
#include "common/report_screen.h"

namespace zembra::zemb07 {

inline constexpr int kMaxEntries = 500;
inline constexpr int kGiftFolioRecords = 75;
inline constexpr int kPurchaseRecords = 250;
inline constexpr int kAlbumIndexRecords = 5;
inline constexpr int kAlbumPageRecords = 96;
inline constexpr int kProofRecords = 275;

// Screens 37 to 40 write print counts instead of showing the report.
constexpr bool counts_prints(int screen) {
  return screen >= 37 && screen <= 40;
}
// Net profit summaries (37, 38) keep first prints, duplicates and package prints apart.
constexpr bool splits_categories(int screen) {
  return screen == 37 || screen == 38;
}
// Only screen 26 is keyed by proof number; every other screen by roll and frame.
constexpr bool keyed_by_proof(int screen) {
  return screen == 26;
}

struct RequirementEntry {
  std::string proof;  // the 3 characters as stored
  int quantity = 1;
  int size = 0;  // print size index, with the category offset on screens 37 and 38
};

struct Gathered {
  std::vector<RequirementEntry> entries;
  bool incomplete = false;  // stopped at the 500-entry limit
};

Gathered gather(Disc& disc, const HandOverBlock& block);

// One proof directory record, its fields as stored; a proof without a record reads as
// blanks. The texts stay in the directory's file bytes.
struct ProofRecord {
  std::string_view description = kNoText.substr(0, 20);
  std::string_view roll = kNoText.substr(0, 3);
  std::string_view frame = kNoText.substr(0, 2);
  std::string_view format = kNoText.substr(0, 1);
  std::string_view mask = kNoText.substr(0, 2);

 private:
  static constexpr std::string_view kNoText = "                    ";
};

class ProofDirectory {
 public:
  ProofDirectory(Disc& disc, const HandOverBlock& block);
  ProofDirectory(const ProofDirectory&) = delete;
  ProofDirectory& operator=(const ProofDirectory&) = delete;
  // Record `number`; blanks for 0, a negative number or one past the live records.
  ProofRecord record(long number) const;
  // record(number).format, from a table of the formats alone.
  std::string_view format(long number) const {
    if (number < 1 || number > static_cast<long>(formats_.size())) return ProofRecord{}.format;
    return std::string_view(formats_).substr(static_cast<std::size_t>(number - 1), 1);
  }

 private:
  RecordFile file_;      // holds the bytes the records look at
  std::string formats_;  // the format letter of each live record
};

// "5  " gives "005", "12 " gives "012"; 0, non-numeric and above 99 stay as stored.
std::string number_text(std::string_view stored);
// "5 " gives "05"; a frame that is 0, non-numeric or above 99 stays as stored.
std::string frame_text(std::string_view stored);

std::string key_text(int screen, const RequirementEntry& entry, const ProofDirectory& directory);

struct SizeDetail {
  int size = 0;
  int quantity = 0;
};

struct SummaryLine {
  std::string key;
  std::vector<SizeDetail> details;
  long proof_number = 0;  // of the line's last entry, fraction dropped
};

// A key text made in place: every key text is at most 10 characters. Its bytes past the
// text stay zero, so that two key texts are equal when their words are.
class KeyText {
 public:
  KeyText() = default;
  // bytes: the text, then zeros.
  KeyText(const std::array<char, 15>& bytes, std::size_t size)
      : bytes_(bytes), size_(static_cast<std::uint8_t>(std::min(size, bytes.size()))) {}
  KeyText& operator+=(std::string_view part) {
    std::size_t at = size_;
    for (const char c : part) {
      if (at == bytes_.size()) break;
      bytes_[at++] = c;
    }
    size_ = static_cast<std::uint8_t>(at);
    return *this;
  }
  KeyText& operator+=(char c) {
    if (size_ < bytes_.size()) bytes_[size_++] = c;
    return *this;
  }
  std::string_view view() const { return {bytes_.data(), size_}; }
  std::string text() const { return std::string(view()); }
  std::size_t size() const { return size_; }
  char operator[](std::size_t i) const { return bytes_[i]; }
  // The text and its length as two words.
  std::array<std::uint64_t, 2> words() const {
    std::array<std::uint64_t, 2> w;
    std::memcpy(w.data(), this, sizeof w);
    return w;
  }
  bool operator==(const KeyText& other) const { return words() == other.words(); }

 private:
  std::array<char, 15> bytes_{};
  std::uint8_t size_ = 0;
};
static_assert(sizeof(KeyText) == 16 && std::is_trivially_copyable_v<KeyText>);

// Every entry's key text, made once, side by side.
class KeyTexts {
 public:
  KeyTexts(int screen, const std::vector<RequirementEntry>& entries,
           const ProofDirectory& directory);
  // Key texts as given (at most 15 characters each).
  explicit KeyTexts(const std::vector<std::string>& texts);
  std::size_t size() const { return keys_.size(); }
  const KeyText& operator[](std::size_t i) const { return keys_[i]; }

 private:
  std::vector<KeyText> keys_;
};

// The entries sorted by key text and size name as the report sort sorts them, one line per
// key text and one detail per run of the same print size index within it. A line is made
// when it is asked for, so that the first page needs no more than its own lines.
class Summary {
 public:
  // entries and keys (one for each entry) must outlive the summary.
  Summary(const std::vector<RequirementEntry>& entries, const KeyTexts& keys,
          const std::vector<std::string>& size_words);
  // The number of lines.
  std::size_t size() const { return starts_.size() - 1; }
  // Line k, from 0.
  SummaryLine line(std::size_t k) const;
  std::vector<SummaryLine> lines() const;

 private:
  const std::vector<RequirementEntry>* entries_;
  const KeyTexts* keys_;
  std::vector<int> order_;           // entry positions in sorted order
  std::vector<std::size_t> starts_;  // where each line starts in order_, then its end
};

// Summary(...).lines() for keys held as strings.
std::vector<SummaryLine> summarize(const std::vector<RequirementEntry>& entries,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& size_words);

// A summary line as shown and printed: key text, "!!" at column 12, the cell of size k at
// column 14 + 4 (k - 1), the entry number at column 75.
std::string summary_row(const SummaryLine& line, int entry_number);
// A row of the ten with no line on it.
std::string empty_summary_row();

}  // namespace zembra::zemb07
