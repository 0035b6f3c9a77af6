#include "reports/account_data.h"

#include <cctype>

namespace zembra::reports {

namespace {

constexpr int kAlbumIndexRecords = 5;
constexpr int kPagesPerAlbum = 96;
constexpr int kPhotoRecords = 250;

std::vector<Record> list_of(Disc& disc, const HandOverBlock& block, const Layout& layout,
                            int max_entries) {
  return read_list(disc, list_file_name(block, layout), layout, 1, max_entries);
}

}  // namespace

AccountData read_account(Disc& disc, const HandOverBlock& block) {
  AccountData data;
  data.sizes = list_of(disc, block, kFint, kMaxSizes);
  data.products = list_of(disc, block, kPint, kMaxProducts);
  data.folios = list_of(disc, block, kGint, kMaxFolios);
  data.purchasers = read_names(disc, list_file_name(block, kNde), kNde, kMaxPurchasers);
  data.proofs = list_of(disc, block, kIde, kMaxProofs);
  data.photos = list_of(disc, block, kFde, kPhotoRecords);
  data.folio_purchases = list_of(disc, block, kGde, 75);
  data.product_purchases = list_of(disc, block, kPde, 80);
  data.payments = list_of(disc, block, kMde, 50);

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
    if (album.block < 1 || album.block > 6) continue;
    album.pages = read_list(pages, kApr, album_first_record(album.block), kPagesPerAlbum);
    data.albums.push_back(std::move(album));
  }
  return data;
}

const Record* entry_at(const std::vector<Record>& table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) return nullptr;
  return &table[static_cast<std::size_t>(index - 1)];
}

std::string name_at(const std::vector<std::string>& names, int index) {
  if (index < 1 || index > static_cast<int>(names.size())) return {};
  return trim_right(names[static_cast<std::size_t>(index - 1)]);
}

std::string size_name(const AccountData& data, int index) {
  const Record* size = entry_at(data.sizes, index);
  return size == nullptr ? std::string() : trim_right(size->fields[fint::size_name].text);
}

long stored_number(std::string_view text) {
  return round_whole(numeric_value(text));
}

bool proof_given(std::string_view stored) {
  return !all_blank(stored);
}

std::string proof_text(std::string_view stored) {
  std::size_t start = stored.find_first_not_of(' ');
  const std::string word =
      start == std::string_view::npos ? std::string() : first_word(stored.substr(start));
  const long v = whole_part(word);
  if (v >= 1 && v <= 9) return "00" + word;
  if (v >= 10 && v <= 99) return "0" + word;
  return word;
}

std::optional<char> proof_format(const AccountData& data, std::string_view stored) {
  const Record* proof = entry_at(data.proofs, static_cast<int>(stored_number(stored)));
  if (proof == nullptr) return std::nullopt;
  const std::string& letter = proof->fields[ide::format].text;
  if (letter.empty() || letter[0] == ' ') return std::nullopt;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
}

std::string number_in_mask(long value, int width) {
  const std::string digits = std::to_string(value);
  const auto w = static_cast<std::size_t>(width);
  if (digits.size() > w) return repeat('*', w);
  return blanks(w - digits.size()) + digits;
}

}  // namespace zembra::reports

namespace zembra::reports {

std::string number_key(std::string_view stored, std::size_t width) {
  const std::size_t start = stored.find_first_not_of(' ');
  const std::string digits =
      start == std::string_view::npos ? std::string() : trim_right(stored.substr(start));
  const bool number =
      !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!number) return fit(stored, width);
  const std::string value = std::to_string(std::stoll(digits.substr(0, 15)));
  return value.size() >= width ? value : std::string(width - value.size(), '0') + value;
}

}  // namespace zembra::reports
