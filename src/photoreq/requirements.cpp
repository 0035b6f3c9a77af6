#include "photoreq/requirements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "common/record_view.h"
#include "common/sort_views.h"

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

}  // namespace

Gathered gather(Disc& disc, const HandOverBlock& block) {
  Gathered out;
  out.entries.reserve(kMaxEntries);
  const bool split = splits_categories(block.screen_number);
  auto full = [&] {
    if (static_cast<int>(out.entries.size()) < kMaxEntries) return false;
    out.incomplete = true;
    return true;
  };

  // Gift folios: at most 75 records of four proofs, so no limit test is needed.
  {
    const RecordFile folios(disc, account_file(block, kGde.stem), kGde.record_length);
    for_each_live(folios, kGde, 1, kGiftFolioRecords, [&](const RecordView r) {
      if (premade(r.text(gde::style))) return;
      const int size = r.index(gde::size) + (split ? 30 : 0);
      for (int f = gde::proof1; f <= gde::proof4; ++f) {
        const std::string_view proof = r.text(f);
        if (ends_proofs(proof)) break;
        out.entries.push_back({std::string(proof), 1, size});
      }
    });
  }

  {
    const RecordFile purchases(disc, account_file(block, kFde.stem), kFde.record_length);
    bool stopped = false;
    for_each_live(purchases, kFde, 1, kPurchaseRecords, [&](const RecordView r) {
      if (stopped || (stopped = full())) return;
      const int offset = split ? category_offset(r.text(fde::kind)) : 0;
      const auto quantity = static_cast<int>(round_whole(numeric_value(r.text(fde::quantity))));
      out.entries.push_back(
          {std::string(r.text(fde::proof)), quantity, r.index(fde::size) + offset});
    });
    if (stopped) return out;
  }

  const RecordFile albums(disc, account_file(block, kAde.stem), kAde.record_length);
  const RecordFile pages(disc, account_file(block, kApr.stem), kApr.record_length);
  for (int a = 1; a <= kAlbumIndexRecords; ++a) {
    if (albums.status(a) != kLive) continue;  // a free album index record is passed over
    const RecordView album(kAde, albums.bytes_of(a));
    const long block_number = round_whole(numeric_value(album.text(ade::album_number)));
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
        out.entries.push_back({std::string(proof), 1, size});
      }
    }
  }
  return out;
}

ProofDirectory::ProofDirectory(Disc& disc, const HandOverBlock& block)
    : file_(disc, account_file(block, kIde.stem), kIde.record_length) {
  records_.reserve(static_cast<std::size_t>(std::min(kProofRecords, file_.record_count())));
  for_each_live(file_, kIde, 1, kProofRecords, [&](const RecordView r) {
    records_.push_back({r.text(ide::description), r.text(ide::roll), r.text(ide::frame),
                        r.text(ide::format), r.text(ide::mask)});
  });
}

const ProofRecord& ProofDirectory::record(long number) const {
  if (number < 1 || number > static_cast<long>(records_.size())) return none_;
  return records_[static_cast<std::size_t>(number - 1)];
}

namespace {

// The number text appended to out, without a temporary: zeros in front of a value of 1 to
// 99 (value: whole_part(stored)) so that it takes three places.
template <class Text>
void append_number_text(Text& out, std::string_view stored, long value) {
  std::string_view zeros;
  if (value >= 1 && value <= 9) zeros = "00";
  if (value >= 10 && value <= 99) zeros = "0";
  out += zeros;
  out += stored.substr(0, 3 - zeros.size());
}

template <class Text>
void append_frame_text(Text& out, std::string_view stored) {
  const long v = whole_part(stored);
  if (v >= 1 && v <= 9) {
    out += '0';
    out += stored.substr(0, 1);
  } else if (v >= 10 && v <= 99) {
    out += stored.substr(0, 2);
  } else {
    out += stored.substr(0, 3);
  }
}

// A key text made in place: every key text is at most 10 characters.
class KeyText {
 public:
  KeyText& operator+=(std::string_view part) {
    const std::size_t n = std::min(part.size(), bytes_.size() - size_);
    std::copy_n(part.begin(), n, bytes_.begin() + static_cast<std::ptrdiff_t>(size_));
    size_ += n;
    return *this;
  }
  KeyText& operator+=(char c) { return *this += std::string_view(&c, 1); }
  std::string text() const { return std::string(bytes_.data(), size_); }

 private:
  std::array<char, 16> bytes_{};
  std::size_t size_ = 0;
};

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

std::string key_text(int screen, const RequirementEntry& entry, const ProofDirectory& directory) {
  const double value = numeric_value(entry.proof);
  const ProofRecord& proof = directory.record(round_whole(value));
  KeyText key;
  if (keyed_by_proof(screen)) {
    key += ' ';
    append_number_text(key, entry.proof, static_cast<long>(std::trunc(value)));  // whole_part
    key += "    ";
  } else {
    append_number_text(key, proof.roll, whole_part(proof.roll));
    key += '-';
    append_frame_text(key, proof.frame);
    key += "  ";
  }
  key += proof.format;
  return key.text();
}

std::vector<SummaryLine> summarize(const std::vector<RequirementEntry>& entries,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& size_words) {
  // The key text and the size name, as size_word gives it, one after the other.
  const auto word = [&](int index) -> std::string_view {
    if (index < 1 || index > static_cast<int>(size_words.size())) return {};
    return size_words[static_cast<std::size_t>(index - 1)];
  };
  SortTexts sort_texts(entries.size(), 24);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    sort_texts.next();
    sort_texts.add(keys[i]);
    sort_texts.add(word(entries[i].size));
  }
  std::vector<SummaryLine> lines;
  lines.reserve(entries.size());
  // A line's proof number is that of its last entry, taken when the line is done.
  const RequirementEntry* last = nullptr;
  const auto finish_line = [&] {
    if (last != nullptr) lines.back().proof_number = whole_part(last->proof);
  };
  for (const int at : report_sort_order_of_views(sort_texts.views())) {
    const auto i = static_cast<std::size_t>(at);
    const RequirementEntry& entry = entries[i];
    if (lines.empty() || lines.back().key != keys[i]) {
      finish_line();
      lines.push_back({keys[i], {}, 0});
      lines.back().details.reserve(3);  // as many as the least heap block holds
    }
    SummaryLine& line = lines.back();
    if (line.details.empty() || line.details.back().size != entry.size) {
      line.details.push_back({entry.size, entry.quantity});
    } else {
      line.details.back().quantity += entry.quantity;
    }
    last = &entry;
  }
  finish_line();
  return lines;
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
  row.reserve(80);  // the whole row in one heap block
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
