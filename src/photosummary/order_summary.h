#pragma once
// The separate photograph purchases of an account, sorted and grouped by purchaser, then
// by size text and quantity text, with up to seven proofs a line.

#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "common/report_screen.h"

namespace zembra::zemb06 {

inline constexpr int kPurchaseRecords = 250;
inline constexpr int kProofRecords = 275;
inline constexpr int kProofsPerLine = 7;

struct OrderItem {
  int purchaser = 0;
  std::string purchaser_name;
  std::string size_text;      // size name and ".(PKG)" or ".(DUPL)"
  std::string quantity_text;  // the 2 stored characters
  std::string proof_text;     // "005", "012", "123"
  std::string format;         // the directory's letter, empty without a record
  std::string sort_text() const { return purchaser_name + size_text + quantity_text + proof_text; }
};

struct ProofLine {
  std::string size_text;
  std::string quantity_text;
  std::string proofs;  // "005H  012V"
  int count = 0;
};

struct PurchaserGroup {
  int purchaser = 0;
  std::string name;
  std::vector<ProofLine> lines;
};

// "5  " gives "005", "12 " gives "012", a blank proof "00".
std::string proof_text(std::string_view stored);
// The mark after the size name: none for F, ".(PKG)" for P, ".(DUPL)" for anything else.
std::string size_mark(std::string_view letter);

// Purchaser names 1 to 50, size names and the proof formats read from the data disc.
std::vector<OrderItem> read_order_items(Disc& disc, const HandOverBlock& block);

std::vector<PurchaserGroup> group_items(const std::vector<OrderItem>& items);

}  // namespace zembra::zemb06
