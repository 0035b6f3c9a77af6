#pragma once
// The screen header file "HEAD.ZEM": 81-byte records, byte 1 not significant. A list or
// summary screen writes its eight header lines (bytes 2 to 81); a form screen writes its
// label records (row, field, width as 2-byte little-endian integers, then 74 characters).

#include <array>
#include <string>
#include <vector>

#include "common/record_file.h"

namespace zembra {

inline constexpr int kHeaderRecordLength = 81;

struct LabelRecord {
  int row = 0;
  int field = 0;
  int width = 0;
  std::string text;
};

void write_header_lines(RecordFile& file, const std::array<std::string, 8>& lines);
// Records 1 to 8, each the 80 characters of bytes 2 to 81 (blank past the end).
std::array<std::string, 8> read_header_lines(const RecordFile& file);

void write_label_records(RecordFile& file, const std::vector<LabelRecord>& labels);
std::vector<LabelRecord> read_label_records(const RecordFile& file, int count);

}  // namespace zembra
