#pragma once
// A random-access file of fixed-length records, numbered from 1. The file is read at
// open; writes change it in memory and reach the disc together, at close, or not at all.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/disc.h"

namespace zembra {

// Far more records than any list or form holds: a reader takes at most this many, so a
// file grown past its list (gigabytes of it) is neither read whole nor taken for an empty one.
inline constexpr int kMostRecordsRead = 4096;

class RecordFile;
// Writes the changed files in one replace_all; a null entry is a file the caller did not open.
Status close_together(std::initializer_list<RecordFile*> files);

class RecordFile {
 public:
  RecordFile(Disc& disc, std::string name, int record_length);
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  const std::string& name() const { return name_; }
  int record_length() const { return length_; }
  // Whole records in the file (a partial last record does not count).
  int record_count() const { return static_cast<int>(bytes_.size()) / length_; }

  // The bytes of a record, or nothing past the end of the file.
  std::optional<std::string> read(int record) const;
  // The same bytes without a copy; empty past the end of the file. Valid until the next
  // write.
  std::string_view bytes_of(int record) const;
  // Records first to first + count - 1 as one run of bytes (as far as the file goes).
  std::string_view bytes_of(int first, int count) const;
  // The status byte; 0 past the end of the file.
  std::uint8_t status(int record) const;

  // Write a record (padded with NUL or cut to the record length). Records between the
  // old end and this one read as not live.
  void write(int record, std::string_view bytes);

  // Commit the writes. Success when there was nothing to write or the disc took them; on a
  // failure the file keeps its writes in memory so that a later close can try again.
  Status close();
  // Commit several files together (see Disc::replace_all), each keeping its writes on failure.
  friend Status close_together(std::initializer_list<RecordFile*> files);
  bool dirty() const { return dirty_; }

 private:
  Disc& disc_;
  std::string name_;
  int length_;
  std::string bytes_;
  bool dirty_ = false;
  bool close_tried_ = false;
};

}  // namespace zembra
