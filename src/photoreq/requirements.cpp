#include "photoreq/requirements.h"

#include <array>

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
bool ends_proofs(const std::string& proof) {
  return proof < "1";
}

}  // namespace

Gathered gather(Disc& disc, const HandOverBlock& block) {
  Gathered out;
  const bool split = splits_categories(block.screen_number);
  auto full = [&] {
    if (static_cast<int>(out.entries.size()) < kMaxEntries) return false;
    out.incomplete = true;
    return true;
  };

  // Gift folios: at most 75 records of four proofs, so no limit test is needed.
  for (const Record& r :
       read_list(disc, account_file(block, kGde.stem), kGde, 1, kGiftFolioRecords)) {
    if (premade(r.fields[gde::style].text)) continue;
    const int size = r.fields[gde::size].index + (split ? 30 : 0);
    for (int f = gde::proof1; f <= gde::proof4; ++f) {
      const std::string& proof = r.fields[static_cast<std::size_t>(f)].text;
      if (ends_proofs(proof)) break;
      out.entries.push_back({proof, 1, size});
    }
  }

  for (const Record& r :
       read_list(disc, account_file(block, kFde.stem), kFde, 1, kPurchaseRecords)) {
    if (full()) return out;
    const int offset = split ? category_offset(r.fields[fde::kind].text) : 0;
    const auto quantity =
        static_cast<int>(round_whole(numeric_value(r.fields[fde::quantity].text)));
    out.entries.push_back(
        {r.fields[fde::proof].text, quantity, r.fields[fde::size].index + offset});
  }

  const RecordFile albums(disc, account_file(block, kAde.stem), kAde.record_length);
  const RecordFile pages(disc, account_file(block, kApr.stem), kApr.record_length);
  for (int a = 1; a <= kAlbumIndexRecords; ++a) {
    if (albums.status(a) != kLive) continue;  // a free album index record is passed over
    const Record album = decode(kAde, *albums.read(a));
    const long block_number = round_whole(numeric_value(album.fields[ade::album_number].text));
    for (int p = 1; p <= kAlbumPageRecords; ++p) {
      const long number = 100 * (block_number - 1) + p;
      if (number < 1 || pages.status(static_cast<int>(number)) != kLive) break;
      const Record page = decode(kApr, *pages.read(static_cast<int>(number)));
      if (premade(page.fields[apr::style].text)) continue;
      const int size =
          page.fields[apr::size].index + (split ? category_offset(page.fields[apr::kind].text) : 0);
      for (int f = apr::proof1; f <= apr::proof4; ++f) {
        const std::string& proof = page.fields[static_cast<std::size_t>(f)].text;
        if (ends_proofs(proof)) break;
        if (full()) return out;
        out.entries.push_back({proof, 1, size});
      }
    }
  }
  return out;
}

ProofDirectory::ProofDirectory(Disc& disc, const HandOverBlock& block) {
  for (const Record& r : read_list(disc, account_file(block, kIde.stem), kIde, 1, kProofRecords)) {
    records_.push_back({r.fields[ide::description].text, r.fields[ide::roll].text,
                        r.fields[ide::frame].text, r.fields[ide::format].text,
                        r.fields[ide::mask].text});
  }
}

const ProofRecord& ProofDirectory::record(long number) const {
  if (number < 1 || number > static_cast<long>(records_.size())) return none_;
  return records_[static_cast<std::size_t>(number - 1)];
}

namespace {

// Zeros in front of a value of 1 to 99 so that it takes three places.
std::string zero_filled(std::string_view stored) {
  const long v = whole_part(stored);
  if (v >= 1 && v <= 9) return "00" + std::string(stored);
  if (v >= 10 && v <= 99) return "0" + std::string(stored);
  return std::string(stored);
}

}  // namespace

std::string number_text(std::string_view stored) {
  return zero_filled(stored).substr(0, 3);
}

std::string frame_text(std::string_view stored) {
  const long v = whole_part(stored);
  if (v >= 1 && v <= 99) return zero_filled(stored).substr(1, 2);
  return std::string(stored.substr(0, 3));
}

std::string key_text(int screen, const RequirementEntry& entry, const ProofDirectory& directory) {
  const ProofRecord& proof = directory.record(round_whole(numeric_value(entry.proof)));
  if (keyed_by_proof(screen)) return " " + number_text(entry.proof) + "    " + proof.format;
  return number_text(proof.roll) + "-" + frame_text(proof.frame) + "  " + proof.format;
}

std::vector<SummaryLine> summarize(const std::vector<RequirementEntry>& entries,
                                   const std::vector<std::string>& keys,
                                   const std::vector<std::string>& size_words) {
  std::vector<std::string> sort_texts;
  sort_texts.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    sort_texts.push_back(keys[i] + size_word(size_words, entries[i].size));
  }
  std::vector<SummaryLine> lines;
  for (const int at : report_sort_order(sort_texts)) {
    const auto i = static_cast<std::size_t>(at);
    const RequirementEntry& entry = entries[i];
    if (lines.empty() || lines.back().key != keys[i]) lines.push_back({keys[i], {}, 0});
    SummaryLine& line = lines.back();
    if (line.details.empty() || line.details.back().size != entry.size) {
      line.details.push_back({entry.size, entry.quantity});
    } else {
      line.details.back().quantity += entry.quantity;
    }
    line.proof_number = whole_part(entry.proof);
  }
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
  std::string row = line.key;
  place(row, 12, "!!");
  for (int k = 1; k <= kMaxSizes; ++k) {
    std::string cell = ".";
    if (ordered[static_cast<std::size_t>(k)]) {
      const std::string q = decimal_text(quantity[static_cast<std::size_t>(k)]);
      cell += q.size() > 3 ? q.substr(q.size() - 3) : q;
    }
    place(row, 14 + 4 * (k - 1), fit(cell, 4));
  }
  place(row, 75, decimal_text(entry_number));
  return row;
}

std::string empty_summary_row() {
  std::string row = blanks(11) + "!!";
  for (int k = 1; k <= kMaxSizes; ++k) row += ".   ";
  return row + blanks(6);
}

}  // namespace zembra::zemb07
