// The form tables: packed numbers decoded, and every storage place sound.

#include "formedit/form_tables.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zembra::zemb04 {
namespace {

TEST(FormTables, PackedNumbersDecode) {
  // Caret kind 0 is kind 4 (over the date), piece count 0 is 14 pieces.
  const FormField f = decode_field(607, 3020, 1008);
  EXPECT_EQ(f.kind, Carets::OverDate);
  EXPECT_EQ(f.row, 6);
  EXPECT_EQ(f.column, 7);
  EXPECT_EQ(f.type, 3);
  EXPECT_EQ(f.length, 20);
  EXPECT_EQ(f.first_piece, 1);
  EXPECT_EQ(f.pieces, 14);
  EXPECT_EQ(f.record, 8);
  const FormField g = decode_field(11435, 2005, 13423);
  EXPECT_EQ(g.kind, Carets::OverBlank);
  EXPECT_EQ(g.row, 14);
  EXPECT_EQ(g.column, 35);
  EXPECT_EQ(g.first_piece, 13);
  EXPECT_EQ(g.pieces, 4);
  EXPECT_EQ(g.record, 23);
}

// Every value fits its pieces, the pieces lie in the record, and fields follow one another
// in increasing record order without sharing a piece: one read and one write per record.
TEST(FormTables, StoragePlacesAreSound) {
  for (int screen : {1, 4, 7, 8, 10, 18, 19, 20, 21}) {
    const FormTable* table = form_table(screen);
    ASSERT_NE(table, nullptr) << screen;
    for (int machine_type : {1, 2}) {
      const auto fields = form_fields(*table, machine_type);
      int last_record = 0;
      int next_piece = 1;
      for (std::size_t i = 0; i < fields.size(); ++i) {
        const FormField& f = fields[i];
        SCOPED_TRACE(testing::Message() << "screen " << screen << " field " << i + 1);
        EXPECT_GE(f.pieces * 5, f.length);
        EXPECT_GE(f.first_piece, 1);
        EXPECT_LE(f.first_piece + f.pieces - 1, 16);
        EXPECT_GE(f.record, last_record);
        if (f.record != last_record) next_piece = 1;
        EXPECT_GE(f.first_piece, next_piece);
        next_piece = f.first_piece + f.pieces;
        last_record = f.record;
        EXPECT_GE(static_cast<int>(f.kind), 1);
        EXPECT_LE(static_cast<int>(f.kind), 4);
        EXPECT_GE(f.type, 1);
        EXPECT_LE(f.type, 3);
        EXPECT_LE(f.column + std::max(f.length, f.pieces * 5), 80);
      }
      EXPECT_EQ(fields.back().kind == Carets::None || fields.back().kind == Carets::OverBlank,
                true);
    }
  }
}

TEST(FormTables, TimelinesKeepTwentyTasksOnMachineType2) {
  for (int screen : {10, 19}) {
    const FormTable& table = *form_table(screen);
    EXPECT_EQ(form_fields(table, 1).size(), 30U);
    EXPECT_EQ(label_count(table, 1), 34);
    const auto fields = form_fields(table, 2);
    ASSERT_EQ(fields.size(), 20U);
    EXPECT_EQ(label_count(table, 2), 24);
    EXPECT_EQ(fields[15].kind, Carets::OverDate);
    EXPECT_EQ(fields[18].kind, Carets::OverNext);
    EXPECT_EQ(fields[19].kind, Carets::OverBlank);
  }
  EXPECT_EQ(form_fields(*form_table(18), 2).size(), 32U);
  EXPECT_EQ(form_table(2), nullptr);
}

}  // namespace
}  // namespace zembra::zemb04
