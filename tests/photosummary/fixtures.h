/*
 * Gives a test machine the studio, customer, size, purchaser and proof files that surround the
 * purchases; those are left out, so a test adds them as B:FDE05.ZEM after this call or runs
 * without any.
 */
#pragma once
// A small data disc for the separate photograph order summary: account 5 on drive B:.

#include <string>
#include <vector>

#include "support/records.h"
#include "support/test_machine.h"

namespace zembra::test {

inline void open_account(TestMachine& m) {
  m.block.account_number = 5;
  m.block.screen_number = 36;
  m.put_file("B:MASINT.ZEM", form_bytes({{1, blanks(20) + "12/22/2026"},
                                         {31, fit("PHOTO STUDIO", 40) + fit("1 MAIN STREET", 40)},
                                         {32, fit("SPRINGFIELD", 40) + fit("555-0100", 40)},
                                         {33, fit("LINE FIVE", 40)}}));
  m.put_file("B:CUST05.ZEM", form_bytes({{4, fit("A1234", 50) + fit("SMITHSONIAN-JON", 15)}}));
  std::vector<Record> sizes;
  for (const char* n : {"3X5", "5X7 GLOSS", "8X10"}) sizes.push_back(record(kFint, {{n, 0}}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, sizes));
  // Purchaser names 1 to 22; 21 and 22 lie past the first twenty.
  std::vector<Record> names;
  // Names 2 and 3 share their first word, so both appear as ADAMS in the summary and sort
  // together; 22 comes last as ZED.
  for (int i = 1; i <= 22; ++i) {
    const std::string name = i == 1    ? "JONES"
                             : i == 2  ? "ADAMS FAMILY"
                             : i == 3  ? "ADAMS JR"
                             : i == 22 ? "ZED"
                                       : "P" + std::to_string(i);
    names.push_back(record(kNde, {{name, 0}}));
  }
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, names));
  std::vector<Record> proofs;
  // The letter at position i belongs to proof i + 1: proof 4 has a blank format and shows as a
  // bare 004, and proof 14 has no record.
  const char* formats = "HVS HVSHVSHVS";
  for (int i = 0; i < 13; ++i) {
    proofs.push_back(record(
        kIde,
        {{"", 0}, {"1", 0}, {std::to_string(i + 1), 0}, {std::string(1, formats[i]), 0}, {"", 0}}));
  }
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs));
}

}  // namespace zembra::test
