#pragma once
// A small data disc for the separate photograph order summary: account 5 on drive B:.

#include <string>
#include <vector>

#include "support/test_machine.h"

namespace zembra::test {

inline Record purchase(int purchaser, int size, const std::string& kind,
                       const std::string& quantity, const std::string& proof_number) {
  return record(kFde, {{"", static_cast<std::int16_t>(purchaser)},
                       {"", static_cast<std::int16_t>(size)},
                       {kind, 0},
                       {quantity, 0},
                       {proof_number, 0}});
}

inline std::string form_record(const std::string& text) {
  return std::string(1, '\x09') + fit(text, 80);
}

inline void open_account(TestMachine& m) {
  m.block.account_number = 5;
  m.block.screen_number = 36;
  std::string master(30 * 81, '\0');
  master.replace(0, 81, form_record(blanks(20) + "12/22/2026"));
  master += form_record(fit("PHOTO STUDIO", 40) + fit("1 MAIN STREET", 40));
  master += form_record(fit("SPRINGFIELD", 40) + fit("555-0100", 40));
  master += form_record(fit("LINE FIVE", 40));
  m.put_file("B:MASINT.ZEM", master);
  m.put_file("B:CUST05.ZEM", std::string(3 * 81, '\0') +
                                 form_record(fit("A1234", 50) + fit("SMITHSONIAN-JON", 15)));
  std::vector<Record> sizes;
  for (const char* n : {"3X5", "5X7 GLOSS", "8X10"}) sizes.push_back(record(kFint, {{n, 0}}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, sizes));
  // Purchaser names 1 to 22; 21 and 22 lie past the first twenty.
  std::vector<Record> names;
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
  const char* formats = "HVS HVSHVSHVS";
  for (int i = 0; i < 13; ++i) {
    proofs.push_back(record(
        kIde,
        {{"", 0}, {"1", 0}, {std::to_string(i + 1), 0}, {std::string(1, formats[i]), 0}, {"", 0}}));
  }
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs));
}

}  // namespace zembra::test
