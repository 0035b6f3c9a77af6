#include "photoreq/requirements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/record_view.h"
#include "common/sort.h"

namespace zembra::zemb07 {

namespace {

// Premade and both-kind openings hold no print of the order.
bool premade(std::string_view style) {
  const char c = style.empty() ? ' ' : style[0];
  return c == 'P' || c == 'p' || c == 'B' || c == 'b';
}

// The category offset of a purchase or album page letter on the net profit screens.
int category_offset(std::string_view letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  if (c == 'F' || c == 'f') return 0;
  if (c == 'D' || c == 'd') return 15;
  return 30;
}

// A proof field that compares below "1" (blank or empty) ends the record's proofs.
bool ends_proofs(std::string_view proof) {
  return proof < "1";
}

// The value of a short field that holds only digits and blanks, read at once: numeric_value
// skips the blanks and reads the digits as one whole number. False for any other field.
bool plain_number(std::string_view text, long& value) {
  if (text.size() > 9) return false;
  long v = 0;
  for (const char c : text) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  value = v;
  return true;
}

// whole_part and round_whole(numeric_value) of a field, plain numbers the short way.
long field_whole(std::string_view text) {
  long v = 0;
  return plain_number(text, v) ? v : whole_part(text);
}
long field_rounded(std::string_view text) {
  long v = 0;
  return plain_number(text, v) ? v : round_whole(numeric_value(text));
}

}  // namespace

Gathered gather(Disc& disc, const HandOverBlock& block) {
  Gathered out;
  out.entries.reserve(kMaxEntries);
  const bool split = splits_categories(block.screen_number);
  // An entry made in place: its proof text copied once.
  const auto add = [&](std::string_view proof, int quantity, int size) {
    RequirementEntry& e = out.entries.emplace_back();
    e.proof.assign(proof);
    e.quantity = quantity;
    e.size = size;
  };
  auto full = [&] {
    if (static_cast<int>(out.entries.size()) < kMaxEntries) return false;
    out.incomplete = true;
    return true;
  };

  // Gift folios: at most 75 records of four proofs, so no limit test is needed.
  {
    const RecordFile folios(disc, account_file(block, kGde.stem), kGde.record_length);
    for (const RecordView r : RecordList(folios, kGde, 1, kGiftFolioRecords)) {
      if (premade(r.text(gde::style))) continue;
      const int size = r.index(gde::size) + (split ? 30 : 0);
      for (int f = gde::proof1; f <= gde::proof4; ++f) {
        const std::string_view proof = r.text(f);
        if (ends_proofs(proof)) break;
        add(proof, 1, size);
      }
    }
  }

  {
    const RecordFile purchases(disc, account_file(block, kFde.stem), kFde.record_length);
    for (const RecordView r : RecordList(purchases, kFde, 1, kPurchaseRecords)) {
      if (full()) return out;
      const int offset = split ? category_offset(r.text(fde::kind)) : 0;
      const auto quantity = static_cast<int>(field_rounded(r.text(fde::quantity)));
      add(r.text(fde::proof), quantity, r.index(fde::size) + offset);
    }
  }

  const RecordFile albums(disc, account_file(block, kAde.stem), kAde.record_length);
  const RecordFile pages(disc, account_file(block, kApr.stem), kApr.record_length);
  for (int a = 1; a <= kAlbumIndexRecords; ++a) {
    if (albums.status(a) != kLive) continue;  // a free album index record is passed over
    const RecordView album(kAde, albums.bytes_of(a));
    const long block_number = field_rounded(album.text(ade::album_number));
    for (int p = 1; p <= kAlbumPageRecords; ++p) {
      const long number = 100 * (block_number - 1) + p;
      if (number < 1 || pages.status(static_cast<int>(number)) != kLive) break;
      const RecordView page(kApr, pages.bytes_of(static_cast<int>(number)));
      if (premade(page.text(apr::style))) continue;
      const int size = page.index(apr::size) + (split ? category_offset(page.text(apr::kind)) : 0);
      for (int f = apr::proof1; f <= apr::proof4; ++f) {
        const std::string_view proof = page.text(f);
        if (ends_proofs(proof)) break;
        if (full()) return out;
        add(proof, 1, size);
      }
    }
  }
  return out;
}

ProofDirectory::ProofDirectory(Disc& disc, const HandOverBlock& block)
    : file_(disc, account_file(block, kIde.stem), kIde.record_length) {
  static_assert(kIde.fields[ide::format].width == 1);
  formats_.reserve(static_cast<std::size_t>(std::min(kProofRecords, file_.record_count())));
  for (const RecordView r : RecordList(file_, kIde, 1, kProofRecords))
    formats_ += r.text(ide::format);
}

ProofRecord ProofDirectory::record(long number) const {
  if (number < 1 || number > static_cast<long>(formats_.size())) return {};
  const RecordView r(kIde, file_.bytes_of(static_cast<int>(number)));
  return {r.text(ide::description), r.text(ide::roll), r.text(ide::frame), r.text(ide::format),
          r.text(ide::mask)};
}

namespace {

// The number text appended to out, without a temporary: zeros in front of a value of 1 to
// 99 (value: whole_part(stored)) so that it takes three places.
template <class Text>
void append_number_text(Text& out, std::string_view stored, long value) {
  if (value >= 1 && value <= 9) {
    out += "00";
    out += stored.substr(0, 1);
  } else if (value >= 10 && value <= 99) {
    out += '0';
    out += stored.substr(0, 2);
  } else {
    out += stored.substr(0, 3);
  }
}

template <class Text>
void append_frame_text(Text& out, std::string_view stored) {
  const long v = field_whole(stored);
  if (v >= 1 && v <= 9) {
    out += '0';
    out += stored.substr(0, 1);
  } else if (v >= 10 && v <= 99) {
    out += stored.substr(0, 2);
  } else {
    out += stored.substr(0, 3);
  }
}

}  // namespace

std::string number_text(std::string_view stored) {
  std::string out;
  append_number_text(out, stored, whole_part(stored));
  return out;
}

std::string frame_text(std::string_view stored) {
  std::string out;
  append_frame_text(out, stored);
  return out;
}

namespace {

// The key text by proof of the usual proof, three places of digits and blanks, made whole
// at once; false, and key untouched, for any other proof (or a format of more than one
// letter).
bool usual_proof_key_text(std::string_view stored, const ProofDirectory& directory, KeyText& key) {
  if (stored.size() != 3) return false;
  long whole = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const char c = stored[i];
    if (c == ' ') continue;
    if (c < '0' || c > '9') return false;
    whole = whole * 10 + (c - '0');
  }
  const std::string_view format = directory.format(whole);
  if (format.size() > 1) return false;
  std::array<char, 15> bytes{' ', stored[0], stored[1], stored[2], ' ', ' ', ' ', ' '};
  if (whole >= 1 && whole <= 9) {
    bytes[1] = '0';
    bytes[2] = '0';
    bytes[3] = stored[0];
  } else if (whole >= 10 && whole <= 99) {
    bytes[1] = '0';
    bytes[2] = stored[0];
    bytes[3] = stored[1];
  }
  if (!format.empty()) bytes[8] = format[0];
  key = KeyText(bytes, format.empty() ? 8 : 9);
  return true;
}

void append_key_text(KeyText& key, int screen, std::string_view stored,
                     const ProofDirectory& directory) {
  if (keyed_by_proof(screen) && key.size() == 0 && usual_proof_key_text(stored, directory, key))
    return;
  long whole = 0;
  long rounded = 0;
  if (plain_number(stored, whole)) {
    rounded = whole;
  } else {
    const double value = numeric_value(stored);
    whole = static_cast<long>(std::trunc(value));  // whole_part
    rounded = round_whole(value);
  }
  const ProofRecord proof = directory.record(rounded);
  if (keyed_by_proof(screen)) {
    key += ' ';
    append_number_text(key, stored, whole);
    key += "    ";
  } else {
    append_number_text(key, proof.roll, field_whole(proof.roll));
    key += '-';
    append_frame_text(key, proof.frame);
    key += "  ";
  }
  key += proof.format;
}

}  // namespace

std::string key_text(int screen, const RequirementEntry& entry, const ProofDirectory& directory) {
  KeyText key;
  append_key_text(key, screen, entry.proof, directory);
  return key.text();
}

KeyTexts::KeyTexts(int screen, const std::vector<RequirementEntry>& entries,
                   const ProofDirectory& directory) {
  keys_.reserve(entries.size());
  for (const RequirementEntry& e : entries) {
    KeyText key;
    if (!keyed_by_proof(screen) || !usual_proof_key_text(e.proof, directory, key)) {
      append_key_text(key, screen, e.proof, directory);
    }
    keys_.push_back(key);
  }
}

KeyTexts::KeyTexts(const std::vector<std::string>& texts) : keys_(texts.size()) {
  for (std::size_t i = 0; i < texts.size(); ++i) keys_[i] += texts[i];
}

Summary::Summary(const std::vector<RequirementEntry>& entries, const KeyTexts& keys,
                 const std::vector<std::string>& size_words)
    : entries_(&entries), keys_(&keys) {
  // Each entry's sort text, its key text and its size name, in one block the views look at.
  std::string block;
  std::vector<std::size_t> ends;
  ends.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    block += keys[i].view();
    block += size_word(size_words, entries[i].size);
    ends.push_back(block.size());
  }
  std::vector<std::string_view> texts;
  texts.reserve(ends.size());
  std::size_t start = 0;
  for (const std::size_t end : ends) {
    texts.emplace_back(block.data() + start, end - start);
    start = end;
  }
  order_ = report_sort_order_of_views(texts);
  starts_.reserve(order_.size() + 1);
  for (std::size_t p = 0; p < order_.size(); ++p) {
    if (p == 0 || !(keys[static_cast<std::size_t>(order_[p])] ==
                    keys[static_cast<std::size_t>(order_[p - 1])])) {
      starts_.push_back(p);
    }
  }
  starts_.push_back(order_.size());
}

SummaryLine Summary::line(std::size_t k) const {
  const std::size_t first = starts_[k];
  const std::size_t end = starts_[k + 1];
  SummaryLine line{(*keys_)[static_cast<std::size_t>(order_[first])].text(), {}, 0};
  for (std::size_t p = first; p < end; ++p) {
    const RequirementEntry& entry = (*entries_)[static_cast<std::size_t>(order_[p])];
    if (line.details.empty() || line.details.back().size != entry.size) {
      line.details.push_back({entry.size, entry.quantity});
    } else {
      line.details.back().quantity += entry.quantity;
    }
  }
  // A line's proof number is that of its last entry.
  line.proof_number = field_whole((*entries_)[static_cast<std::size_t>(order_[end - 1])].proof);
  return line;
}

std::vector<SummaryLine> Summary::lines() const {
  std::vector<SummaryLine> out;
  out.reserve(size());
  for (std::size_t k = 0; k < size(); ++k) out.push_back(line(k));
  return out;
}

std::vector<SummaryLine> summarize(const std::vector<RequirementEntry>& entries,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& size_words) {
  return Summary(entries, KeyTexts(keys), size_words).lines();
}

std::string summary_row(const SummaryLine& line, int entry_number) {
  // Two sizes that share a name can interleave in the sort; a cell shows their sum.
  std::array<long, kMaxSizes + 1> quantity{};
  std::array<bool, kMaxSizes + 1> ordered{};
  for (const SizeDetail& d : line.details) {
    if (d.size < 1 || d.size > kMaxSizes) continue;
    quantity[static_cast<std::size_t>(d.size)] += d.quantity;
    ordered[static_cast<std::size_t>(d.size)] = true;
  }
  std::string row;
  row = line.key;
  place(row, 12, "!!");
  // The cells side by side, each "." and the last three characters of the quantity,
  // blank-filled to four; placed at once, as one after the other would place them.
  constexpr std::size_t kCell = 4;
  std::array<char, kCell * kMaxSizes> cells;
  cells.fill(' ');
  for (std::size_t k = 1; k <= kMaxSizes; ++k) {
    char* cell = cells.data() + kCell * (k - 1);
    cell[0] = '.';
    if (!ordered[k]) continue;
    const std::string q = decimal_text(quantity[k]);
    const std::string_view shown = std::string_view(q).substr(q.size() > 3 ? q.size() - 3 : 0);
    std::copy(shown.begin(), shown.end(), cell + 1);
  }
  place(row, 14, std::string_view(cells.data(), cells.size()));
  place(row, 75, decimal_text(entry_number));
  return row;
}

std::string empty_summary_row() {
  std::string row = blanks(11) + "!!";
  for (int k = 1; k <= kMaxSizes; ++k) row += ".   ";
  return row + blanks(6);
}

}  // namespace zembra::zemb07
