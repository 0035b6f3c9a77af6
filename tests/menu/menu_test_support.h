#pragma once
// What the menu program's tests share: a labelled data disc and the selector's place.

#include <string>

#include "menu/menu.h"
#include "support/records.h"
#include "support/test_machine.h"

namespace zembra::test {

// The master initialization file with a label in records 3 and 4.
inline std::string labelled_master(const std::string& line1, const std::string& line2) {
  return form_bytes({{3, line1}, {4, line2}});
}

inline void put_label(TestMachine& m, const std::string& line1 = "SMITH STUDIO DISC 1",
                      const std::string& line2 = "WEDDINGS") {
  m.put_file("B:MASINT.ZEM", labelled_master(line1, line2));
}

// Rows holding the selector "X" in column 26.
inline std::vector<int> selector_rows(const TestMachine& m) {
  std::vector<int> rows;
  for (int r = 1; r <= Screen::kRows; ++r) {
    if (m.screen.at(r, 26).ch == 'X') rows.push_back(r);
  }
  return rows;
}

// The selector stands on row alone and the cursor rests on it.
inline ::testing::AssertionResult selector_on(const TestMachine& m, int row) {
  const auto rows = selector_rows(m);
  if (rows != std::vector<int>{row}) {
    std::string got;
    for (int r : rows) got += " " + std::to_string(r);
    return ::testing::AssertionFailure() << "selector rows:" << got << ", wanted " << row;
  }
  if (m.screen.cursor_row != row || m.screen.cursor_column != 26) {
    return ::testing::AssertionFailure()
           << "cursor at " << m.screen.cursor_row << "," << m.screen.cursor_column;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zembra::test

namespace zembra::test {
inline std::string machine_name(const ::testing::TestParamInfo<int>& p) {
  return "type" + std::to_string(p.param);
}
}  // namespace zembra::test
