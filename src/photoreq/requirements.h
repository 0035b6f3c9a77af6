#pragma once
// The photographs an order requires: gathered from the gift folio purchases, the separate
// purchases and the album pages, keyed by proof or by roll and frame, sorted and grouped
// into one summary line per proof with the quantity wanted in each print size.

#include <string>
#include <string_view>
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
  const ProofRecord& record(long number) const;

 private:
  RecordFile file_;  // holds the bytes the records look at
  std::vector<ProofRecord> records_;
  ProofRecord none_;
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

// Sort by key text and size name, then one line per key text and one detail per run of
// the same print size index within it.
std::vector<SummaryLine> summarize(const std::vector<RequirementEntry>& entries,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& size_words);

// A summary line as shown and printed: key text, "!!" at column 12, the cell of size k at
// column 14 + 4 (k - 1), the entry number at column 75.
std::string summary_row(const SummaryLine& line, int entry_number);
// A row of the ten with no line on it.
std::string empty_summary_row();

}  // namespace zembra::zemb07
