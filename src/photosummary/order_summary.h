#pragma once
// The separate photograph purchases of an account, sorted and grouped by purchaser, then
// by size text and quantity text, with up to seven proofs a line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "common/record_view.h"
#include "common/report_screen.h"

namespace zembra::zemb06 {

inline constexpr int kPurchaseRecords = 250;
inline constexpr int kProofRecords = 275;
inline constexpr int kProofsPerLine = 7;
// The longest texts of an item: a name or a size name is cut from a field of 10.
inline constexpr std::size_t kNameLength = 10;
inline constexpr std::size_t kSizeTextLength = kNameLength + 7;  // and ".(DUPL)"

// The stored characters of a proof number.
inline constexpr std::size_t kProofWidth = 3;

// A proof number as the summary shows it: "005", "012", "123"; at most two zeros in front
// of the stored characters.
struct ProofText {
  std::array<char, 2 + kProofWidth> chars{};
  std::uint8_t length = 0;
  std::string_view text() const { return {chars.data(), length}; }
};

struct OrderItem {
  int purchaser = 0;
  std::string_view purchaser_name;
  std::string_view size_text;      // size name and ".(PKG)" or ".(DUPL)"
  std::string_view quantity_text;  // the 2 stored characters
  std::string_view format;         // the directory's letter, empty without a record
  ProofText proof;
};

// The purchases read from the data disc. The items' texts are views into the files read
// (kept here while the summary shows) and into this object's table of size texts, so it is
// neither copied nor moved.
class OrderItems {
 public:
  OrderItems(Disc& disc, const HandOverBlock& block);
  OrderItems(const OrderItems&) = delete;
  OrderItems& operator=(const OrderItems&) = delete;

  const std::vector<OrderItem>& items() const { return items_; }
  bool empty() const { return items_.empty(); }

 private:
  // A size name and its mark, for every size of FINT and for a size without a name.
  static constexpr std::size_t kMarks = 3;
  std::array<char, (kMaxSizes + 1) * kMarks * kSizeTextLength> size_block_{};
  std::array<std::string_view, (kMaxSizes + 1) * kMarks> size_texts_{};

  RecordList sizes_;
  RecordList names_;
  RecordList directory_;
  RecordList purchases_;
  std::vector<OrderItem> items_;
};

// A line of proofs: the items at sorted positions first to first + count - 1, all of one
// size text and one quantity text.
struct ProofLine {
  std::size_t first = 0;
  int count = 0;
};

struct PurchaserGroup {
  int purchaser = 0;
  std::string_view name;
  std::size_t first_line = 0;  // in OrderGroups::lines
  std::size_t line_count = 0;
};

class OrderGroups {
 public:
  explicit OrderGroups(const OrderItems& items);

  const std::vector<PurchaserGroup>& groups() const { return groups_; }
  const ProofLine& line(const PurchaserGroup& group, std::size_t i) const {
    return lines_[group.first_line + i];
  }
  // The item at a sorted position.
  const OrderItem& item(std::size_t k) const { return items_[static_cast<std::size_t>(order_[k])]; }
  // "005H  012V": the line's proofs and their formats.
  std::string proofs(const ProofLine& line) const;

 private:
  const std::vector<OrderItem>& items_;
  std::vector<int> order_;
  std::vector<ProofLine> lines_;
  std::vector<PurchaserGroup> groups_;
};

// "5  " gives "005", "12 " gives "012", a blank proof "00".
std::string proof_text(std::string_view stored);
// The mark after the size name: none for F, ".(PKG)" for P, ".(DUPL)" for anything else.
std::string size_mark(std::string_view letter);

}  // namespace zembra::zemb06
