/*
 * Turns the stored purchases of an account into sorted groups of proof lines. OrderItems reads
 * four record files, joins every size name with every mark, and resolves each purchase's
 * purchaser, size and proof number into text views. OrderGroups sorts those items by one joined
 * text and cuts the sorted order into purchaser groups and proof lines, which proofs() writes out.
 * It refers to the items instead of copying them, so the OrderItems object has to outlive it.
 */
#include "photosummary/order_summary.h"

#include <algorithm>
#include <memory>

#include "common/record_view.h"
#include "common/sort.h"
#include "common/text.h"

namespace zembra::zemb06 {

namespace {

// The positions are the numbers mark_of returns, and their count has to equal OrderItems::kMarks,
// by which put_size walks this table.
constexpr std::string_view kMarkTexts[] = {"", ".(PKG)", ".(DUPL)"};

// The text cut before its first blank.
std::string_view first_word_of(std::string_view text) {
  std::size_t length = 0;
  while (length < text.size() && text[length] != ' ') ++length;
  return text.substr(0, length);
}

// Only the first character counts; an empty or blank field falls through to 2, the duplicate mark.
std::size_t mark_of(std::string_view letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  if (c == 'F' || c == 'f') return 0;
  if (c == 'P' || c == 'p') return 1;
  return 2;
}

// The proof text of a stored proof number of at most kProofWidth characters, and the
// directory record its value names.
ProofText proof_of(std::string_view stored, long& index) {
  // The first word (cut before its first blank), with zeros in front.
  const std::string_view word = first_word_of(stored);
  // A word of digits is its own value; anything else takes the numeric text rule, and the
  // record is the value of the text made.
  bool digits = true;
  long v = 0;
  for (const char c : word) {
    if (c < '0' || c > '9') {
      digits = false;
      break;
    }
    v = v * 10 + (c - '0');
  }
  if (!digits) v = whole_part(word);
  ProofText proof;
  // The zeros depend on the value, not on the length: "5  " gives "005", while a stored "005" also
  // has the value 5 and gives "00005", which fills all five characters of ProofText.
  const std::size_t zeros = v <= 9 ? 2 : v <= 99 ? 1 : 0;
  proof.chars[0] = '0';
  proof.chars[1] = '0';
  char* const out = proof.chars.data() + zeros;
  // The cases fall through from the last character to the first. An empty word copies nothing,
  // which leaves "00" with length 2 and record number 0.
  switch (word.size()) {
    case 3:
      out[2] = word[2];
      [[fallthrough]];
    case 2:
      out[1] = word[1];
      [[fallthrough]];
    case 1:
      out[0] = word[0];
      break;
    default:
      break;
  }
  proof.length = static_cast<std::uint8_t>(zeros + word.size());
  index = digits ? v : whole_part(proof.text());
  return proof;
}

// proof_of copies words of at most three characters, so a wider proof field must stop the build.
static_assert(kFde.fields[fde::proof].width == kProofWidth);
static_assert(kFint.fields[fint::size_name].width == kNameLength &&
              kNde.fields[nde::name].width == kNameLength);
constexpr auto kQuantityWidth = static_cast<std::size_t>(kFde.fields[fde::quantity].width);

// Record numbers count from 1; zero, a negative number or one past the end gives an empty view.
std::string_view name_of(const std::vector<std::string_view>& names, long index) {
  if (index < 1 || index > static_cast<long>(names.size())) return {};
  return names[static_cast<std::size_t>(index - 1)];
}

}  // namespace

std::string proof_text(std::string_view stored) {
  if (stored.size() <= kProofWidth) {
    long index = 0;
    return std::string(proof_of(stored, index).text());
  }
  // Longer than the field of a record: the same rule, made in a string.
  const std::string_view word = first_word_of(stored);
  const long v = whole_part(word);
  std::string text(v <= 9 ? "00" : v <= 99 ? "0" : "");
  text += word;
  return text;
}

std::string size_mark(std::string_view letter) {
  return std::string(kMarkTexts[mark_of(letter)]);
}

OrderItems::OrderItems(Disc& disc, const HandOverBlock& block)
    : sizes_(RecordFile(disc, studio_file(block, kFint.stem), kFint.record_length), kFint, 1,
             kMaxSizes),
      names_(RecordFile(disc, account_file(block, kNde.stem), kNde.record_length), kNde, 1,
             kMaxPurchasers),
      directory_(RecordFile(disc, account_file(block, kIde.stem), kIde.record_length), kIde, 1,
                 kProofRecords),
      purchases_(RecordFile(disc, account_file(block, kFde.stem), kFde.record_length), kFde, 1,
                 kPurchaseRecords) {
  // Size names 1 to 15, each with every mark; entry 0 is a size without a name.
  std::size_t size_count = 0;
  const auto put_size = [&](std::size_t size, std::string_view word) {
    for (std::size_t m = 0; m < kMarks; ++m) {
      // Size 2 with mark 1 is entry 2 * 3 + 1 = 7 and starts at 7 * 17 = 119. A name of 10
      // characters and the 7 of ".(DUPL)" just fill an entry.
      char* const at = size_block_.data() + (size * kMarks + m) * kSizeTextLength;
      std::copy(word.begin(), word.end(), at);
      std::copy(kMarkTexts[m].begin(), kMarkTexts[m].end(), at + word.size());
      size_texts_[size * kMarks + m] = std::string_view(at, word.size() + kMarkTexts[m].size());
    }
  };
  put_size(0, {});
  for (const RecordView r : sizes_) put_size(++size_count, first_word_of(r.text(fint::size_name)));

  // All fifty purchasers the purchase screens allow, not only the first twenty.
  std::vector<std::string_view> purchasers;
  purchasers.reserve(names_.size());
  for (const RecordView r : names_) purchasers.push_back(first_word_of(r.text(nde::name)));
  std::vector<std::string_view> formats;
  formats.reserve(directory_.size());
  for (const RecordView r : directory_) formats.push_back(r.text(ide::format));

  items_.reserve(purchases_.size());
  for (const RecordView r : purchases_) {
    OrderItem& item = items_.emplace_back();
    item.purchaser = r.index(fde::purchaser);
    item.purchaser_name = name_of(purchasers, item.purchaser);
    const int size = r.index(fde::size);
    // A size number outside the names read takes entry 0, so the purchase stays in the summary
    // with its mark alone.
    const std::size_t s = size >= 1 && static_cast<std::size_t>(size) <= size_count
                              ? static_cast<std::size_t>(size)
                              : 0;
    item.size_text = size_texts_[s * kMarks + mark_of(r.text(fde::kind))];
    item.quantity_text = r.text(fde::quantity);
    long index = 0;
    item.proof = proof_of(r.text(fde::proof), index);
    item.format = name_of(formats, index);
  }
}

OrderGroups::OrderGroups(const OrderItems& items) : items_(items.items()) {
  // Each item's sort text, in a slot of its own in one block.
  constexpr std::size_t kSlot = kNameLength + kSizeTextLength + kQuantityWidth +
                                std::tuple_size_v<decltype(ProofText::chars)>;
  // The texts are needed only for the sort, since order_ keeps positions, so the block may go when
  // the constructor ends. Its characters start unset; each view covers just the part written.
  const auto block = std::make_unique_for_overwrite<char[]>(items_.size() * kSlot);
  std::vector<std::string_view> texts;
  texts.reserve(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const OrderItem& it = items_[i];
    char* const start = block.get() + i * kSlot;
    char* at = start;
    for (const std::string_view part :
         {it.purchaser_name, it.size_text, it.quantity_text, it.proof.text()}) {
      std::copy(part.begin(), part.end(), at);
      at += part.size();
    }
    texts.emplace_back(start, static_cast<std::size_t>(at - start));
  }
  order_ = report_sort_order_of_views(texts);

  lines_.reserve(order_.size());
  const OrderItem* before = nullptr;
  for (std::size_t k = 0; k < order_.size(); ++k) {
    const OrderItem& it = item(k);
    if (before == nullptr || it.purchaser != before->purchaser) {
      // The group is added before its first line, so lines_.size() is the index that line is about
      // to get.
      groups_.push_back({it.purchaser, it.purchaser_name, lines_.size(), 0});
      // Forgetting the item before makes a new purchaser start a new line even when size and
      // quantity are unchanged.
      before = nullptr;
    }
    // lines_.back() is reached only with an item before, when a line already exists. Nine proofs
    // alike in size and quantity become a line of 7 and a line of 2.
    if (before == nullptr || it.size_text != before->size_text ||
        it.quantity_text != before->quantity_text || lines_.back().count == kProofsPerLine) {
      lines_.push_back({k, 0});
      ++groups_.back().line_count;
    }
    ++lines_.back().count;
    before = &it;
  }
}

std::string OrderGroups::proofs(const ProofLine& line) const {
  std::string text;
  // Eight characters a proof: up to 5 of proof text, a format letter and the 2 blanks between
  // proofs.
  text.reserve(static_cast<std::size_t>(line.count) * 8);
  for (int i = 0; i < line.count; ++i) {
    const OrderItem& it = item(line.first + static_cast<std::size_t>(i));
    if (i > 0) text += "  ";
    text += it.proof.text();
    text += it.format;
  }
  return text;
}

}  // namespace zembra::zemb06
