#include "common/records.h"

#include "common/text.h"

namespace zembra {

Record decode(const Layout& layout, std::string_view bytes) {
  Record record;
  const auto length = static_cast<std::size_t>(layout.record_length);
  std::string padded;
  if (bytes.size() < length) {
    padded = fit(bytes, length);
    bytes = padded;
  }
  record.status = static_cast<std::uint8_t>(bytes[0]);
  record.fields.resize(layout.fields.size());
  std::size_t at = 1;
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const auto w = static_cast<std::size_t>(layout.fields[i].width);
    if (layout.fields[i].kind == FieldKind::Index) {
      record.fields[i].index = int16_from(bytes.substr(at, 2));
    } else {
      record.fields[i].text.assign(bytes.substr(at, w));
    }
    at += w;
  }
  return record;
}

std::string encode(const Layout& layout, const Record& record) {
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(layout.record_length));
  bytes += static_cast<char>(record.status);
  for (std::size_t i = 0; i < layout.fields.size(); ++i) {
    const FieldSpec& field_spec = layout.fields[i];
    const Field empty;
    const Field& field = i < record.fields.size() ? record.fields[i] : empty;
    if (field_spec.kind == FieldKind::Index) {
      bytes += int16_bytes(field.index);
    } else {
      // The text cut or blank-filled to the width, without a temporary.
      const auto width = static_cast<std::size_t>(field_spec.width);
      const std::string_view text = std::string_view(field.text).substr(0, width);
      bytes += text;
      bytes.append(width - text.size(), ' ');
    }
  }
  bytes.resize(static_cast<std::size_t>(layout.record_length), ' ');
  return bytes;
}

}  // namespace zembra
