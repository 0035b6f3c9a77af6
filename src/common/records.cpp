/*
 * Turns a record's bytes into fields and back, both ways led by the same Layout, so the widths and
 * kinds in the layout alone decide where each value stands. decode walks the bytes with one
 * pointer and encode appends in the same order. A compile-time check on the layouts keeps that
 * walk inside the record.
 */
#include "common/records.h"

#include "common/text.h"

namespace zembra {

namespace {

// The fields of every layout fill its record exactly, so decode reads within the record.
constexpr bool fields_fill_record(const Layout& layout) {
  int end = 1;  // after the status byte
  for (const FieldLayout& field_layout : layout.fields) end += field_layout.width;
  return end == layout.record_length;
}
// A new layout must be added to this list by hand. For kNde the sum is 1 + 10 = 11, its
// record_length.
static_assert(fields_fill_record(kFint) && fields_fill_record(kPint) && fields_fill_record(kGint) &&
              fields_fill_record(kNde) && fields_fill_record(kIde) && fields_fill_record(kFde) &&
              fields_fill_record(kApr) && fields_fill_record(kAde) && fields_fill_record(kPde) &&
              fields_fill_record(kGde) && fields_fill_record(kMde) && fields_fill_record(kCusdir));

}  // namespace

Record decode(const Layout& layout, std::string_view bytes) {
  Record record;
  const auto length = static_cast<std::size_t>(layout.record_length);
  // Declared outside the if because bytes may become a view of it and is read until the end.
  std::string padded;
  if (bytes.size() < length) {
    padded = fit(bytes, length);
    bytes = padded;
  }
  record.status = static_cast<std::uint8_t>(bytes[0]);
  record.fields.reserve(layout.fields.size());
  const char* at = bytes.data() + 1;
  for (const FieldLayout& field_layout : layout.fields) {
    const auto w = static_cast<std::size_t>(field_layout.width);
    Field& field = record.fields.emplace_back();
    if (field_layout.kind == FieldKind::Index) {
      // The casts to unsigned char stop a byte of 128 or more from being sign-extended into the
      // other half: 0x2C 0x01 gives 44 + 256 = 300, and 0xFE 0xFF gives -2.
      field.index = static_cast<std::int16_t>(static_cast<std::uint16_t>(
          static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8)));
    } else {
      field.text.assign(at, w);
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
    const FieldLayout& field_layout = layout.fields[i];
    const Field empty;
    // A record with fewer fields than the layout is written with blanks or a zero index for the
    // rest; surplus fields are left out.
    const Field& field = i < record.fields.size() ? record.fields[i] : empty;
    if (field_layout.kind == FieldKind::Index) {
      bytes += int16_bytes(field.index);
    } else {
      // The text cut or blank-filled to the width, without a temporary.
      const auto width = static_cast<std::size_t>(field_layout.width);
      const std::string_view text = std::string_view(field.text).substr(0, width);
      bytes += text;
      // text is already cut to width, so the subtraction cannot wrap below zero.
      bytes.append(width - text.size(), ' ');
    }
  }
  bytes.resize(static_cast<std::size_t>(layout.record_length), ' ');
  return bytes;
}

}  // namespace zembra
