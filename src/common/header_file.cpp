/*
 * Converts screen headings to and from fixed 81-byte records, whose first byte is written as a
 * blank and skipped on reading. Header lines and label records both start at record 1, so one
 * replaces the other, and the reader has to know which kind was written and, for labels, how many.
 */
#include "common/header_file.h"

#include "common/text.h"

namespace zembra {

void write_header_lines(RecordFile& file, const std::array<std::string, 8>& lines) {
  for (std::size_t r = 0; r < lines.size(); ++r) {
    std::string bytes(1, ' ');
    bytes += fit(lines[r], 80);
    file.write(static_cast<int>(r) + 1, bytes);
  }
}

std::array<std::string, 8> read_header_lines(const RecordFile& file) {
  std::array<std::string, 8> lines;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    const auto bytes = file.read(static_cast<int>(r) + 1);
    lines[r] = fit(bytes ? std::string_view(*bytes).substr(1) : std::string_view(), 80);
  }
  return lines;
}

void write_label_records(RecordFile& file, const std::vector<LabelRecord>& labels) {
  int record = 1;
  for (const LabelRecord& label : labels) {
    std::string bytes(1, ' ');
    // The parts add up to the record length: 1 + 3 * 2 + 74 = 81.
    bytes += int16_bytes(static_cast<std::int16_t>(label.row));
    bytes += int16_bytes(static_cast<std::int16_t>(label.field));
    bytes += int16_bytes(static_cast<std::int16_t>(label.width));
    bytes += fit(label.text, 74);
    file.write(record++, bytes);
  }
}

std::vector<LabelRecord> read_label_records(const RecordFile& file, int count) {
  std::vector<LabelRecord> labels;
  for (int r = 1; r <= count; ++r) {
    // Filling to 81 bytes first keeps each substr below in range, even for a missing record.
    const std::string bytes = fit(file.read(r).value_or(std::string()), kHeaderRecordLength);
    const std::string_view b(bytes);
    labels.push_back(LabelRecord{int16_from(b.substr(1, 2)), int16_from(b.substr(3, 2)),
                                 int16_from(b.substr(5, 2)), std::string(b.substr(7, 74))});
  }
  return labels;
}

}  // namespace zembra
