// While entries are edited the rows show what the entries hold: a kept value is shown
// again, and the row under the field gets back what it showed.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

void photographs(TestMachine& m) {
  open_screen(m, 13);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("BRIDE"), nde("GROOM")}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(1, 1, "F", "1", "3"), fde(2, 2, "D", "2", "4"),
                                              fde(1, 2, "F", "3", "5")}));
}

void credits(TestMachine& m) {
  open_screen(m, 16);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(3)));
}

struct KeptCase {
  const char* name;
  void (*fixture)(TestMachine&);
  std::string keys;  // after "edit entry 1"
  int column;
  std::string shown;
};
class KeptValue : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptValue, IsShownAgain) {
  const KeptCase c = GetParam();
  TestMachine m;
  c.fixture(m);
  m.ctrl('E').type("1\r").type(c.keys);
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.text(6, c.column, static_cast<int>(c.shown.size())), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, KeptValue,
    ::testing::Values(KeptCase{"TypedAndErased", credits, "\r\r\r\r\rC\b\r", 55, "REMARK"},
                      KeptCase{"ErasedWithDel", credits, "\rABC\x7f\r", 18, "DAY1    "},
                      KeptCase{"AfterAnUndefinedSize", photographs, "\r9X9\r\r", 23, "5X7       "},
                      KeptCase{"AfterABadLetter", photographs, "\r\rX\r\r", 36, "F" + blanks(8)}),
    [](const auto& c) { return std::string(c.param.name); });

// Entry 2 is deleted; editing goes past it. Its row keeps the deleted text while the
// entry above it is typed, also when the editing wraps round to the first entry.
struct BelowCase {
  const char* name;
  std::string keys;
};
class DeletedBelow : public ::testing::TestWithParam<BelowCase> {};

TEST_P(DeletedBelow, KeepsItsDeletedText) {
  TestMachine m;
  photographs(m);
  m.ctrl('D').type("2\r").ctrl('E').type(GetParam().keys);
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.screen.cursor_row, 6);
  // Typing the proof number: its marker stands after the deleted text.
  EXPECT_EQ(m.screen.cursor_column, 56);
  EXPECT_EQ(m.text(7, 1, 47), " 2" + blanks(17) + "* * *  D E L E T E D  * * *" + blanks(1));
}

INSTANTIATE_TEST_SUITE_P(Edits, DeletedBelow,
                         ::testing::Values(BelowCase{"FromTheFirst", "1\r\r\r\r\r"},
                                           BelowCase{"WrappedRound", "3\r\r\r\r\r\r5X7\r\r\r\r"}),
                         [](const auto& c) { return std::string(c.param.name); });

// An entry being added is dropped when an edit or an insert comes: its row is cleared, and
// editing the last entry above it leaves no half of it behind.
struct DroppedCase {
  const char* name;
  std::string keys;  // after three entries and the start of a fourth
  int row;           // the fourth entry's row, now the last entry's marker row (type 1)
};
class DroppedNewEntry : public ::testing::TestWithParam<DroppedCase> {};

TEST_P(DroppedNewEntry, LeavesNoRow) {
  TestMachine pc;
  TestMachine kaypro;
  kaypro.block.machine_type = 2;
  for (TestMachine* m : {&pc, &kaypro}) {
    credits(*m);
    m->ctrl('A').type("SMITH\rD9\rCASH\r").type(GetParam().keys);
    EXPECT_EQ(m->run(zemb03::run), std::nullopt);
    EXPECT_EQ(m->trimmed(picture_row(m->block.machine_type, GetParam().row)),
              blanks(5) + "^^^^^^^^^^")
        << "machine " << m->block.machine_type;
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, DroppedNewEntry,
                         ::testing::Values(DroppedCase{"Edit",
                                                       "\x05"
                                                       "3\r",
                                                       9},
                                           DroppedCase{"Insert", "\t3\r", 9}),
                         [](const auto& c) { return std::string(c.param.name); });

// A command key in the middle of a field leaves the field with its old value: it shows that
// value again, and the row below gets back what it showed in place of the marker.
struct MidFieldCase {
  const char* name;
  std::string keys;
  int row;  // the field's row
  std::string field;
  std::string below;
};
class CommandMidField : public ::testing::TestWithParam<MidFieldCase> {};

TEST_P(CommandMidField, ShowsTheOldValueAndNoMarker) {
  const MidFieldCase c = GetParam();
  TestMachine m;
  photographs(m);
  m.type(c.keys);
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.text(c.row, 23, 10), c.field);
  EXPECT_EQ(m.text(c.row + 1, 23, 10), c.below);
}

INSTANTIATE_TEST_SUITE_P(Keys, CommandMidField,
                         ::testing::Values(MidFieldCase{"EditThenEdit",
                                                        "\x05"
                                                        "1\r\r11\x05",
                                                        6, "5X7       ", "8X10      "},
                                           MidFieldCase{"EditThenList",
                                                        "\x05"
                                                        "1\r\r11\x0c",
                                                        6, "5X7       ", "8X10      "},
                                           MidFieldCase{"AddThenEdit",
                                                        "\x01"
                                                        "GROOM\r11\x05",
                                                        9, blanks(10), blanks(10)}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zembra::test
