#include "reports/account_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace zembra::reports {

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
  const RecordFile file(disc, list_file_name(block, kIde), kIde.record_length);
  const std::size_t at = kIde.offsets[ide::format];
  std::vector<char> letters;
  letters.reserve(static_cast<std::size_t>(std::min(kMaxProofs, file.record_count())));
  for (int r = 1; r <= kMaxProofs; ++r) {
    const std::string_view bytes = file.bytes_of(r);
    if (bytes.empty() || static_cast<std::uint8_t>(bytes[0]) != kLive) break;
    // A short record reads as if filled with blanks.
    letters.push_back(at < bytes.size() ? bytes[at] : ' ');
  }
  return letters;
}

}  // namespace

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
  if (lists.folio_purchases) data.folio_purchases = list_of(disc, block, kGde, 75);
  if (lists.product_purchases) data.product_purchases = list_of(disc, block, kPde, 80);
  if (lists.payments) data.payments = list_of(disc, block, kMde, 50);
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
    if (album.block < 1 || album.block > 6) continue;
    album.pages = RecordList(pages, kApr, album_first_record(album.block), kPagesPerAlbum);
    data.albums.push_back(std::move(album));
  }
  return data;
}

std::optional<RecordView> entry_at(const RecordList& table, int index) {
  if (index < 1 || index > static_cast<int>(table.size())) return std::nullopt;
  return table[static_cast<std::size_t>(index - 1)];
}

std::string name_at(const std::vector<std::string>& names, int index) {
  if (index < 1 || index > static_cast<int>(names.size())) return {};
  return trim_right(names[static_cast<std::size_t>(index - 1)]);
}

std::string size_name(const AccountData& data, int index) {
  const std::optional<RecordView> size = entry_at(data.sizes, index);
  return size ? trim_right(size->text(fint::size_name)) : std::string();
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
  const int n = static_cast<int>(stored_number(stored));
  if (n < 1 || n > static_cast<int>(data.proof_formats.size())) return std::nullopt;
  const char letter = data.proof_formats[static_cast<std::size_t>(n - 1)];
  if (letter == ' ') return std::nullopt;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

std::string number_in_mask(long value, int width) {
  std::array<char, 24> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto n = static_cast<std::size_t>(end - digits.data());
  const auto w = static_cast<std::size_t>(width);
  if (n > w) return repeat('*', w);
  std::string text(w, ' ');
  std::copy(static_cast<const char*>(digits.data()), end,
            text.begin() + static_cast<std::ptrdiff_t>(w - n));
  return text;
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
