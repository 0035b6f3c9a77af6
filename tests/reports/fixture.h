/*
 * Builds the disc contents and the expected text rows for report tests. studio sets the account
 * and screen, then writes the lists, the master form and the customer form under names taken from
 * the machine's block. A test may call put_list afterwards to replace a list, as the folio tests
 * do, and then run a report. The amounts are tied to figures worked out by hand in the tests, so
 * changing a price or quantity here changes the invoice totals expected there.
 */
#pragma once
// A small studio for the report tests: a price table, two purchasers and a modest order.

#include <map>
#include <string>
#include <vector>

#include "reports/reports.h"
#include "support/records.h"
#include "support/test_machine.h"

namespace zembra::test {

inline Field T(std::string text) {
  return Field{std::move(text), 0};
}
// A one-based reference to a record in another list, such as X(2) for JONES in a purchaser column;
// the text stays empty.
inline Field X(std::int16_t index) {
  return Field{{}, index};
}

// The file name is derived from the block, so the account number must be set before this call.
inline void put_list(TestMachine& m, const Layout& layout, const std::vector<Record>& records) {
  m.put_file(list_file_name(m.block, layout), list_bytes(layout, records));
}

// 6- or 9-byte records of the work file: each count two bytes, low first, then a blank.
inline std::string count_bytes(const std::vector<std::vector<int>>& records) {
  std::string out;
  // Three bytes a count, with nothing between records: {1, 2} gives 01 00 20 02 00 20 in
  // hexadecimal, and three counts give nine bytes.
  for (const auto& r : records) {
    for (int n : r) out += int16_bytes(static_cast<std::int16_t>(n)) + " ";
  }
  return out;
}

// A row of screens 39 to 42: quantity, description, unit and total in their columns.
inline std::string money_row(const std::string& qty, const std::string& text,
                             const std::string& unit, const std::string& total) {
  std::string line;
  place(line, 4, qty);
  place(line, 12, text);
  place(line, 59, unit);
  place(line, 72, total);
  // Tests look for the row directly followed by a line end, so trailing blanks must go.
  return trim_right(line);
}

// A row of screens 37 and 38: quantity, description, cost unit and total, retail unit and
// total in their columns.
inline std::string profit_row(const std::string& qty, const std::string& text,
                              const std::string& cost_unit, const std::string& cost_total,
                              const std::string& retail_unit, const std::string& retail_total) {
  std::string line;
  place(line, 1, qty);
  place(line, 7, text);
  place(line, 45, cost_unit);
  place(line, 54, cost_total);
  place(line, 63, retail_unit);
  place(line, 72, retail_total);
  return trim_right(line);
}

// Purchaser 1 SMITH, 2 JONES; sizes 8X10, 5X7, WALLET; rates 6.25% tax, 10% discount.
inline void studio(TestMachine& m, int screen) {
  m.block.account_number = 5;
  m.block.screen_number = static_cast<std::int16_t>(screen);
  put_list(
      m, kFint,
      {record(kFint,
              {T("8X10"), T("25.00"), T("4.00"), T("4.50"), T("18.00"), T("3.00"), T("3.25")}),
       record(kFint,
              {T("5X7"), T("15.00"), T("2.00"), T("2.20"), T("10.00"), T("1.50"), T("1.60")}),
       record(kFint, {T("WALLET"), T("3.00"), T(".50"), T(".55"), T("2.00"), T(".40"), T(".45")})});
  put_list(m, kPint,
           {record(kPint, {T("PKG-A"), T("350.00"), T("300.00"), T("120.00"), T("100.00"),
                           T("WEDDING PACKAGE A")}),
            record(kPint,
                   {T("FRAME"), T("45.00"), T("40.00"), T("20.00"), T("18.00"), T("WALNUT FRAME")}),
            record(kPint, {T("RETOUCH"), T(""), T(""), T("15.00"), T("15.00"), T("RETOUCHING")})});
  put_list(m, kGint,
           {record(kGint, {T("TRIPLE"), T("60.00"), T("22.00"), T("3"), T("5X7 TRI"),
                           T("THREE SIDED FOLIO")}),
            record(kGint, {T("DOUBLE"), T("40.00"), T("15.00"), T("2"), T("5X7 DBL"),
                           T("TWO SIDED FOLIO")})});
  put_list(m, kNde, {record(kNde, {T("SMITH")}), record(kNde, {T("JONES")})});
  // Proofs 1 to 4: H, V, H, S; proofs 2 and 4 share roll 12 frame 5.
  put_list(m, kIde,
           {record(kIde, {T("BRIDE"), T("11"), T("1"), T("H"), T("")}),
            record(kIde, {T("GROOM"), T("12"), T("5"), T("v"), T("M1")}),
            record(kIde, {T("CAKE"), T("11"), T("2"), T("H"), T("")}),
            record(kIde, {T("RINGS"), T("012"), T("05"), T("S"), T("")})});
  // SMITH's three 8X10 cost 25.00 for the first and 18.00 for each further one, 61.00 together;
  // two 5X7 marked D cost 20.00. JONES pays 25.00 for one 8X10, and the eight WALLET marked P add
  // nothing.
  put_list(m, kFde,
           {record(kFde, {X(1), X(1), T("F"), T("3"), T("1")}),
            record(kFde, {X(1), X(2), T("D"), T("2"), T("2")}),
            record(kFde, {X(2), X(1), T("F"), T("1"), T("3")}),
            record(kFde, {X(2), X(3), T("P"), T("8"), T("1")})});
  // Sides that share purchaser, type and ID form one folio: three records make SMITH's TRIPLE,
  // charged 60.00 once, and two make JONES's DOUBLE at 40.00.
  put_list(
      m, kGde,
      {record(kGde, {X(1), X(1), T("1"), T("L"), X(2), T(""), T("1"), T(""), T(""), T("")}),
       record(kGde, {X(1), X(1), T("1"), T("C"), X(2), T(""), T("2"), T(""), T(""), T("")}),
       record(kGde, {X(1), X(1), T("1"), T("R"), X(2), T(""), T("3"), T(""), T(""), T("")}),
       record(kGde, {X(2), X(2), T("2"), T("L"), X(3), T("O"), T("1"), T("3"), T(""), T("")}),
       record(kGde, {X(2), X(2), T("2"), T("R"), X(3), T("O"), T("2"), T("9"), T(""), T("")})});
  // PKG-A adds 350.00 to SMITH's invoice and two FRAME add 80.00 to JONES's; SMITH's FRAME and
  // RETOUCH add nothing, which gives subtotals of 491.00 and 145.00.
  put_list(m, kPde,
           {record(kPde, {X(1), X(1), T("F"), T("1"), T("Y"), T("N"), T("N")}),
            record(kPde, {X(2), X(2), T("D"), T("2"), T("Y"), T("N"), T("Y")}),
            record(kPde, {X(1), X(2), T("F"), T("1"), T("Y"), T("Y"), T("Y")}),
            record(kPde, {X(1), X(3), T("F"), T("1"), T("N"), T("N"), T("N")})});
  put_list(m, kMde,
           {record(kMde, {X(1), T("11/02/26"), T("CHECK"), T("P"), T("100.00"), T("DEPOSIT")}),
            record(kMde, {X(2), T("11/20/26"), T("CASH"), T("C"), T("10.00"), T("REPRINT")})});
  std::map<int, std::string> master;
  master[1] = std::string(20, ' ') + "12/22/2026";
  master[7] = "  6.25    10.00";
  master[8] = "THANK YOU FOR YOUR ORDER";
  master[11] = "TOTAL ACCOUNT INVOICE";
  master[14] = "PLEASE RUSH";
  // fit pads the first text to 40 characters so that the second starts at column 41.
  master[17] = fit("PRO COLOR LAB", 40) + "12 MAIN ST";
  master[18] = fit("SPRINGFIELD", 40) + "555-0100";
  master[19] = fit("ANN", 40) + "77123";
  master[20] = "SECOND LAB";
  master[31] = fit("THE STUDIO", 40) + "1 ELM ST";
  m.put_file(master_file(m.block), form_bytes(master));
  // 5 + 45 characters put the name at column 51.
  m.put_file(customer_file(m.block), form_bytes({{4, "00005" + std::string(45, ' ') + "SMITH"}}));
}

}  // namespace zembra::test
