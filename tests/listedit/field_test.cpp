// Field input: character types, ditto slots, DEL and backspace, and the column checks.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Photo size table (screen 3): size name at 8, first retail (money, width 6) at 21.
struct MoneyCase {
  // Typed into the first retail column without a closing CR, so the test sees the field while it
  // is still open.
  std::string keys;
  // Given without trailing blanks; the test pads it to the field's six columns.
  std::string shown;
};
class MoneyField : public ::testing::TestWithParam<MoneyCase> {};

TEST_P(MoneyField, AcceptsWhatTheTypeAllows) {
  TestMachine m;
  open_screen(m, 3);
  m.type("8X10\r").type(GetParam().keys);
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 21, 6), fit(GetParam().shown, 6));
}

// A character that does not fit is dropped and typing goes on: the seventh character of 9999.99, a
// leading zero, a second point, a third decimal, letters and signs. A blank is accepted.
// Backspacing over the point allows a new one, so 1.2 with two backspaces and then .45 gives 1.45.
// DEL empties the field. Its literal is split because the digits 45 would otherwise be read as
// part of the hex escape.
INSTANTIATE_TEST_SUITE_P(Cases, MoneyField,
                         ::testing::Values(MoneyCase{"9999.99", "9999.9"},
                                           MoneyCase{"12.50", "12.50"}, MoneyCase{"0.50", ".50"},
                                           MoneyCase{"1..5", "1.5"}, MoneyCase{"1.234", "1.23"},
                                           MoneyCase{"1.2\b\b3", "13"},
                                           MoneyCase{"1.2\b\b.45", "1.45"}, MoneyCase{"1 5", "1 5"},
                                           MoneyCase{"A-$5", "5"},
                                           MoneyCase{"123\x7f"
                                                     "45",
                                                     "45"}));

// Screen 13: purchaser 8, size 23, F/D/P 36, quantity 45, proof number 56.
struct Photos : ::testing::Test {
  TestMachine m;
  // The one photograph on file belongs to JONES (purchaser 2) in 5X7 (size 1). It fills row 6 and
  // is what a CR repeats, so an added entry is typed on row 7 with its marker on row 8.
  void SetUp() override {
    open_screen(m, 13);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH"), nde("JONES")}));
    m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
    m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
    m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(2, 1, "F", "1", "3")}));
  }
  // A photograph is 11 bytes: the status byte, purchaser index at 1, size index at 3, letter at 5,
  // quantity at 6 and proof number at 8.
  std::string saved(int r) const { return record_at(m.file("B:FDE05.ZEM"), 11, r); }
};

TEST_F(Photos, LoadedEntryShowsTheNamesItsIndexesPointAt) {
  m.run(zemb03::run);
  EXPECT_EQ(m.text(6, 8, 10), "JONES     ");
  EXPECT_EQ(m.text(6, 23, 10), "5X7       ");
  EXPECT_EQ(m.text(6, 36, 1), "F");
}

TEST_F(Photos, IntegerFieldIgnoresALeadingZero) {
  // Three CRs repeat purchaser, size and letter; the first 0 of the quantity is then ignored and
  // the second is kept because it follows a digit.
  m.ctrl('A').type("\r\r\r010");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 45, 2), "10");
}

TEST_F(Photos, DittoCopiesTheColumnAboveWhileAdding) {
  // One CR for each of the five columns, so the new record has to equal the one above it in every
  // byte.
  m.ctrl('A').type("\r\r\r\r\r").esc();
  m.run(zemb03::run);
  EXPECT_EQ(saved(2), saved(1));
}

TEST_F(Photos, DittoFollowsWhatWasTypedLast) {
  // The last CR is on the purchaser of a second new entry. It gives SMITH, typed just before, and
  // not JONES from the loaded entry.
  m.ctrl('A').type("SMITH\r8X10\rD\r2\r4\r").type("\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(8, 8, 10), "SMITH     ");
}

TEST_F(Photos, BackspacesToNothingEmptyTheSlot) {
  // Two characters, two backspaces, CR: the slot now holds nothing, the name is blanks.
  m.ctrl('A').type("AB\b\b\r").esc();
  m.run(zemb03::run);
  // Names are 11 bytes, so offset 22 is the third one: the blank was looked up, not found, and
  // added behind SMITH and JONES.
  EXPECT_EQ(m.file("B:NDE05.ZEM").substr(22, 11), encode(kNde, nde("")));
}

// DEL clears the field on the screen and puts the cursor back at its start, but the text typed
// before it stays in the slot. A CR straight after therefore brings ABC back, unlike after
// backspaces, which empty the slot too.
TEST_F(Photos, DelErasesTheScreenButLeavesTheSlotAsTyped) {
  m.ctrl('A').type("ABC\x7f");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 8, 10), blanks(10));
  EXPECT_EQ(m.screen.cursor_column, 8);
  // The first run has used up its keys and stopped inside the field, so the variant with a CR
  // starts on a new machine with the same lists.
  TestMachine n;
  open_screen(n, 13);
  for (const char* f : {"B:NDE05.ZEM", "B:FINT.ZEM", "B:IDE05.ZEM", "B:FDE05.ZEM"}) {
    n.put_file(f, m.file(f));
  }
  n.ctrl('A').type("ABC\x7f\r");
  n.run(zemb03::run);
  EXPECT_EQ(n.text(7, 8, 10), "ABC       ");
}

TEST_F(Photos, UnknownSizeShowsUndefinedAndIsTypedAgain) {
  m.ctrl('A').type("\r11X14\r");
  // The refused size leaves the field open: the cursor is back at its first column and the marker
  // still stands on the row below.
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 23, 10), "UNDEFINED ");
  EXPECT_EQ(m.screen.cursor_column, 23);
  EXPECT_EQ(m.text(8, 23, 10), "^^^^^^^^^^");
}

TEST_F(Photos, ProofNumberBoundedByTheProofDirectory) {
  // The directory holds 12 proofs, so 13 is the first number out of range.
  m.ctrl('A').type("\r\r\r\r13\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 56, 3), "UDF");
  EXPECT_EQ(m.screen.cursor_column, 56);
  m.type("12\r").esc();
  TestMachine n;
  open_screen(n, 13);
  for (const char* f : {"B:NDE05.ZEM", "B:FINT.ZEM", "B:IDE05.ZEM", "B:FDE05.ZEM"}) {
    n.put_file(f, m.file(f));
  }
  // The refused 13 is followed by 12 in the same field, and only the 12 reaches the saved record.
  n.ctrl('A').type("\r\r\r\r13\r12\r").esc();
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(n.file("B:FDE05.ZEM"), 11, 2).substr(8, 3), "12 ");
}

TEST_F(Photos, EmptyProofNumberIsUndefined) {
  TestMachine n;
  open_screen(n, 13);
  n.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  n.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7")}));
  n.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
  // The blank and the backspace count as typing, so the CR enters an empty number. The list has no
  // entries yet, which puts this one on row 6.
  n.ctrl('A').type("SMITH\r5X7\rF\r1\r \b\r");
  n.run(zemb03::run);
  EXPECT_EQ(n.text(6, 56, 3), "UDF");
}

TEST_F(Photos, LetterColumnRefusesOtherLetters) {
  // Two CRs repeat purchaser and size, then X is tried where only F, D or P will do.
  m.ctrl('A').type("\r\rX\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(7, 36, 3), "UDF");
  EXPECT_EQ(m.screen.cursor_column, 36);
}

TEST_F(Photos, NewPurchaserIsAppendedAndSavedFirst) {
  m.ctrl('A').type("smith\r\r\r\r\r").esc();
  m.run(zemb03::run);
  // Names are compared with their case: smith does not match SMITH and becomes the third
  // purchaser, which the photograph then refers to as 3.
  EXPECT_EQ(m.file("B:NDE05.ZEM"), list_bytes(kNde, {nde("SMITH"), nde("JONES"), nde("smith")}));
  EXPECT_EQ(saved(2).substr(1, 2), int16_bytes(3));
}

TEST_F(Photos, KeptNameKeepsAnIndexPastTheLoadedNames) {
  // Purchaser 7 lies past the two names on file. CR through all columns must keep the stored index
  // as it is, neither looking up the name shown nor adding a new one.
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(7, 1, "F", "1", "3")}));
  m.ctrl('E').type("1\r\r\r\r\r\r").esc();
  m.run(zemb03::run);
  EXPECT_EQ(m.file("B:NDE05.ZEM"), list_bytes(kNde, {nde("SMITH"), nde("JONES")}));
  EXPECT_EQ(saved(1), encode(kFde, fde(7, 1, "F", "1", "3")));
}

TEST_F(Photos, TheFiftyFirstPurchaserIsRefused) {
  std::vector<Record> names;
  // Exactly fills the table, so the next unknown name is the first that has no room.
  for (int k = 1; k <= 50; ++k) names.push_back(nde("P" + std::to_string(k)));
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, names));
  const std::string sizes = m.file("B:FINT.ZEM");
  m.ctrl('A').type("NEWNAME\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.trimmed(19), "MAX. 50 PURCHASERS  -  NAME NOT ADDED");
  EXPECT_EQ(m.screen.cursor_row, 7);
  EXPECT_EQ(m.screen.cursor_column, 8);
  EXPECT_EQ(m.text(8, 8, 10), "^^^^^^^^^^");
  m.type("P50\r5X7\rF\r1\r1\r").esc();
  TestMachine n;
  open_screen(n, 13);
  n.put_file("B:NDE05.ZEM", list_bytes(kNde, names));
  n.put_file("B:FINT.ZEM", sizes);
  n.put_file("B:IDE05.ZEM", m.file("B:IDE05.ZEM"));
  n.put_file("B:FDE05.ZEM", m.file("B:FDE05.ZEM"));
  // After the refusal the same field takes P50, a name already on file. It is found at position
  // 50, so a full table still serves the purchasers it holds.
  n.ctrl('A').type("NEWNAME\rP50\r5X7\rF\r1\r1\r").esc();
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(n.file("B:NDE05.ZEM"), list_bytes(kNde, names));
  // Neither the full name table nor the size table may change when a name is refused.
  EXPECT_EQ(n.file("B:FINT.ZEM"), sizes);
  EXPECT_EQ(record_at(n.file("B:FDE05.ZEM"), 11, 2).substr(1, 2), int16_bytes(50));
}

TEST(Credits, ColumnsWithoutASlotGiveBlanksWithADitto) {
  TestMachine m;
  open_screen(m, 16);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(1)));
  // Six CRs for six columns: the first four repeat the entry above, while the last two come out
  // blank because those columns keep nothing to repeat.
  m.ctrl('A').type("\r\r\r\r\r\r").esc();
  m.run(zemb03::run);
  EXPECT_EQ(record_at(m.file("B:MDE05.ZEM"), 49, 2),
            encode(kMde, record(kMde, {{"", 1}, {"DAY1"}, {"CHECK"}, {"P"}, {""}, {""}})));
}

TEST(Credits, EmptyListHasEmptySlots) {
  TestMachine m;
  open_screen(m, 16);
  // With nothing to repeat, each CR enters a blank. The purchaser accepts it and it becomes name
  // 1; the letter column does not, so the fourth CR is refused and C is typed in its place.
  m.type("\r\r\r\rC\r\r\r").esc();  // the blank letter is refused first
  m.run(zemb03::run);
  EXPECT_EQ(m.file("B:NDE05.ZEM"), list_bytes(kNde, {nde("")}));
  EXPECT_EQ(record_at(m.file("B:MDE05.ZEM"), 49, 1),
            encode(kMde, record(kMde, {{"", 1}, {""}, {""}, {"C"}, {""}, {""}})));
}

TEST(PackagePurchases, ProductCodeLookedUpInThePackageTable) {
  TestMachine m;
  open_screen(m, 12);
  m.put_file("B:PINT.ZEM",
             list_bytes(kPint, {record(kPint, {{"PKG-A"}, {"10"}, {"5"}, {"4"}, {"2"}, {"A"}})}));
  // 5X7 is no code in the package table, so it is refused even though it looks like a photo size.
  m.ctrl('A').type("SMITH\r5X7\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.text(6, 17, 10), "UNDEFINED ");
  m.type("PKG-A\rF\r2\rY\rN\rY\r").esc();
  TestMachine n;
  open_screen(n, 12);
  n.put_file("B:PINT.ZEM", m.file("B:PINT.ZEM"));
  n.type("SMITH\rPKG-A\rF\r2\rY\rN\rY\r").esc();
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB02);
  // Both indexes are 1: SMITH is the first name added, and PKG-A is the first record of the
  // package table.
  EXPECT_EQ(record_at(n.file("B:PDE05.ZEM"), 12, 1),
            encode(kPde, record(kPde, {{"", 1}, {"", 1}, {"F"}, {"2"}, {"Y"}, {"N"}, {"Y"}})));
}

}  // namespace
}  // namespace zembra::test
