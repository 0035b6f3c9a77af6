#pragma once
// Records the program tests build their data discs from: form records (81 bytes, the live
// status then 80 characters), form files of them, and a purchase of individual photographs.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "support/test_machine.h"

namespace zembra::test {

// A live 81-byte form record of this text.
inline std::string form_bytes(std::string_view text) {
  return std::string(1, '\x09') + fit(text, 80);
}

// Form records of an 81-byte form file: record number to its 80-character text; the records
// between are free (all zero).
inline std::string form_bytes(const std::map<int, std::string>& records) {
  const int last = records.empty() ? 0 : records.rbegin()->first;
  std::string out;
  for (int r = 1; r <= last; ++r) {
    const auto it = records.find(r);
    out += it == records.end() ? std::string(static_cast<std::size_t>(kFormRecordLength), '\0')
                               : form_bytes(it->second);
  }
  return out;
}

// A purchase of individual photographs: purchaser and print size by number.
inline Record purchase(int purchaser, int size, const std::string& kind,
                       const std::string& quantity, const std::string& proof_number) {
  return record(kFde, {{"", static_cast<std::int16_t>(purchaser)},
                       {"", static_cast<std::int16_t>(size)},
                       {kind, 0},
                       {quantity, 0},
                       {proof_number, 0}});
}

}  // namespace zembra::test
