/*
 * Moves 80-character texts between FormRecord and the records of a RecordFile. The setters change
 * only the FormRecord in memory; nothing reaches the RecordFile until write_form_record.
 */
#include "common/form_files.h"

#include "common/records.h"
#include "common/text.h"

namespace zembra {

std::string FormRecord::chars(int first, int count) const {
  return text.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count));
}

void FormRecord::set_chars(int first, int count, std::string_view value) {
  // The value is fitted to count first, so the characters after it keep their places.
  text.replace(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(count),
               fit(value, static_cast<std::size_t>(count)));
}

std::string FormRecord::pieces(int first, int count) const {
  // Piece 3 starts at character 5 x 3 - 4 = 11, so pieces(3, 2) is characters 11 to 20.
  return chars(5 * first - 4, 5 * count);
}

void FormRecord::set_pieces(int first, int count, std::string_view value) {
  set_chars(5 * first - 4, 5 * count, value);
}

FormRecord read_form_record(const RecordFile& file, int record) {
  FormRecord form;
  const std::string_view bytes = file.bytes_of(record);
  // No bytes gives status 0 and blank text.
  if (bytes.empty()) return form;
  form.status = static_cast<std::uint8_t>(bytes[0]);
  if (form.status == kLive) {
    // Into the blank text's own block: cut or blank-filled to 80.
    form.text.assign(bytes.substr(1, 80));
    form.text.resize(80, ' ');
  }
  return form;
}

void write_form_record(RecordFile& file, int record, const FormRecord& form) {
  std::string bytes(1, static_cast<char>(kLive));
  bytes += fit(form.text, 80);
  file.write(record, bytes);
}

std::string label_line(const RecordFile& master_file, int record) {
  return read_form_record(master_file, record).chars(1, master::kLabelWidth);
}

void set_label_line(RecordFile& master_file, int record, std::string_view text) {
  // Read first so that characters 51 to 80 survive; a record that was not live starts blank and
  // becomes live.
  FormRecord form = read_form_record(master_file, record);
  form.set_chars(1, master::kLabelWidth, text);
  write_form_record(master_file, record, form);
}

}  // namespace zembra
