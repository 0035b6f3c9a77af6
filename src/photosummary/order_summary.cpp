#include "photosummary/order_summary.h"

#include <algorithm>

#include "common/record_view.h"
#include "common/sort_views.h"

namespace zembra::zemb06 {

std::string proof_text(std::string_view stored) {
  // The first word (cut before its first blank), with zeros in front, made in one string.
  const std::string_view word = stored.substr(0, stored.find(' '));
  const long v = whole_part(word);
  std::string text(v <= 9 ? "00" : v <= 99 ? "0" : "");
  text += word;
  return text;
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
  {
    const RecordFile names(disc, account_file(block, kNde.stem), kNde.record_length);
    for_each_live(names, kNde, 1, kMaxPurchasers,
                  [&](const RecordView r) { purchasers.push_back(first_word(r.text(nde::name))); });
  }
  const RecordFile directory(disc, account_file(block, kIde.stem), kIde.record_length);
  std::vector<std::string_view> formats;
  formats.reserve(static_cast<std::size_t>(std::min(kProofRecords, directory.record_count())));
  for_each_live(directory, kIde, 1, kProofRecords,
                [&](const RecordView r) { formats.push_back(r.text(ide::format)); });
  auto name_of = [](const auto& names, long index) {
    if (index < 1 || index > static_cast<long>(names.size())) return std::string();
    return std::string(names[static_cast<std::size_t>(index - 1)]);
  };

  std::vector<OrderItem> items;
  const RecordFile purchases(disc, account_file(block, kFde.stem), kFde.record_length);
  items.reserve(static_cast<std::size_t>(std::min(kPurchaseRecords, purchases.record_count())));
  for_each_live(purchases, kFde, 1, kPurchaseRecords, [&](const RecordView r) {
    OrderItem item;
    item.purchaser = r.index(fde::purchaser);
    item.purchaser_name = name_of(purchasers, item.purchaser);
    item.size_text = size_word(sizes, r.index(fde::size));
    item.size_text += size_mark(r.text(fde::kind));
    item.quantity_text = r.text(fde::quantity);
    item.proof_text = proof_text(r.text(fde::proof));
    item.format = name_of(formats, whole_part(item.proof_text));
    items.push_back(std::move(item));
  });
  return items;
}

std::vector<PurchaserGroup> group_items(const std::vector<OrderItem>& items) {
  // Each item's sort text, in one block.
  SortTexts texts(items.size(), 32);
  for (const OrderItem& item : items) {
    texts.next();
    texts.add(item.purchaser_name);
    texts.add(item.size_text);
    texts.add(item.quantity_text);
    texts.add(item.proof_text);
  }
  const std::vector<int> order = report_sort_order_of_views(texts.views());
  const auto item_at = [&](std::size_t k) -> const OrderItem& {
    return items[static_cast<std::size_t>(order[k])];
  };
  std::vector<PurchaserGroup> groups;
  const OrderItem* before = nullptr;
  for (std::size_t k = 0; k < order.size(); ++k) {
    const OrderItem& item = item_at(k);
    if (before == nullptr || item.purchaser != before->purchaser) {
      groups.push_back({item.purchaser, item.purchaser_name, {}});
      // A purchaser's items follow one another: room for a line each, at most.
      std::size_t run = 1;
      while (k + run < order.size() && item_at(k + run).purchaser == item.purchaser) ++run;
      groups.back().lines.reserve(run);
      before = nullptr;
    }
    auto& lines = groups.back().lines;
    if (before == nullptr || item.size_text != before->size_text ||
        item.quantity_text != before->quantity_text || lines.back().count == kProofsPerLine) {
      lines.push_back({item.size_text, item.quantity_text, {}, 0});
    }
    ProofLine& line = lines.back();
    if (line.count > 0) line.proofs += "  ";
    line.proofs += item.proof_text;
    line.proofs += item.format;
    ++line.count;
    before = &item;
  }
  return groups;
}

}  // namespace zembra::zemb06
