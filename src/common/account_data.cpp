/*
 * Gathers the lists of one account and the studio into a single AccountData, reading only those
 * the caller's flags ask for. The lookups then turn the indexes stored in records into entries or
 * names. Those indexes count from 1, and one out of range gives an empty result, so damaged data
 * does not stop a report.
 */
#include "common/account_data.h"

#include <algorithm>
#include <cstdint>

namespace zembra {

namespace {

constexpr int kAlbumIndexRecords = 5;
constexpr int kPagesPerAlbum = 96;
constexpr int kPhotoRecords = 250;

RecordList list_of(Disc& disc, const HandOverBlock& block, const Layout& layout, int max_entries) {
  const RecordFile file(disc, list_file_name(block, layout), layout.record_length);
  return RecordList(file, layout, 1, max_entries);
}

// The format letters of the live run of the proof directory, without decoding every
// proof: a report that shows formats looks at this one letter of each.
std::vector<char> proof_formats(Disc& disc, const HandOverBlock& block) {
  const RecordList proofs = list_of(disc, block, kIde, kMaxProofs);
  // The order of the proofs is kept: the letter of proof 1 stands at position 0.
  std::vector<char> letters;
  letters.reserve(proofs.size());
  for (const RecordView proof : proofs) letters.push_back(proof.text(ide::format)[0]);
  return letters;
}

}  // namespace

// A list not asked for stays as AccountData starts it, so a caller must set the flag of every list
// it will look in.
AccountData read_account(Disc& disc, const HandOverBlock& block, const Lists& lists) {
  AccountData data;
  if (lists.sizes) data.sizes = list_of(disc, block, kFint, kMaxSizes);
  if (lists.products) data.products = list_of(disc, block, kPint, kMaxProducts);
  if (lists.folios) data.folios = list_of(disc, block, kGint, kMaxFolios);
  if (lists.purchasers) {
    data.purchasers = read_names(disc, list_file_name(block, kNde), kNde, kMaxPurchasers);
  }
  if (lists.proofs) data.proofs = list_of(disc, block, kIde, kMaxProofs);
  if (lists.proof_formats) data.proof_formats = proof_formats(disc, block);
  if (lists.photos) data.photos = list_of(disc, block, kFde, kPhotoRecords);
  if (lists.folio_purchases) data.folio_purchases = list_of(disc, block, kGde, kMaxFolioPurchases);
  if (lists.product_purchases)
    data.product_purchases = list_of(disc, block, kPde, kMaxPackagePurchases);
  if (lists.payments) data.payments = list_of(disc, block, kMde, kMaxPayments);
  // Leaving here keeps the two album files unopened when no albums are wanted.
  if (!lists.albums) return data;

  const RecordFile index(disc, list_file_name(block, kAde), kAde.record_length);
  const RecordFile pages(disc, list_file_name(block, kApr), kApr.record_length);
  // An album index record not in use is passed over; the next one is still read.
  for (int r = 1; r <= kAlbumIndexRecords; ++r) {
    const auto bytes = index.read(r);
    if (!bytes || index.status(r) != kLive) continue;
    const Record entry = decode(kAde, *bytes);
    Album album;
    album.purchaser = entry.fields[ade::purchaser].index;
    album.page_size = trim_right(entry.fields[ade::album_size].text);
    album.block = static_cast<int>(stored_number(entry.fields[ade::album_number].text));
    // The number decides where the album's pages start, so it is checked before album_first_record
    // uses it. An entry with 0 or 7 is dropped whole, and the loop goes on to the next.
    if (album.block < 1 || album.block > 6) continue;
    // All albums share one page file; each takes up to 96 records from the start of its own block.
    album.pages = RecordList(pages, kApr, album_first_record(album.block), kPagesPerAlbum);
    data.albums.push_back(std::move(album));
  }
  return data;
}

// With fifteen entries, index 15 gives table[14], while 0 and 16 give nothing. The lower test must
// come before the cast, which would turn -1 into a huge position.
std::optional<RecordView> entry_at(const RecordList& table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<std::size_t>(index - 1)];
}

// An index out of range gives the same empty string as a blank name, so the caller cannot tell the
// two apart.
std::string name_at(const std::vector<std::string>& names, int index) {
  if (index < 1 || index > static_cast<int>(names.size())) return {};
  return trim_right(names[static_cast<std::size_t>(index - 1)]);
}

// Also empty when the sizes were not asked for in read_account, as every index is then out of
// range.
std::string size_name(const AccountData& data, int index) {
  const std::optional<RecordView> size = entry_at(data.sizes, index);
  return size ? trim_right(size->text(fint::size_name)) : std::string();
}

// The result is whole but not limited to any range; a caller that uses it as a position must check
// it, as read_account does with 1 to 6.
long stored_number(std::string_view text) {
  return round_whole(numeric_value(text));
}

}  // namespace zembra
