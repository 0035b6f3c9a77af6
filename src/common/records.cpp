#include "common/records.h"

#include "common/text.h"

namespace zembra {

Record decode(const Layout& layout, std::string_view bytes) {
  Record record;
  std::string padded(bytes.substr(0, layout.record_length));
  padded.resize(layout.record_length, ' ');
  record.status = static_cast<std::uint8_t>(padded[0]);
  std::size_t at = 1;
  for (const FieldSpec& spec : layout.fields) {
    const auto w = static_cast<std::size_t>(spec.width);
    Field field;
    if (spec.kind == FieldKind::Index) {
      field.index = int16_from(std::string_view(padded).substr(at, 2));
    } else {
      field.text = padded.substr(at, w);
    }
    record.fields.push_back(std::move(field));
    at += w;
  }
  return record;
}

std::string encode(const Layout& layout, const Record& record) {
  std::string bytes(1, static_cast<char>(record.status));
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldSpec& spec = layout.fields[i];
    const Field empty;
    const Field& field = i < record.fields.size() ? record.fields[i] : empty;
    bytes += spec.kind == FieldKind::Index ? int16_bytes(field.index)
                                           : fit(field.text, static_cast<std::size_t>(spec.width));
  }
  bytes.resize(layout.record_length, ' ');
  return bytes;
}

}  // namespace zembra
