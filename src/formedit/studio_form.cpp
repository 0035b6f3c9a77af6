/*
 * Lays the typed studio values into fixed 40-character places of four records; a position past the
 * end of the list counts as an empty text.
 */
#include "formedit/studio_form.h"

namespace zembra::zemb04 {

std::array<FormRecord, 4> identification_records(const std::vector<std::string>& values) {
  auto value = [&](std::size_t i) { return i < values.size() ? values[i] : std::string(); };
  std::array<FormRecord, 4> records;
  records[0].set_chars(1, 40, value(0));
  records[0].set_chars(41, 40, value(1));
  records[1].set_chars(1, 40, value(2));
  records[1].set_chars(41, 40, value(3));
  records[3].set_chars(1, 40, value(6));
  return records;
}

}  // namespace zembra::zemb04
