#include "photosummary/order_summary.h"

namespace zembra::zemb06 {

std::string proof_text(std::string_view stored) {
  const std::string word = first_word(stored);
  const long v = whole_part(word);
  if (v <= 9) return "00" + word;
  if (v <= 99) return "0" + word;
  return word;
}

std::string size_mark(std::string_view letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  if (c == 'F' || c == 'f') return {};
  if (c == 'P' || c == 'p') return ".(PKG)";
  return ".(DUPL)";
}

std::vector<OrderItem> read_order_items(Disc& disc, const HandOverBlock& block) {
  const std::vector<std::string> sizes = read_size_words(disc, block);
  // All fifty purchasers the purchase screens allow, not only the first twenty.
  std::vector<std::string> purchasers;
  for (const std::string& name :
       read_names(disc, account_file(block, kNde.stem), kNde, kMaxPurchasers)) {
    purchasers.push_back(first_word(name));
  }
  std::vector<std::string> formats;
  for (const Record& r : read_list(disc, account_file(block, kIde.stem), kIde, 1, kProofRecords)) {
    formats.push_back(r.fields[ide::format].text);
  }
  auto name_of = [](const std::vector<std::string>& names, long index) {
    if (index < 1 || index > static_cast<long>(names.size())) return std::string();
    return names[static_cast<std::size_t>(index - 1)];
  };

  std::vector<OrderItem> items;
  for (const Record& r :
       read_list(disc, account_file(block, kFde.stem), kFde, 1, kPurchaseRecords)) {
    OrderItem item;
    item.purchaser = r.fields[fde::purchaser].index;
    item.purchaser_name = name_of(purchasers, item.purchaser);
    item.size_text =
        size_word(sizes, r.fields[fde::size].index) + size_mark(r.fields[fde::kind].text);
    item.quantity_text = r.fields[fde::quantity].text;
    item.proof_text = proof_text(r.fields[fde::proof].text);
    item.format = name_of(formats, whole_part(item.proof_text));
    items.push_back(std::move(item));
  }
  return items;
}

std::vector<PurchaserGroup> group_items(const std::vector<OrderItem>& items) {
  std::vector<std::string> texts;
  texts.reserve(items.size());
  for (const OrderItem& item : items) texts.push_back(item.sort_text());
  std::vector<PurchaserGroup> groups;
  const OrderItem* before = nullptr;
  for (const int at : report_sort_order(texts)) {
    const OrderItem& item = items[static_cast<std::size_t>(at)];
    if (before == nullptr || item.purchaser != before->purchaser) {
      groups.push_back({item.purchaser, item.purchaser_name, {}});
      before = nullptr;
    }
    auto& lines = groups.back().lines;
    if (before == nullptr || item.size_text != before->size_text ||
        item.quantity_text != before->quantity_text || lines.back().count == kProofsPerLine) {
      lines.push_back({item.size_text, item.quantity_text, {}, 0});
    }
    ProofLine& line = lines.back();
    if (line.count > 0) line.proofs += "  ";
    line.proofs += item.proof_text + item.format;
    ++line.count;
    before = &item;
  }
  return groups;
}

}  // namespace zembra::zemb06
