// Field editing of ZEMB04: the three types, the decimal rules, stepping between fields,
// caret rows, DEL and the console moves of both machines.

#include <gtest/gtest.h>

#include <memory>

#include "formedit/form_fixtures.h"
#include "formedit/formedit.h"

namespace zembra::test {
namespace {

constexpr char kBs[] = "\b";
constexpr char kDel[] = "\x7f";

// Keys as a script: '\b' backspace, '\x7f' DEL, every other character itself.
void type_keys(TestMachine& m, std::string_view keys) {
  for (char c : keys) m.key(std::string(1, c));
}

std::string master_record(const TestMachine& m, int r) {
  return record_at(m.file("B:MASINT.ZEM"), r);
}

struct DecimalCase {
  const char* keys;
  const char* value;
};

class DecimalField : public testing::TestWithParam<DecimalCase> {};

// Screen 4, field 1: a decimal field of length 6 (state sales tax rate).
TEST_P(DecimalField, KeepsTheTypedRules) {
  TestMachine m;
  m.block.screen_number = 4;
  type_keys(m, GetParam().keys);
  m.enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(m, 7).substr(1, 10), fit(GetParam().value, 10));
}

INSTANTIATE_TEST_SUITE_P(
    Screen4, DecimalField,
    testing::Values(DecimalCase{"12.345", "12.34"},        // two digits after the point at most
                    DecimalCase{"1.2.3", "1.23"},          // a second point is ignored
                    DecimalCase{"000012.", "000012"},      // the field is full
                    DecimalCase{"000012\b.", "00001."},    // one BACKSPACE makes room for it
                    DecimalCase{"1.23\b\b\b.45", "1.45"},  // BACKSPACE over the point: anew
                    DecimalCase{"1.23\b4", "1.24"},        // a digit after the point given back
                    DecimalCase{"1a-2 ", "12"}));          // letters and signs are ignored

TEST(FormEdit, StudioRatesAreFiveCharacters) {
  TestMachine m;
  m.block.screen_number = 1;
  m.enter().enter().enter().enter();
  m.type("12.345").enter().type("099.50").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(m, 37).substr(1, 20), fit("12.34", 10) + fit("099.5", 10));
}

TEST(FormEdit, IntegerAndTextFieldsTakeTheirCharacters) {
  TestMachine m;
  m.block.screen_number = 7;
  m.type("Lab \"1\" ~x").enter().enter().enter().enter().enter();
  m.type("4a.-2").enter().esc();  // lab account number: digits only
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(master_record(m, 17).substr(1, 40), fit("Lab \"1\" ~x", 40));
  EXPECT_EQ(master_record(m, 19).substr(41, 5), "42   ");
}

TEST(FormEdit, TypingStopsAtTheFieldLength) {
  TestMachine m;
  m.block.screen_number = 20;
  m.type("1234567").enter();  // account number, five digits
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(3, 9, 7), "12345  ");
}

TEST(FormEdit, BackspaceInFieldOneGoesToTheLastFieldAndCrThereToFieldOne) {
  TestMachine m;
  m.block.screen_number = 7;
  m.key(kBs);
  ASSERT_FALSE(m.run(zemb04::run));
  // Field 6, lab account number, row 14 column 34 (from 0); its carets under it.
  EXPECT_EQ(m.screen.cursor_row, 14);
  EXPECT_EQ(m.screen.cursor_column, 35);
  EXPECT_EQ(m.text(15, 35, 6), "^^^^^ ");
  EXPECT_EQ(m.text(5, 35, 40), blanks(40));  // field 1's carets are gone

  TestMachine n;
  n.block.screen_number = 7;
  n.key(kBs).enter();
  ASSERT_FALSE(n.run(zemb04::run));
  EXPECT_EQ(n.screen.cursor_row, 4);
  EXPECT_EQ(n.screen.cursor_column, 35);
  EXPECT_EQ(n.text(5, 35, 41), repeat('^', 40) + " ");
  EXPECT_EQ(n.text(15, 35, 5), blanks(5));
}

TEST(FormEdit, BackspaceErasesOnTheConsole) {
  TestMachine m;
  m.block.screen_number = 7;
  m.type("ABC").key(kBs);
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(4, 35, 4), "AB  ");
  EXPECT_EQ(m.screen.cursor_column, 37);
}

TEST(FormEdit, CrWithoutTypingKeepsTheStoredValueAlsoAfterDel) {
  TestMachine m;
  m.block.screen_number = 7;
  put_form_file(m, "B:MASINT.ZEM", {{17, fit("ACME COLOR", 40) + "1 MAIN ST"}});
  const std::string before = m.file("B:MASINT.ZEM");
  m.type("XYZ").key(kDel).enter();
  ASSERT_FALSE(m.run(zemb04::run));
  // What DEL erased shows the kept value again.
  EXPECT_EQ(m.text(4, 35, 12), "ACME COLOR  ");
  EXPECT_EQ(m.screen.cursor_row, 6);

  m.esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:MASINT.ZEM"), 17), record_at(before, 17));
}

TEST(FormEdit, CaretKindsTwoAndFourRedrawTheFieldsAround) {
  auto machine = [](std::string_view keys) {
    auto m = std::make_unique<TestMachine>();
    m->block.screen_number = 10;
    put_form_file(*m, "B:MASINT.ZEM",
                  {{23, fit("PROOFS", 20) + fit("ORDER", 20) + fit("PRINTS", 20) + "ALBUM"}});
    type_keys(*m, keys);
    EXPECT_FALSE(m->run(zemb04::run));
    return m;
  };
  // Field 1 (kind 4): its carets lie over field 2, which comes back on CR.
  auto m = machine("\r");
  EXPECT_EQ(m->text(7, 8, 20), fit("ORDER", 20));
  EXPECT_EQ(m->text(8, 8, 20), repeat('^', 20));  // field 2's own carets, over field 3
  // Back from field 2 to field 1, then on to field 30: field 1 and 2 drawn again.
  m = machine("\r\b\b");
  EXPECT_EQ(m->text(6, 8, 20), fit("PROOFS", 20));
  EXPECT_EQ(m->text(7, 8, 20), fit("ORDER", 20));
  EXPECT_EQ(m->text(8, 8, 20), fit("PRINTS", 20));
  EXPECT_EQ(m->screen.cursor_row, 20);
  EXPECT_EQ(m->screen.cursor_column, 48);
  EXPECT_EQ(m->text(21, 48, 20), repeat('^', 20));
}

TEST(FormEdit, StoredValuesAreShownAndMasksStayWithoutThem) {
  TestMachine m;
  m.block.screen_number = 7;
  m.console.move_to(4, 35);
  m.console.write(repeat('A', 40));
  m.console.move_to(10, 35);
  m.console.write(repeat('A', 40));
  put_form_file(m, "B:MASINT.ZEM", {{18, fit("DENVER CO", 40) + "555-1212"}});
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(4, 35, 40), repeat('A', 40));  // record 17 never written
  EXPECT_EQ(m.text(8, 35, 40), fit("DENVER CO", 40));
  EXPECT_EQ(m.text(10, 35, 40), fit("555-1212", 40));
}

TEST(FormEdit, ControlBytesInARecordDoNotMoveTheCursor) {
  TestMachine m;
  m.block.screen_number = 7;
  put_form_file(m, "B:MASINT.ZEM",
                {{17,
                  "AB\r\n\x1b"
                  "CD"}});
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(4, 35, 8), "AB   CD ");
}

TEST(FormEdit, StartMessageAndQueueCleared) {
  TestMachine m;
  m.block.screen_number = 4;
  m.block.queue_item = 3;
  m.block.queue_pending = 5;
  m.block.queue_batch = 7;
  m.esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.queue_item, 0);
  EXPECT_EQ(m.block.queue_pending, 0);
  EXPECT_EQ(m.block.queue_batch, 0);
  EXPECT_EQ(m.trimmed(10), blanks(24) + "DATA INIT/ENTRY FILES BEING SAVED");
}

TEST(FormEdit, MachineTypeZeroIsDenied) {
  TestMachine m;
  m.block.machine_type = 0;
  m.block.screen_number = 4;
  EXPECT_EQ(m.run(zemb04::run), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
  EXPECT_FALSE(m.disc.exists("B:MASINT.ZEM"));
}

TEST(FormEdit, ScreenWithoutAFormGoesBackToTheMenu) {
  TestMachine m;
  m.block.screen_number = 3;
  EXPECT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
}

// Machine type 2: the picture one row lower, the message row 22, the cursor at the start of
// that row when the set-up hands over.
TEST(FormEditKaypro, FieldsStandOneRowLower) {
  TestMachine m;
  m.block.machine_type = 2;
  m.block.screen_number = 7;
  m.screen.cursor_row = 22;
  m.screen.cursor_column = 1;
  put_form_file(m, "B:MASINT.ZEM", {{17, "ACME"}});
  m.type("AB").key(kBs);
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(5, 35, 5), "A ME ");  // BACKSPACE leaves a blank
  EXPECT_EQ(m.text(6, 35, 40), repeat('^', 40));
  EXPECT_EQ(m.screen.cursor_row, 5);
  EXPECT_EQ(m.screen.cursor_column, 36);
  EXPECT_EQ(m.trimmed(22), "");
}

std::unique_ptr<TestMachine> kaypro_timeline(std::string_view keys) {
  auto m = std::make_unique<TestMachine>();
  m->block.machine_type = 2;
  m->block.screen_number = 19;
  m->block.account_number = 3;
  m->screen.cursor_row = 22;
  type_keys(*m, keys);
  EXPECT_FALSE(m->run(zemb04::run));
  return m;
}

TEST(FormEditKaypro, AcceptAndStepBackOnTheTimeline) {
  auto m = kaypro_timeline("01/02\r");
  EXPECT_EQ(m->text(7, 31, 5), "01/02");
  EXPECT_EQ(m->text(8, 31, 5), blanks(5));  // field 2 drawn over field 1's carets
  EXPECT_EQ(m->text(9, 31, 5), "^^^^^");
  EXPECT_EQ(m->screen.cursor_row, 8);
  EXPECT_EQ(m->screen.cursor_column, 31);
  // Back twice: field 1 (kind 4) draws itself again, then field 20, the last one.
  m = kaypro_timeline("01/02\r\b\b");
  EXPECT_EQ(m->text(7, 31, 5), "01/02");
  EXPECT_EQ(m->screen.cursor_row, 11);  // task 20: row 10, one row lower
  EXPECT_EQ(m->screen.cursor_column, 71);
  EXPECT_EQ(m->text(12, 71, 5), "^^^^^");
  // CR in field 20 goes to field 1; kind 1 puts blanks over its carets.
  m = kaypro_timeline("01/02\r\b\b\r");
  EXPECT_EQ(m->text(12, 71, 5), blanks(5));
  EXPECT_EQ(m->screen.cursor_row, 7);
  EXPECT_EQ(m->screen.cursor_column, 31);
}

TEST(FormEditKaypro, MessagesUseRow22AndTheSaveMessageRow10) {
  TestMachine m;
  m.block.machine_type = 2;
  m.block.screen_number = 4;
  m.screen.cursor_row = 22;
  put_labels(m, {{1, 0, 10, "TITLE"}});
  // The last comment line, picture row 20, stands on console row 21 on this machine.
  put_form_file(m, "B:MASINT.ZEM", {{15, "LAST COMMENT LINE"}});
  m.ctrl('L');
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.printer.jobs.size(), 1U);
  EXPECT_EQ(m.trimmed(21), "    LAST COMMENT LINE");
  EXPECT_EQ(m.trimmed(22), "");
  EXPECT_EQ(m.screen.cursor_row, 4);
  EXPECT_EQ(m.screen.cursor_column, 30);

  TestMachine n;
  n.block.machine_type = 2;
  n.block.screen_number = 4;
  n.screen.cursor_row = 22;
  n.esc();
  ASSERT_EQ(n.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(n.trimmed(10), blanks(24) + "DATA INIT/ENTRY FILES BEING SAVED");
  for (int r : {1, 2, 3, 9, 11, 21, 22}) EXPECT_EQ(n.trimmed(r), "") << r;
}

}  // namespace
}  // namespace zembra::test
