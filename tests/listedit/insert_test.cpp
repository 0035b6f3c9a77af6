// An inserted entry names nothing until its lookups are typed: CR on its blank columns
// looks the blank up as for a new entry, and what is saved is what its row shows.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

struct InsertCase {
  const char* name;
  int screen;
  const char* file;
  const Layout* layout;
  int purchaser_column;  // screen column of the purchaser
  int lookup_column;     // screen column of the size, product or folio; 0 = none
  int lookup_field;      // its field in the record
};

// Three entries; entries 2 and 3 belong to GROOM (purchaser 2) and name the second size,
// product or folio.
void fixture(TestMachine& m, int screen) {
  open_screen(m, screen);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("BRIDE"), nde("GROOM")}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
  m.put_file("B:PINT.ZEM",
             list_bytes(kPint, {record(kPint, {{"ALBUM"}, {"9"}, {"9"}, {"1"}, {"1"}, {"A"}}),
                                record(kPint, {{"FRAME"}, {"9"}, {"9"}, {"1"}, {"1"}, {"F"}})}));
  m.put_file("B:GINT.ZEM",
             list_bytes(kGint, {record(kGint, {{"SINGLE"}, {"5"}, {"1"}, {"1"}, {"5X7"}, {"S"}}),
                                record(kGint, {{"TRIPLE"}, {"9"}, {"2"}, {"3"}, {"5X7"}, {"T"}})}));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(1, 1, "F", "1", "3"), fde(2, 2, "D", "2", "4"),
                                              fde(2, 2, "F", "3", "5")}));
  const auto pde = [](int who, const char* qty) {
    return record(kPde, {{"", static_cast<std::int16_t>(who)},
                         {"", static_cast<std::int16_t>(who)},
                         {"F"},
                         {qty},
                         {"Y"},
                         {"N"},
                         {"Y"}});
  };
  m.put_file("B:PDE05.ZEM", list_bytes(kPde, {pde(1, "1"), pde(2, "2"), pde(2, "3")}));
  const auto gde = [](int who, const char* id) {
    return record(kGde, {{"", static_cast<std::int16_t>(who)},
                         {"", static_cast<std::int16_t>(who)},
                         {id},
                         {"L"},
                         {"", 1},
                         {"O"},
                         {"1"},
                         {""},
                         {""},
                         {""}});
  };
  m.put_file("B:GDE05.ZEM", list_bytes(kGde, {gde(1, "1"), gde(2, "2"), gde(2, "3")}));
  m.put_file("B:MDE05.ZEM",
             list_bytes(kMde, {mde(1, "DAY1", "1"), mde(2, "DAY2", "2"), mde(2, "DAY3", "3")}));
}

class Inserted : public ::testing::TestWithParam<InsertCase> {
 protected:
  TestMachine m;
  std::string before;
  void SetUp() override {
    fixture(m, GetParam().screen);
    before = m.file(GetParam().file);
  }
  std::string saved(int r) const {
    return record_at(m.file(GetParam().file), GetParam().layout->record_length, r);
  }
  std::string original(int r) const {
    return record_at(before, GetParam().layout->record_length, r);
  }
  int index_at(const std::string& bytes, int field) const {
    return decode(*GetParam().layout, bytes).fields[static_cast<std::size_t>(field)].index;
  }
};

TEST_P(Inserted, BlankColumnsAreLookedUpAsForANewEntry) {
  const InsertCase c = GetParam();
  const auto keys = [&c](TestMachine& t) {
    t.ctrl('I').type("2\r").enter();
    if (c.lookup_column != 0) t.enter();
  };
  keys(m);
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.text(7, c.purchaser_column, 10), blanks(10));
  if (c.lookup_column != 0) {
    // The blank names no size, product or folio: it is refused and typed again.
    EXPECT_EQ(m.text(7, c.lookup_column, 10), "UNDEFINED ");
    EXPECT_EQ(m.screen.cursor_row, 7);
    EXPECT_EQ(m.screen.cursor_column, c.lookup_column);
  }
  TestMachine n;
  fixture(n, c.screen);
  keys(n);
  n.esc();
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB02);
  // The blank purchaser became a name of its own, as a new entry's does.
  EXPECT_EQ(n.file("B:NDE05.ZEM"), list_bytes(kNde, {nde("BRIDE"), nde("GROOM"), nde("")}));
  const auto saved = [&](int r) { return record_at(n.file(c.file), c.layout->record_length, r); };
  EXPECT_EQ(index_at(saved(2), 0), 3);
  if (c.lookup_column != 0) {
    EXPECT_EQ(index_at(saved(2), c.lookup_field), 0);
  }
  EXPECT_EQ(saved(1), original(1));
  EXPECT_EQ(saved(3), original(2));
  EXPECT_EQ(saved(4), original(3));
}

TEST_P(Inserted, LeftAtOnceItSavesNoReference) {
  const InsertCase c = GetParam();
  const std::string names = m.file("B:NDE05.ZEM");
  m.ctrl('I').type("2\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:NDE05.ZEM"), names);
  EXPECT_EQ(index_at(saved(2), 0), 0);
  if (c.lookup_column != 0) {
    EXPECT_EQ(index_at(saved(2), c.lookup_field), 0);
  }
  EXPECT_EQ(saved(3), original(2));
  // Read back, its row shows it blank, as it was shown.
  TestMachine n;
  fixture(n, c.screen);
  n.put_file("B:NDE05.ZEM", m.file("B:NDE05.ZEM"));
  n.put_file(c.file, m.file(c.file));
  n.run(zemb03::run);
  EXPECT_EQ(n.text(7, c.purchaser_column, 10), blanks(10));
  if (c.lookup_column != 0) {
    EXPECT_EQ(n.text(7, c.lookup_column, 10), blanks(10));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, Inserted,
    ::testing::Values(InsertCase{"Photographs", 13, "B:FDE05.ZEM", &kFde, 8, 23, fde::size},
                      InsertCase{"Packages", 12, "B:PDE05.ZEM", &kPde, 6, 17, pde::product},
                      InsertCase{"Folios", 15, "B:GDE05.ZEM", &kGde, 5, 16, gde::folio},
                      InsertCase{"Credits", 16, "B:MDE05.ZEM", &kMde, 6, 0, 0}),
    [](const auto& c) { return std::string(c.param.name); });

// The studio's case: an entry inserted before GROOM's 8X10 and typed with CR on its
// purchaser is saved for nobody's 8X10 but the size typed.
TEST(InsertedPhotograph, SavesWhatItsRowShows) {
  TestMachine m;
  fixture(m, 13);
  m.ctrl('I').type("3\r\r\r5X7\rF\r1\r2\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const std::string file = m.file("B:FDE05.ZEM");
  EXPECT_EQ(record_at(file, 11, 3), encode(kFde, fde(3, 1, "F", "1", "2")));
  EXPECT_EQ(record_at(file, 11, 4), encode(kFde, fde(2, 2, "F", "3", "5")));
}

// CR on a kept name that shows its stored index keeps that index, even where an equal
// name comes first in the table.
TEST(KeptName, KeepsTheSecondOfTwoEqualSizes) {
  TestMachine m;
  fixture(m, 13);
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10"), fint("5X7")}));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(1, 3, "F", "1", "3")}));
  m.ctrl('E').type("1\r\r\r\r\r\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:FDE05.ZEM"), 11, 1), encode(kFde, fde(1, 3, "F", "1", "3")));
}

}  // namespace
}  // namespace zembra::test
