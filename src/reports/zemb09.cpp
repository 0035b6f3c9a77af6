// ZEMB09: what the studio orders to mount and deliver the prints: album page inserts
// (screen 30), gift folios (31) and paper folders for the separate photographs (32).

#include <cctype>
#include <initializer_list>
#include <map>
#include <utility>

#include "common/pricing.h"
#include "common/sort.h"
#include "reports/account_data.h"
#include "reports/report_frame.h"
#include "reports/report_lines.h"
#include "reports/reports.h"

namespace zembra::zemb09 {

namespace {

using reports::Cell;
using reports::CellText;
using reports::line_of;
using reports::Section;

constexpr std::string_view kEmptySide = "EMPTY";

// Requirement lines counted by their cells: equal cells make one line with a quantity.
class Tally {
 public:
  // The cells' texts are copied only for a line not counted before.
  void add(std::initializer_list<CellText> cells, long quantity) {
    std::string key;
    key.reserve(64);
    for (const auto& [field, text] : cells) {
      key += text;
      key += '\x01';
    }
    auto entry = counts_.find(key);
    if (entry == counts_.end()) {
      std::vector<Cell> copied;
      copied.reserve(cells.size() + 1);
      for (const auto& [field, text] : cells) copied.emplace_back(field, std::string(text));
      entry = counts_.emplace(std::move(key), Entry{std::move(copied), 0}).first;
    }
    entry->second.quantity += quantity;
  }
  // Sorted by the cells in column order; the quantity goes into field qty_field.
  std::vector<Section> sections(const reports::Mask& mask, int qty_field, int qty_width) const {
    std::vector<std::string_view> texts;
    std::vector<const Entry*> entries;
    for (const auto& [key, entry] : counts_) {
      texts.push_back(key);
      entries.push_back(&entry);
    }
    Section section;
    for (int position : report_sort_order_of_views(texts)) {
      const Entry& entry = *entries[static_cast<std::size_t>(position)];
      std::vector<Cell> cells = entry.cells;
      cells.emplace_back(qty_field, reports::number_in_mask(entry.quantity, qty_width));
      section.lines.push_back(line_of(mask, cells));
    }
    if (section.lines.empty()) return {};
    return reports::one_section(std::move(section));
  }

 private:
  struct Entry {
    std::vector<Cell> cells;
    long quantity;
  };
  std::map<std::string, Entry> counts_;
};

// What one side holds: the number of prints, their size and the shape letter ("2-5X7 O"),
// or "EMPTY" for a side without prints.
std::string side_contents(const AccountData& data, RecordView r, int size_field, int style_field,
                          int first_proof) {
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    if (reports::proof_given(r.text(first_proof + i))) ++count;
  }
  if (count == 0) return std::string(kEmptySide);
  // The count (1 to 4), "-", the first word of the size name, and the shape letter.
  std::string text(1, static_cast<char>('0' + count));
  text += '-';
  const std::optional<RecordView> size = entry_at(data.sizes, r.index(size_field));
  const std::string_view name = size ? size->text(fint::size_name) : std::string_view();
  text += name.substr(0, name.find(' '));
  const std::string_view style = r.text(style_field);
  if (!style.empty() && style[0] != ' ') {
    text += ' ';
    text += static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
  }
  return text;
}

int prints_on(RecordView r, int first_proof) {
  int count = 0;
  for (int i = 0; i < 4; ++i) {
    if (reports::proof_given(r.text(first_proof + i))) ++count;
  }
  return count;
}

// Facing pages make one insert: pages 1 and 2 its front and back, 3 and 4 the next one.
// Its type is the number of prints it holds, front and back together.
std::vector<Section> album_inserts(const AccountData& data, const reports::Mask& mask) {
  Tally tally;
  for (const Album& album : data.albums) {
    for (std::size_t p = 0; p < album.pages.size(); p += 2) {
      RecordView front = album.pages[p];
      const std::optional<RecordView> back =
          p + 1 < album.pages.size() ? std::optional<RecordView>(album.pages[p + 1]) : std::nullopt;
      const int prints = prints_on(front, apr::proof1) + (back ? prints_on(*back, apr::proof1) : 0);
      tally.add({{0, reports::number_in_mask(prints, 2)},
                 {1, album.page_size},
                 {2, side_contents(data, front, apr::size, apr::style, apr::proof1)},
                 {3, !back ? std::string(kEmptySide)
                           : side_contents(data, *back, apr::size, apr::style, apr::proof1)}},
                1);
    }
  }
  return tally.sections(mask, 4, 2);
}

// One folio per purchaser, folio type and ID number, by type, size and what each side
// holds; a side the folio was not given stays blank.
std::vector<Section> gift_folios(const AccountData& data, const reports::Mask& mask) {
  Tally tally;
  // Each side's folio ID number as the folios are told apart by it, found once.
  std::vector<std::string> ids;
  ids.reserve(data.folio_purchases.size());
  for (RecordView r : data.folio_purchases) ids.push_back(folio_id(r));
  for (const Folio& folio : folios_of(data)) {
    std::array<std::string, 3> sides;  // left, centre, right
    for (std::size_t k = 0; k < data.folio_purchases.size(); ++k) {
      RecordView r = data.folio_purchases[k];
      if (!folio.is(r.index(gde::purchaser), r.index(gde::folio), ids[k])) continue;
      const std::string_view letter = r.text(gde::side);
      const char side =
          letter.empty() ? ' '
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
      const std::size_t at = side == 'L' ? 0 : side == 'C' ? 1 : side == 'R' ? 2 : 3;
      if (at < 3 && sides[at].empty()) {
        sides[at] = side_contents(data, r, gde::size, gde::style, gde::proof1);
      }
    }
    const std::optional<RecordView> def = entry_at(data.folios, folio.type);
    tally.add({{0, reports::number_in_mask(folio.type, 2)},
               {1, def ? def->text(gint::folio_size) : std::string_view()},
               {2, sides[0]},
               {3, sides[1]},
               {4, sides[2]}},
              1);
  }
  return tally.sections(mask, 5, 2);
}

// Every separate photograph goes out in a paper folder of its size and format.
std::vector<Section> paper_folders(const AccountData& data, const reports::Mask& mask) {
  Tally tally;
  for (RecordView photo : data.photos) {
    const long quantity = stored_number(photo.text(fde::quantity));
    if (quantity <= 0) continue;
    const int size = photo.index(fde::size);
    const std::optional<char> format = reports::proof_format(data, photo.text(fde::proof));
    std::string kind = "UDF";
    if (format == 'H') kind = "HORIZ";
    if (format == 'V') kind = "VERT";
    if (format == 'S') kind = "SQUARE";
    tally.add({{0, reports::number_in_mask(size, 2)}, {1, size_name(data, size)}, {2, kind}},
              quantity);
  }
  return tally.sections(mask, 3, 2);
}

std::vector<Section> build(const HandOverBlock& block, Disc& disc, const RecordFile&) {
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  switch (block.screen_number) {
    case 30:
      return album_inserts(read_account(disc, block, {.sizes = true, .albums = true}), mask);
    case 31:
      return gift_folios(
          read_account(disc, block, {.sizes = true, .folios = true, .folio_purchases = true}),
          mask);
    default:
      return paper_folders(
          read_account(disc, block, {.sizes = true, .proof_formats = true, .photos = true}), mask);
  }
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  return reports::run_report(block, machine, {30, 31, 32}, build);
}

}  // namespace zembra::zemb09
