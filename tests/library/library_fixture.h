#pragma once
// A small library on a temporary folder: discs with labels, price tables, accounts and
// purchasers, written as the programs write them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/test_machine.h"

namespace zembra::library::fixture {

using zembra::test::file_bytes;
using zembra::test::put_bytes;

inline std::string record(char status, const std::string& text, std::size_t length) {
  std::string r(length, ' ');
  r[0] = status;
  r.replace(1, std::min(text.size(), length - 1), text.substr(0, length - 1));
  return r;
}

// A customer directory of these names (record n: account n).
inline std::string directory(const std::vector<std::string>& names) {
  std::string bytes;
  for (const auto& n : names) bytes += record(n.empty() ? '\0' : '\x09', n, 66);
  return bytes;
}

inline std::string purchasers(const std::vector<std::string>& names) {
  std::string bytes;
  for (const auto& n : names) bytes += record('\x09', n, 11);
  return bytes + record('\xff', "", 11);
}

// A master initialization file: record 1 the date, 3 and 4 the label, 7 the rates, 23
// the task names, 31 the studio's identification; every byte of it told apart.
inline std::string master(const std::string& line1, const std::string& line2,
                          const std::string& studio = "SMITH PHOTOGRAPHY") {
  std::string bytes;
  for (int r = 1; r <= 37; ++r) {
    std::string text = "RECORD " + std::to_string(r);
    if (r == 3) text = line1;
    if (r == 4) text = line2;
    if (r == 31) text = studio;
    std::string rec = record('\x09', text, 81);
    rec[80] = static_cast<char>('a' + r % 26);  // beyond the label's 50 characters
    bytes += rec;
  }
  return bytes;
}


}  // namespace zembra::library::fixture
