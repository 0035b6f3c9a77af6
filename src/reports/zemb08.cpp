// ZEMB08: the print format analyses of the album pages (screen 28) and the gift folio
// sides (screen 29), and the roll/frame duplicate search of the proof directory (33).
// A page or side whose prints share one format shows it; prints of more than one format
// show "MIXED"; a proof the directory does not hold (or holds without a format) "UDF".

#include <array>
#include <map>
#include <memory>
#include <utility>

#include "reports/account_data.h"
#include "reports/report_frame.h"
#include "reports/report_lines.h"
#include "reports/reports.h"

namespace zembra::zemb08 {

namespace {

using reports::line_of;
using reports::Section;

// Counted from 1, like the start of a mask column, since both are handed to place. The album pages
// take their status column from mask field 10 instead.
constexpr int kFolioStatusColumn = 74;

std::string without_end_blanks(std::string line) {
  // A line of nothing but blanks gives npos, which is turned into position 0, so the result is an
  // empty line.
  const std::size_t end = line.find_last_not_of(' ');
  line.erase(end == std::string::npos ? 0 : end + 1);
  return line;
}

struct Proofs {
  std::array<std::string, 4> cells;  // proof text and format letter, or blank
  int count = 0;
  std::string status;
};

// Reads four fields in a row from first_field, so the same code serves an album page and a folio
// side. Fields without a proof are skipped: their cell stays an empty string and they do not
// count. With no proof at all the status is empty too.
Proofs analyse(const AccountData& data, RecordView r, int first_field) {
  Proofs proofs;
  bool undefined = false;
  std::string letters;
  for (int i = 0; i < 4; ++i) {
    const std::string_view stored = r.text(first_field + i);
    if (!reports::proof_given(stored)) continue;
    ++proofs.count;
    const std::optional<char> format = reports::proof_format(data, stored);
    std::string& cell = proofs.cells[static_cast<std::size_t>(i)];
    cell = fit(reports::proof_text(stored), 3);
    cell += format ? *format : ' ';
    if (!format) {
      // Each format letter is kept once, so the length of letters is the number of different
      // formats: A, A, B gives "AB" and so MIXED, while A, A gives "A", which is itself the
      // status.
      undefined = true;
    } else if (letters.find(*format) == std::string::npos) {
      letters += *format;
    }
  }
  // Tested first, so one proof without a format outranks a mixture: A, B and an unknown one show
  // UDF, not MIXED.
  if (undefined) {
    proofs.status = "UDF";
  } else if (letters.size() > 1) {
    proofs.status = "MIXED";
  } else {
    proofs.status = letters;
  }
  return proofs;
}

// The mask must have all four fields from first_cell on. A field it lacks reports start 1, which
// would put the cell over the beginning of the line.
void place_proofs(std::string& line, const reports::Mask& mask, int first_cell,
                  const Proofs& proofs) {
  for (int i = 0; i < 4; ++i) {
    place(line, mask.column(first_cell + i).start, proofs.cells[static_cast<std::size_t>(i)]);
  }
}

std::string album_page_line(const AccountData& data, const reports::Mask& mask,
                            const Album& album, std::size_t page_index) {
  RecordView page = album.pages[page_index];
  const Proofs proofs = analyse(data, page, apr::proof1);
  // The cells only view their texts, some of them temporaries that last until this statement ends.
  // line_of has built its own string by then; a cell list kept in a variable would be left
  // pointing at freed text.
  std::string line =
      line_of(mask, {{0, name_at(data.purchasers, album.purchaser)},
                     {1, album.page_size},
                     {2, reports::number_in_mask(static_cast<long>(page_index) + 1, 2)},
                     {3, reports::number_in_mask(proofs.count, 1)},
                     {4, size_name(data, page.index(apr::size))},
                     {5, page.text(apr::style)}});
  place_proofs(line, mask, 6, proofs);
  place(line, mask.column(10).start, proofs.status);
  return without_end_blanks(std::move(line));
}

// A line per album page, album after album.
reports::Report album_pages(AccountData account, const reports::Mask& mask) {
  // The account is moved to its final place before any pointer into it is taken. The line maker
  // holds a share of it, so it lives as long as lines can still be asked for.
  const auto data = std::make_shared<const AccountData>(std::move(account));
  std::vector<std::pair<const Album*, std::size_t>> pages;
  for (const Album& album : data->albums) {
    for (std::size_t p = 0; p < album.pages.size(); ++p) pages.emplace_back(&album, p);
  }
  // Taken before the call below, because the order in which arguments are evaluated is not fixed
  // and pages is moved away in one of them.
  const std::size_t count = pages.size();
  // The mask is captured by value: the caller's is a local that is gone when later pages are made.
  return reports::one_line_at_a_time(count, [data, mask, pages = std::move(pages)](std::size_t i) {
    return album_page_line(*data, mask, *pages[i].first, pages[i].second);
  });
}

std::string folio_side_line(const AccountData& data, const reports::Mask& mask, std::size_t index) {
  RecordView side = data.folio_purchases[index];
  // A side whose folio is not found still gets its line, with the folio name left blank.
  const std::optional<RecordView> folio = entry_at(data.folios, side.index(gde::folio));
  const Proofs proofs = analyse(data, side, gde::proof1);
  std::string line =
      line_of(mask, {{0, reports::number_in_mask(static_cast<long>(index) + 1, 2)},
                     {1, name_at(data.purchasers, side.index(gde::purchaser))},
                     {2, folio ? folio->text(gint::folio_name) : std::string_view()},
                     {3, side.text(gde::folio_id)},
                     {4, side.text(gde::side)},
                     {5, reports::number_in_mask(proofs.count, 1)},
                     {6, size_name(data, side.index(gde::size))},
                     {7, side.text(gde::style)}});
  place_proofs(line, mask, 8, proofs);
  place(line, kFolioStatusColumn, proofs.status);
  return without_end_blanks(std::move(line));
}

// A line per gift folio side, in list order.
reports::Report folio_sides(AccountData account, const reports::Mask& mask) {
  const auto data = std::make_shared<const AccountData>(std::move(account));
  const std::size_t count = data->folio_purchases.size();
  return reports::one_line_at_a_time(
      count, [data, mask](std::size_t i) { return folio_side_line(*data, mask, i); });
}

// Made at once, not line by line: a proof is known to be a duplicate only after all keys have been
// counted.
std::vector<Section> duplicates(const AccountData& data, const reports::Mask& mask) {
  if (data.proofs.empty()) return {};
  std::vector<std::string> keys;
  std::map<std::string, int> uses;
  for (RecordView proof : data.proofs) {
    const std::string_view roll = proof.text(ide::roll);
    const std::string_view frame = proof.text(ide::frame);
    // A proof kept without roll and frame (a generic set) has nothing to compare.
    std::string key;
    if (!all_blank(roll) || !all_blank(frame)) {
      key = reports::number_key(roll, 3) + "-" + reports::number_key(frame, 2);
      ++uses[key];
    }
    // Empty keys are stored too, so that keys[i] stays the key of proof i.
    keys.push_back(key);
  }
  std::vector<std::string> sort_texts;
  std::vector<int> entries;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i].empty() || uses[keys[i]] < 2) continue;
    entries.push_back(static_cast<int>(i) + 1);
    // The entry number makes proofs with the same key differ in their sort text.
    sort_texts.push_back(keys[i] + reports::number_in_mask(static_cast<long>(i) + 1, 3));
  }
  Section section;
  // A position counts from 0 in sort_texts and entries alike, as both are filled together. If
  // proofs 2 and 5 share a key, entries is {2, 5}; position 1 gives entry 5, read from
  // data.proofs[4].
  for (int position : report_sort_order(sort_texts)) {
    const int entry = entries[static_cast<std::size_t>(position)];
    RecordView proof = data.proofs[static_cast<std::size_t>(entry - 1)];
    section.lines.push_back(line_of(mask, {{0, proof.text(ide::roll)},
                                           {1, proof.text(ide::frame)},
                                           {2, proof.text(ide::description)},
                                           {3, reports::number_in_mask(entry, 3)},
                                           {4, proof.text(ide::format)},
                                           {5, proof.text(ide::mask)},
                                           {6, "DUPL"}}));
  }
  // A directory without duplicates still returns a section, since returning none means there is no
  // data.
  if (section.lines.empty()) section.lines.push_back("NO DUPLICATE ROLL/FRAME NUMBERS FOUND");
  return reports::one_section(std::move(section));
}

reports::Report build(const HandOverBlock& block, Disc& disc, const RecordFile&) {
  // report_screen gives nullptr for an unknown number, so this relies on run_report passing on
  // only the screens listed in run, all of which have a heading.
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  switch (block.screen_number) {
    case 28:
      return album_pages(
          read_account(
              disc, block,
              {.sizes = true, .purchasers = true, .proof_formats = true, .albums = true}),
          mask);
    case 29:
      return folio_sides(read_account(disc, block,
                                               {.sizes = true,
                                                .folios = true,
                                                .purchasers = true,
                                                .proof_formats = true,
                                                .folio_purchases = true}),
                         mask);
    default:
      return duplicates(read_account(disc, block, {.proofs = true}), mask);
  }
}

}  // namespace

// A screen added here needs its own case in build, or it falls to the default and shows the
// duplicate search.
ProgramName run(HandOverBlock& block, Machine& machine) {
  return reports::run_report(block, machine, {28, 29, 33}, build);
}

}  // namespace zembra::zemb08
