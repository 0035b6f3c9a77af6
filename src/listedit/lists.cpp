// The list in memory and its files: lookups, loading, ditto priming and saving.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "common/record_view.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

// Indexes count from 1, so index 1 reads names[0]. Zero, a negative index or one past the end
// gives ten blanks instead of a name.
std::string name_at(const std::vector<std::string>& names, int index) {
  if (index < 1 || index > static_cast<int>(names.size())) return blanks(10);
  return fit(names[static_cast<std::size_t>(index - 1)], 10);
}

// The pages of the albums share one file, each album from its own first record. load_list and save
// both ask here, so a list goes back where it was read.
int first_record(const Editor& ed) {
  return ed.kind.kind == ListName::AlbumPages ? album_first_record(ed.block.album_number) : 1;
}

// The number of proof columns holding a value, counted from the first one.
int prints_of(const Editor& ed, const Entry& e) {
  // The test compares text, not numbers: empty or blank text sorts below "1" and ends the count.
  // Proof columns 12, 7, blank, 3 give 2, because nothing after the first gap is looked at.
  int n = 0;
  while (n < 4 &&
         e.cols[static_cast<std::size_t>(ed.kind.first_proof_column - 1 + n)].compare("1") >= 0) {
    ++n;
  }
  return n;
}

// A purchaser index shows the name among the names loaded; names typed since come after.
std::string purchaser_name(const Editor& ed, std::size_t loaded, int index) {
  return index <= static_cast<int>(loaded) ? name_at(ed.purchasers, index) : blanks(10);
}

// Fills an entry from its record. Names are looked up among the first `purchasers` names:
// the purchaser list as it was loaded (typing only adds names after those).
void fill_entry(const Editor& ed, const RecordView& r, std::size_t purchasers, Entry& e) {
  // e.record is not reset here; EntryTable::slot sets it once the fill is done.
  for (auto& col : e.cols) col.clear();
  e.purchaser = e.size = e.folio = 0;
  e.deleted = false;
  const int fields = static_cast<int>(ed.kind.layout->fields.size());
  for (int f = 0; f < fields; ++f) {
    const FieldSource& src = ed.kind.fields[static_cast<std::size_t>(f)];
    auto& col = e.cols[static_cast<std::size_t>(src.column - 1)];
    switch (src.source) {
      case Source::Text:
        col = r.text(f);
        break;
      case Source::Purchaser:
        // Both index and name are kept: to_record writes the index back, the column is for
        // showing. An index without a name shows blanks yet is saved unchanged.
        e.purchaser = r.index(f);
        col = purchaser_name(ed, purchasers, e.purchaser);
        break;
      case Source::Size:
        e.size = r.index(f);
        col = name_at(ed.sizes, e.size);
        break;
      case Source::Folio:
        e.folio = r.index(f);
        col = name_at(ed.folios, e.folio);
        break;
    }
  }
  // This has to follow the loop, since prints_of reads the proof columns filled there. The column
  // number counts from 1, and 0 means the kind has none: with p = 3 the count goes to cols[2], and
  // without prints cols[3] is blanked while e.size keeps its index.
  if (const int p = ed.kind.prints_column; p != 0) {
    const int n = prints_of(ed, e);
    e.cols[static_cast<std::size_t>(p - 1)] = std::to_string(n);
    if (n == 0) e.cols[static_cast<std::size_t>(p)] = " ";  // the print size column
  }
}

Record to_record(const Editor& ed, const Entry& e) {
  Record r;
  r.status = kLive;
  r.fields.resize(ed.kind.layout->fields.size());
  for (std::size_t f = 0; f < r.fields.size(); ++f) {
    const FieldSource& src = ed.kind.fields[f];
    switch (src.source) {
      case Source::Text:
        r.fields[f].text = e.cols[static_cast<std::size_t>(src.column - 1)];
        break;
      case Source::Purchaser:
        r.fields[f].index = e.purchaser;
        break;
      case Source::Size:
        r.fields[f].index = e.size;
        break;
      case Source::Folio:
        r.fields[f].index = e.folio;
        break;
    }
  }
  return r;
}

// "4-5X7,2-8X10," : per print size the prints of the album, cut to 45 characters.
std::string print_contents(const std::array<int, 16>& totals,
                           const std::vector<std::string>& sizes) {
  // Sizes come in table order, without those whose total is zero. Slot 0 of totals stays unused,
  // and kMaxSizes may not exceed 15. The cut can fall inside an item.
  std::string contents;
  for (int s = 1; s <= kMaxSizes; ++s) {
    const int total = totals[static_cast<std::size_t>(s)];
    if (total == 0) continue;
    contents += decimal_text(total) + "-" + first_word(name_at(sizes, s)) + ",";
  }
  return contents.substr(0, 45);
}

}  // namespace

// True when the text is exactly what the entry's index would display, padding included. A
// purchaser index beyond the loaded names matches only ten blanks, as in fill_entry.
bool shows_its_index(const Editor& ed, const Entry& e, Check check, const std::string& text) {
  switch (check) {
    case Check::Purchaser:
      return text == purchaser_name(ed, ed.loaded_purchasers, e.purchaser);
    case Check::Size:
      return text == name_at(ed.sizes, e.size);
    case Check::Folio:
      return text == name_at(ed.folios, e.folio);
    default:
      return false;
  }
}

// Both size tables land in ed.sizes, so a kind uses one or the other. This must run before
// load_list, which takes the number of purchasers from here.
void load_lookups(Editor& ed) {
  const HandOverBlock& b = ed.block;
  Disc& disc = ed.machine.disc;
  if (ed.kind.purchasers) {
    ed.purchasers = read_names(disc, list_file_name(b, kNde), kNde, kMaxPurchasers);
  }
  if (ed.kind.sizes == SizeTable::Photo) {
    ed.sizes = read_names(disc, list_file_name(b, kFint), kFint, kMaxSizes);
  }
  if (ed.kind.folios) ed.folios = read_names(disc, list_file_name(b, kGint), kGint, kMaxFolios);
  if (ed.kind.sizes == SizeTable::Package) {
    ed.sizes = read_names(disc, list_file_name(b, kPint), kPint, kMaxProducts);
  }
  if (ed.kind.proofs) ed.proof_count = count_live(disc, list_file_name(b, kIde), kIde, kMaxProofs);
}

void load_list(Editor& ed) {
  const Layout& layout = *ed.kind.layout;
  const RecordFile file(ed.machine.disc, list_file_name(ed.block, layout), layout.record_length);
  // The live run in one block; each entry is made from its record when first asked for.
  RecordList records(file, layout, first_record(ed), ed.max_entries);
  ed.count = static_cast<int>(records.size());
  ed.loaded_purchasers = ed.purchasers.size();
  // The fill runs later, when an entry is first asked for, so ed must stay alive and in place. The
  // purchaser count is held by value, so names added meanwhile do not shift the bound.
  ed.entries.load(std::move(records),
                  [&ed, purchasers = ed.purchasers.size()](const RecordView& record, Entry& e) {
                    fill_entry(ed, record, purchasers, e);
                  });
}

void EntryTable::load(RecordList records, Fill fill) {
  records_ = std::move(records);
  fill_ = std::move(fill);
  // Slot 0 is never pending because entries count from 1: three records mark slots 1 to 3 and
  // clear the rest.
  for (std::size_t n = 0; n < kSlots; ++n) pending_[n] = n >= 1 && n <= records_.size();
}

// Fills an entry once, on first use. A number without a record gives a default entry, and at()
// throws on one outside the table.
Entry& EntryTable::slot(std::size_t number) const {
  std::unique_ptr<Entry>& entry = slots_.at(number);
  if (!entry) entry = std::make_unique<Entry>();
  if (pending_[number]) {
    pending_[number] = false;
    fill_(records_[number - 1], *entry);
    entry->record = static_cast<int>(number);
  }
  return *entry;
}

// Gives the stored bytes while slot has not made the entry. Once made, even just to be shown, it
// counts as touched, and unchanged has to encode and compare it.
std::optional<std::string_view> EntryTable::untouched(std::size_t number) const {
  if (!pending_.at(number)) return std::nullopt;
  return records_[number - 1].bytes();
}

// Takes the ditto values from the given entry; entry 0, which run passes for an empty list, clears
// them.
void prime_ditto(Editor& ed, int entry) {
  for (int c = 0; c < ed.kind.shown; ++c) {
    const int slot = split_code(ed.kind.columns[static_cast<std::size_t>(c)].code).slot;
    if (slot == 0) continue;
    ed.ditto[static_cast<std::size_t>(slot)] =
        entry >= 1 ? ed.entries[static_cast<std::size_t>(entry)].cols[static_cast<std::size_t>(c)]
                   : std::string();
  }
}

int first_free_album(Editor& ed) {
  const RecordFile pages(ed.machine.disc, list_file_name(ed.block, kApr), kApr.record_length);
  for (int a = 1; a <= 6; ++a) {
    if (pages.status(album_first_record(a)) != kLive) return a;
  }
  return 0;
}

// Compares content instead of keeping a changed flag, so a value typed over and then restored
// counts as unchanged. The cheap comparisons of the two counts come first.
bool unchanged(const Editor& ed) {
  if (ed.purchasers.size() != ed.loaded_purchasers) return false;
  if (static_cast<std::size_t>(ed.count) != ed.entries.loaded()) return false;
  for (int i = 1; i <= ed.count; ++i) {
    const auto n = static_cast<std::size_t>(i);
    if (ed.entries.untouched(n)) continue;
    const Entry& e = ed.entries[n];
    if (e.deleted || encode(*ed.kind.layout, to_record(ed, e)) != ed.entries.stored(n)) {
      return false;
    }
  }
  return true;
}

Status save(Editor& ed) {
  const HandOverBlock& b = ed.block;
  Disc& disc = ed.machine.disc;
  const ListName kind = ed.kind.kind;
  // Only the files this list writes: the purchasers, the album pages (their own list, or
  // the blocks of deleted albums), the album index (its own list, or the entry of the pages).
  std::optional<RecordFile> names;
  std::optional<RecordFile> pages;
  std::optional<RecordFile> index;
  std::optional<RecordFile> other;
  if (ed.kind.purchasers) names.emplace(disc, list_file_name(b, kNde), kNde.record_length);
  if (kind == ListName::AlbumPages || kind == ListName::Albums)
    pages.emplace(disc, list_file_name(b, kApr), kApr.record_length);
  // The pages update an index entry only when album_entry names one; the same test guards *index
  // further down.
  if (kind == ListName::Albums || (kind == ListName::AlbumPages && b.album_entry >= 1)) {
    index.emplace(disc, list_file_name(b, kAde), kAde.record_length);
  }
  RecordFile* list = kind == ListName::AlbumPages ? &*pages
                     : kind == ListName::Albums   ? &*index
                                                  : nullptr;
  if (list == nullptr) {
    other.emplace(disc, list_file_name(b, *ed.kind.layout), ed.kind.layout->record_length);
    list = &*other;
  }
  if (names) write_names(*names, kNde, ed.purchasers);

  // An entry never asked for goes back as it was stored (making it and encoding it again
  // gives the same bytes); the album pages make every entry for their print totals.
  std::vector<std::string> encoded;
  // Growing the vector would move the strings and leave the views in records dangling. At most one
  // string is added per entry, so a capacity of ed.count is enough.
  encoded.reserve(static_cast<std::size_t>(ed.count));  // the views below stay put
  std::vector<std::string_view> records;
  records.reserve(static_cast<std::size_t>(ed.count));
  std::array<int, 16> totals{};
  for (int i = 1; i <= ed.count; ++i) {
    if (kind != ListName::AlbumPages) {
      if (const auto stored = ed.entries.untouched(static_cast<std::size_t>(i))) {
        records.push_back(*stored);
        continue;
      }
    }
    const Entry& e = ed.entries[static_cast<std::size_t>(i)];
    if (e.deleted) {
      if (kind == ListName::Albums) {
        // Deleting an album also frees its block of pages; a number outside 1 to 6 is passed over.
        const long album = whole_part(e.cols[4]);
        if (album >= 1 && album <= 6) free_album_block(*pages, static_cast<int>(album));
      }
      continue;
    }
    records.push_back(encoded.emplace_back(encode(*ed.kind.layout, to_record(ed, e))));
    // Two pages of size 1 with 3 and 1 in the first column bring totals[1] to 4.
    if (kind == ListName::AlbumPages && e.size >= 1 && e.size <= kMaxSizes) {
      totals[static_cast<std::size_t>(e.size)] += static_cast<int>(whole_part(e.cols[0]));
    }
  }
  write_list(*list, *ed.kind.layout, first_record(ed), records);
  if (kind == ListName::AlbumPages && b.album_entry >= 1) {
    update_album_index_entry(*index, b.album_entry, decimal_text(static_cast<long>(records.size())),
                             print_contents(totals, ed.sizes));
  }
  const auto opened = [](std::optional<RecordFile>& f) { return f ? &*f : nullptr; };
  return close_together({opened(names), opened(pages), opened(index), opened(other)});
}

// Marks the number as used: a live record without field values replaces whatever stood there.
Status take_account(Editor& ed, int account) {
  RecordFile directory(ed.machine.disc, directory_file(ed.block), kCusdir.record_length);
  Record entry;
  entry.status = kLive;
  entry.fields.resize(kCusdir.fields.size());
  directory.write(account, encode(kCusdir, entry));
  return close_together({&directory});
}

}  // namespace zembra::zemb03
