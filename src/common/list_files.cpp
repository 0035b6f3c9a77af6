/*
 * Reads and writes lists kept as runs of fixed-length records. No length is stored: a reader
 * counts forward until a record is not live, and a writer closes the list with an end record,
 * which hides older records left behind it. read_list decodes whole records, read_names takes one
 * field and count_live only looks at the statuses. Both write_list overloads work on a file the
 * caller has opened.
 */
#include "common/list_files.h"

#include <algorithm>
#include <utility>

#include "common/file_names.h"
#include "common/record_view.h"

namespace zembra {

std::string list_file_name(const HandOverBlock& block, const Layout& layout) {
  return layout.per_account ? account_file(block, layout.stem) : studio_file(block, layout.stem);
}

namespace {

// The number of live records from first_record, at most max_entries.
int live_run(const RecordFile& file, int first_record, int max_entries) {
  // Statuses live, live, end, live give 2: the record after the gap is not counted. The limit is
  // tested first, so no record beyond it is looked at.
  int count = 0;
  while (count < max_entries && file.status(first_record + count) == kLive) ++count;
  return count;
}

}  // namespace

std::vector<Record> read_list(const RecordFile& file, const Layout& layout, int first_record,
                              int max_entries) {
  const RecordList list(file, layout, first_record, max_entries);
  std::vector<Record> entries;
  entries.reserve(list.size());
  // Decoding gives each entry its own Record, which the overload below relies on, since its file
  // is gone when it returns.
  for (const RecordView record : list) entries.push_back(decode(layout, record.bytes()));
  return entries;
}

RecordList::RecordList(const RecordFile& file, const Layout& layout, int first_record,
                       int max_entries)
    : layout_(&layout) {
  // The live run lies in the file as one run of whole records.
  const int count = live_run(file, first_record, max_entries);
  bytes_ = file.bytes_of(first_record, count);
  count_ = static_cast<std::size_t>(count);
}

std::vector<Record> read_list(Disc& disc, const std::string& name, const Layout& layout,
                              int first_record, int max_entries) {
  const RecordFile file(disc, name, layout.record_length);
  return read_list(file, layout, first_record, max_entries);
}

std::vector<std::string> read_names(Disc& disc, const std::string& name, const Layout& layout,
                                    int max_entries) {
  const RecordFile file(disc, name, layout.record_length);
  std::vector<std::string> names;
  const RecordList list(file, layout, 1, max_entries);
  names.reserve(list.size());
  // The layout must have at least one field.
  const auto width = static_cast<std::size_t>(layout.fields[0].width);
  for (const RecordView record : list) {
    // Only field 1 is decoded, blank-filled to its width as decode fills it.
    std::string& text = names.emplace_back(record.text(0));
    text.resize(width, ' ');
  }
  return names;
}

int count_live(Disc& disc, const std::string& name, const Layout& layout, int max_entries) {
  const RecordFile file(disc, name, layout.record_length);
  return live_run(file, 1, max_entries);
}

std::string end_record(const Layout& layout) {
  Record end;
  end.status = kEndRecord;
  // The end record gets as many fields as the layout before it is encoded, all of them empty.
  end.fields.resize(layout.fields.size());
  std::string bytes = encode(layout, end);
  // Field 1 holds "LR" whether it is a text or a reference.
  bytes.replace(1, 2, "LR");
  return bytes;
}

namespace {

void write_end_record(RecordFile& file, const Layout& layout, int record) {
  file.write(record, end_record(layout));
}

}  // namespace

void write_list(RecordFile& file, const Layout& layout, int first_record,
                const std::vector<Record>& entries) {
  int record = first_record;
  for (const Record& entry : entries) {
    std::string bytes = encode(layout, entry);
    // Overrides whatever status the entry had, so a deleted entry passed in by mistake would come
    // back as live.
    bytes[0] = static_cast<char>(kLive);  // the status byte
    file.write(record++, bytes);
  }
  write_end_record(file, layout, record);
}

void write_list(RecordFile& file, const Layout& layout, int first_record,
                const std::vector<std::string_view>& entries) {
  int record = first_record;
  std::string bytes;
  for (const std::string_view entry : entries) {
    bytes.assign(entry);
    // An empty entry has no status byte to set, and indexing it would be out of range.
    if (!bytes.empty()) bytes[0] = static_cast<char>(kLive);  // the status byte
    file.write(record++, bytes);
  }
  // record now stands one past the last entry; with no entries the end record goes to first_record
  // itself, which makes the list empty.
  write_end_record(file, layout, record);
}

void write_names(RecordFile& file, const Layout& layout, const std::vector<std::string>& names) {
  std::vector<Record> entries;
  for (const std::string& name : names) {
    Record r;
    // The status is left alone here because write_list sets it.
    r.fields.push_back(Field{name, 0});
    entries.push_back(std::move(r));
  }
  write_list(file, layout, 1, entries);
}

// Only the block's first record is overwritten. That is enough for a list read from there to be
// empty, while the later records keep their bytes.
void free_album_block(RecordFile& album_pages, int album) {
  std::string bytes(static_cast<std::size_t>(album_pages.record_length()), ' ');
  bytes[0] = static_cast<char>(kEndRecord);
  album_pages.write(album_first_record(album), bytes);
}

void update_album_index_entry(RecordFile& album_index, int entry, const std::string& page_count,
                              const std::string& contents) {
  const auto bytes = album_index.read(entry);
  // The whole entry is decoded and encoded again so that its other fields survive. An absent entry
  // starts from an empty string and is made live; an existing one keeps its status.
  Record record = decode(kAde, bytes ? *bytes : std::string());
  if (!bytes) record.status = kLive;
  record.fields[ade::page_count].text = page_count;
  record.fields[ade::contents].text = contents;
  album_index.write(entry, encode(kAde, record));
}

}  // namespace zembra
