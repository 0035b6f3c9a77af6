/*
 * Builds the records and files that the report tests read, and sets the hand-over block to match.
 * The record builders only return values; a test encodes them with list_bytes and puts the result
 * on the machine's disc under the name the program expects. A test calls open_account for the
 * block, header data and size list, then adds its own purchases or proofs. The account number
 * there and the 05 in the file names must agree.
 */
#pragma once
// A small data disc for the photograph requirements report: account 5 on drive B:.

#include <string>
#include <vector>

#include "support/records.h"
#include "support/test_machine.h"

namespace zembra::test {

// A field pairs a text with a number; the half that is not needed is "" or 0.
inline Record size_def(const std::string& name) {
  return record(kFint, {{name, 0}});
}

// The record's field order differs from the parameter order: the description comes first, then
// roll, frame, format and mask.
inline Record proof(const std::string& roll, const std::string& frame, const std::string& format,
                    const std::string& description = "", const std::string& mask = "") {
  return record(kIde, {{description, 0}, {roll, 0}, {frame, 0}, {format, 0}, {mask, 0}});
}

// Six fixed fields come first, with the size as a number in the fifth and the style in the sixth;
// proofs follow from the seventh.
inline Record folio(int size, const std::string& style, const std::vector<std::string>& proofs) {
  std::vector<Field> f = {
      {"", 1}, {"", 1}, {"1", 0}, {"L", 0}, {"", static_cast<std::int16_t>(size)}, {style, 0}};
  for (const auto& p : proofs) f.push_back({p, 0});
  return record(kGde, f);
}

// Only three fields precede the proofs here, so the first proof is field 4.
inline Record page(int size, const std::string& kind, const std::string& style,
                   const std::vector<std::string>& proofs) {
  std::vector<Field> f = {{"", static_cast<std::int16_t>(size)}, {kind, 0}, {style, 0}};
  for (const auto& p : proofs) f.push_back({p, 0});
  return record(kApr, f);
}

inline Record album(const std::string& number) {
  return record(kAde, {{"", 1}, {"8X10", 0}, {number, 0}, {"  1", 0}, {"", 0}});
}

// Album pages in block b (1 to 6): earlier blocks are filled with free records.
inline std::string album_pages(int b, const std::vector<Record>& pages) {
  std::string bytes;
  // Records count from 1, so the filling stops just before the block's first record.
  for (int r = 1; r < album_first_record(b); ++r) {
    bytes += encode(kApr, record(kApr, {}, kEndRecord));
  }
  return bytes + list_bytes(kApr, pages);
}

// Studio identification lines, the date and the customer's fact sheet.
inline void put_header_data(TestMachine& m) {
  // The date takes characters 21 to 30 of record 1. Records 31 and 32 hold two texts each, and
  // padding the first to 40 puts the second in its place.
  m.put_file("B:MASINT.ZEM", form_bytes({{1, blanks(20) + "12/22/2026"},
                                         {31, fit("PHOTO STUDIO", 40) + fit("1 MAIN STREET", 40)},
                                         {32, fit("SPRINGFIELD", 40) + fit("555-0100", 40)},
                                         {33, fit("LINE FIVE", 40)},
                                         {34, fit("STUDIO NAME FOR NEG LABELS", 40)}}));
  m.put_file("B:CUST05.ZEM", form_bytes({{4, fit("A1234", 50) + fit("SMITHSONIAN-JON", 15)}}));
}

// A size's position is its number in purchases: 1 is 3X5 and 4 is 8X10. Reordering the names would
// change the expected output.
inline void put_sizes(TestMachine& m) {
  std::vector<Record> sizes;
  const char* names[] = {"3X5",  "4X5",   "5X7", "8X10", "11X14", "WALLET", "16X20", "20X24",
                         "8X12", "10X13", "4X6", "6X9",  "12X16", "24X30",  "30X40"};
  for (const char* n : names) sizes.push_back(size_def(n));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, sizes));
}

inline void open_account(TestMachine& m, int screen) {
  m.block.account_number = 5;
  m.block.screen_number = static_cast<std::int16_t>(screen);
  put_header_data(m);
  put_sizes(m);
}

}  // namespace zembra::test
