#pragma once
// Fixtures for the column editor: a header file as ZEMB01 leaves it, list files, and
// the hand-over block of one account.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "common/key_legend.h"
#include "common/report_screen.h"
#include "listedit/listedit.h"
#include "support/test_machine.h"

namespace zembra::test {

// Header lines 3 to 8 of the fixtures.
inline constexpr std::array<const char*, 6> kHeadings = {
    "HEADING ONE", "HEADING TWO", "HEADING THREE", "HEADING FOUR", "HEADING FIVE", "HEADING SIX"};

// HEAD.ZEM with a title and heading lines.
inline void put_header(TestMachine& m, const std::string& title = "TEST LIST") {
  RecordFile head(m.disc, header_file(m.block), kHeaderRecordLength);
  write_header_lines(head, {title, " ", kHeadings[0], kHeadings[1], kHeadings[2], kHeadings[3],
                            kHeadings[4], kHeadings[5]});
  ASSERT_TRUE(head.close());
}

// An editor machine on screen `screen`, account 5.
inline void open_screen(TestMachine& m, int screen, int account = 5) {
  m.block.screen_number = static_cast<std::int16_t>(screen);
  m.block.account_number = static_cast<std::int16_t>(account);
  put_header(m);
}

// The picture the set-up leaves for the editor: title, an empty row, the heading lines of
// put_header, eleven empty rows, the dashed line and the key legend. Machine type 2 draws
// it one row lower: its clear screen ends with a line end.
inline void draw_list_picture(TestMachine& m) {
  Console& c = m.console;
  c.set_machine_type(m.block.machine_type);
  c.clear_screen();
  c.write_line("TEST LIST");
  c.line_end();
  for (const char* h : kHeadings) c.write_line(h);
  for (int k = 0; k < 11; ++k) c.line_end();
  c.write_line(std::string(79, '-'));
  const auto legend = key_legend(LegendKind::List, m.block.screen_number);
  for (std::size_t i = 0; i < legend.size(); ++i) {
    c.write(trim_right(legend[i]).substr(0, 79));
    if (i + 1 < legend.size()) c.line_end();
  }
}

inline Record ide(int k) {
  return record(kIde, {{"PROOF " + std::to_string(k)}, {std::to_string(k)}, {" 1"}, {"H"}, {"  "}});
}
inline std::vector<Record> proofs(int n) {
  std::vector<Record> r;
  for (int k = 1; k <= n; ++k) r.push_back(ide(k));
  return r;
}
inline Record fint(const std::string& name) {
  return record(kFint, {{name}, {"1.00"}, {".50"}, {".60"}, {".80"}, {".40"}, {".45"}});
}
inline Record nde(const std::string& name) {
  return record(kNde, {{name}});
}
inline Record fde(int purchaser, int size, const std::string& kind, const std::string& qty,
                  const std::string& proof) {
  return record(kFde, {{"", static_cast<std::int16_t>(purchaser)},
                       {"", static_cast<std::int16_t>(size)},
                       {kind},
                       {qty},
                       {proof}});
}
inline Record mde(int purchaser, const std::string& date, const std::string& amount) {
  return record(
      kMde,
      {{"", static_cast<std::int16_t>(purchaser)}, {date}, {"CHECK"}, {"P"}, {amount}, {"REMARK"}});
}
inline std::vector<Record> mdes(int n) {
  std::vector<Record> r;
  for (int k = 1; k <= n; ++k) r.push_back(mde(1, "DAY" + std::to_string(k), std::to_string(k)));
  return r;
}

// The record bytes of record r (from 1) of a data file.
inline std::string record_at(const std::string& file, int length, int r) {
  return file.substr(static_cast<std::size_t>((r - 1) * length), static_cast<std::size_t>(length));
}

}  // namespace zembra::test
