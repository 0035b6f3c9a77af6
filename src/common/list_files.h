#pragma once
// Reading and writing the list files: a list is the run of live records from its first
// record; writing puts the live entries in order, then the end record ("LR"), and leaves
// every record after the end record as it was.

#include <string>
#include <string_view>
#include <vector>

#include "common/handover.h"
#include "common/record_file.h"
#include "common/records.h"

namespace zembra {

// The file name of a layout for the hand-over block (studio or account file).
std::string list_file_name(const HandOverBlock& block, const Layout& layout);

// The run of live records from first_record, at most max_entries, each an owned Record:
// for an editor that changes entries. Every other reader views the list (RecordList).
std::vector<Record> read_list(const RecordFile& file, const Layout& layout, int first_record,
                              int max_entries);
std::vector<Record> read_list(Disc& disc, const std::string& name, const Layout& layout,
                              int first_record, int max_entries);

// A lookup table: field 1 (the name or code) of the live run from record 1.
std::vector<std::string> read_names(Disc& disc, const std::string& name, const Layout& layout,
                                    int max_entries);
// The number of live records from record 1 (the proof count bounds every proof number).
int count_live(Disc& disc, const std::string& name, const Layout& layout, int max_entries);

// The end record of a list: status 255, "LR" in field 1, the rest blank.
std::string end_record(const Layout& layout);

// Write entries (all live; deleted ones already dropped) from first_record, then the end
// record. The caller closes the file.
void write_list(RecordFile& file, const Layout& layout, int first_record,
                const std::vector<Record>& entries);
// The same from entries already in their bytes (each a whole record; written live).
void write_list(RecordFile& file, const Layout& layout, int first_record,
                const std::vector<std::string_view>& entries);
// The purchaser list from record 1, every name in order, then the end record.
void write_names(RecordFile& file, const Layout& layout, const std::vector<std::string>& names);
// Status 255 into the first record of an album's block.
void free_album_block(RecordFile& album_pages, int album);
// Re-read album index entry `entry`, set its page count and print contents, write it back.
void update_album_index_entry(RecordFile& album_index, int entry, const std::string& page_count,
                              const std::string& contents);

}  // namespace zembra
