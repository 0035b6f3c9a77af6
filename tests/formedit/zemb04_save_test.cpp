// Saving in ZEMB04: whole records with status 9, the records other screens own left as they
// were, the customer directory, the studio identification, CTRL-R and failed saves.

#include <gtest/gtest.h>

#include "formedit/form_fixtures.h"
#include "formedit/formedit.h"

namespace zembra::test {
namespace {

// A master file with every record 1 to 34 written by someone, each text naming its record.
std::map<int, std::string> full_master() {
  std::map<int, std::string> records;
  for (int r = 1; r <= 34; ++r) records[r] = "RECORD " + std::to_string(r);
  return records;
}

// A screen that edits the master file and the records its save writes, both ends included; screen
// 4, for instance, covers 7 to 15.
struct UntouchedCase {
  int screen;
  int first_written;
  int last_written;
};

class MasterScreenSave : public testing::TestWithParam<UntouchedCase> {};

// The file before the save is the yardstick: records in the range must begin with status byte 9,
// the others must be the same byte for byte. For screen 1 the range runs to 37 but the loop ends
// at 34, since the starting file holds nothing beyond that to compare.
TEST_P(MasterScreenSave, WritesItsOwnRecordsOnly) {
  const UntouchedCase c = GetParam();
  TestMachine m;
  m.block.screen_number = static_cast<std::int16_t>(c.screen);
  put_form_file(m, "B:MASINT.ZEM", full_master());
  const std::string before = m.file("B:MASINT.ZEM");
  m.type("1").esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string after = m.file("B:MASINT.ZEM");
  ASSERT_GE(after.size(), before.size());
  for (int r = 1; r <= 34; ++r) {
    if (r >= c.first_written && r <= c.last_written) {
      EXPECT_EQ(record_at(after, r)[0], '\x09') << "record " << r;
    } else {
      // Screen 1 also writes the rates to record 7; with no new rate accepted, that record too has
      // to come out as it was.
      EXPECT_EQ(record_at(after, r), record_at(before, r)) << "record " << r;
    }
  }
}

// The "1" typed in field 1 is not accepted before ESC: the form's records are written again
// with the values loaded, and nothing else changes.
INSTANTIATE_TEST_SUITE_P(Screens, MasterScreenSave,
                         testing::Values(UntouchedCase{4, 7, 15}, UntouchedCase{7, 17, 19},
                                         UntouchedCase{8, 20, 22}, UntouchedCase{10, 23, 30},
                                         UntouchedCase{1, 31, 37}));

TEST(FormSave, RecordsAreWholeWithBlanksWhereNoFieldIs) {
  TestMachine m;
  m.block.screen_number = 7;
  // All 80 characters are filled: 40 for the representative, 5 for the account number and 35 that
  // belong to no field, so leftovers would show.
  put_form_file(m, "B:MASINT.ZEM", {{19, std::string(40, 'X') + "12345" + std::string(35, 'Y')}});
  // Five ENTERs keep fields 1 to 5 as loaded, which puts 77 in field 6. The field is stored at its
  // full width of 5, so the old 12345 becomes 77 and three blanks, not 77345.
  m.enter().enter().enter().enter().enter().type("77").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  // Record 19: representative (pieces 1 to 8) kept, account number typed, pieces 10 to 16
  // used by no field: blanks.
  EXPECT_EQ(record_at(m.file("B:MASINT.ZEM"), 19),
            form_bytes(std::string(40, 'X') + "77   " + blanks(35)));
}

TEST(FormSave, FirstFactSheetOfANewAccountCreatesRecords4To15) {
  TestMachine m;
  m.block.screen_number = 20;
  m.block.account_number = 5;
  m.type("00005").esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string cust = m.file("B:CUST05.ZEM");
  ASSERT_EQ(cust.size(), 15U * kFormRecordLength);
  // The records before the first one written are filler. They must not carry status 9, or they
  // would pass for saved records.
  for (int r = 1; r <= 3; ++r) EXPECT_NE(record_at(cust, r)[0], '\x09') << r;
  for (int r = 4; r <= 15; ++r) EXPECT_EQ(record_at(cust, r), form_bytes("")) << r;
}

TEST(FormSave, FactSheetFieldsGoToTheirPieces) {
  TestMachine m;
  m.block.screen_number = 20;
  m.block.account_number = 5;
  // Each ENTER accepts a field and moves to the next: six typed values fill fields 1 to 6, the
  // loop passes 7 to 32 unchanged, and LAST LINE lands in field 33, stored at the start of record
  // 15.
  m.type("12345").enter().type("06/15/26").enter().type("N").enter().type("7").enter();
  m.type("JOHN").enter().type("WORTHINGTONSMYT").enter();
  for (int f = 7; f <= 32; ++f) m.enter();
  m.type("LAST LINE").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string cust = m.file("B:CUST05.ZEM");
  // The six values have fixed places in record 4: account 10 characters, book date 10, the N 5,
  // account link 10, first name 15, last name 15. This last name has 15 letters and fills its
  // place.
  EXPECT_EQ(record_at(cust, 4), form_bytes("12345     06/15/26  N    7         " + fit("JOHN", 15) +
                                           "WORTHINGTONSMYT"));
  EXPECT_EQ(record_at(cust, 15), form_bytes("LAST LINE"));

  // The directory entry: name cut to 10, account text to 4, book date to 5.
  const Record entry = decode(kCusdir, record_at(m.file("B:CUSDIR.ZEM"), 5, 66));
  EXPECT_EQ(entry.status, kLive);
  EXPECT_EQ(entry.fields[cusdir::name].text, "WORTHINGTO");
  EXPECT_EQ(entry.fields[cusdir::account].text, "1234");
  EXPECT_EQ(entry.fields[cusdir::new_reorder].text, "N");
  EXPECT_EQ(entry.fields[cusdir::book_date].text, "06/15");
}

// A directory entry with every field set, so that a save shows which ones it changes.
std::string directory_with_entry_5() {
  // The entry is laid out as status 1 byte, name 10, account 4, new or reorder 1 and book date 5,
  // ending at offset 21; last date 5 and map 30, ending at 56; then 10 more bytes. The tests below
  // cut entries at these offsets.
  const Record entry = record(kCusdir, {{"OLDNAME"},
                                        {"0099"},
                                        {"R"},
                                        {"01/01"},
                                        {"02/02"},
                                        {"*" + blanks(28) + "*"},
                                        {"SPAR"},
                                        {"XY"},
                                        {"ZZZZ"}});
  // Five copies are encoded so that the fifth can be cut out. The result is the 66 bytes of one
  // entry; callers put four records of filler in front of it.
  return record_at(list_bytes(kCusdir, {entry, entry, entry, entry, entry}), 5, 66);
}

TEST(FormSave, FactSheetKeepsTheTimelinePartOfTheDirectoryEntry) {
  TestMachine m;
  m.block.screen_number = 20;
  m.block.account_number = 5;
  const std::string old_entry = directory_with_entry_5();
  m.put_file("B:CUSDIR.ZEM", std::string(4 * 66, '\x09') + old_entry);
  m.type("42").esc();  // typed, not accepted: the field stays blank
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string entry = record_at(m.file("B:CUSDIR.ZEM"), 5, 66);
  // The fact sheet owns the first 21 bytes. With no field accepted they turn blank after the
  // status, replacing OLDNAME, 0099, R and 01/01.
  EXPECT_EQ(entry.substr(0, 21), "\x09" + blanks(20));
  EXPECT_EQ(entry.substr(21), old_entry.substr(21));
  EXPECT_EQ(record_at(m.file("B:CUSDIR.ZEM"), 4, 66), std::string(66, '\x09'));
}

TEST(FormSave, TimelineWithoutDatesGivesABlankDateAndMap) {
  TestMachine m;
  m.block.screen_number = 19;
  m.block.account_number = 5;
  const std::string old_entry = directory_with_entry_5();
  m.put_file("B:CUSDIR.ZEM", std::string(4 * 66, ' ') + old_entry);
  m.esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string entry = record_at(m.file("B:CUSDIR.ZEM"), 5, 66);
  // The reverse of the fact sheet's save: the first 21 bytes stay, the 35 bytes of date and map
  // are rewritten, and the 10 after them stay.
  EXPECT_EQ(entry.substr(0, 21), old_entry.substr(0, 21));
  EXPECT_EQ(entry.substr(21, 35), blanks(35));
  EXPECT_EQ(entry.substr(56), old_entry.substr(56));
  const std::string cust = m.file("B:CUST05.ZEM");
  EXPECT_EQ(cust.size(), 3U * kFormRecordLength);
  EXPECT_EQ(record_at(cust, 2), form_bytes(""));
  EXPECT_EQ(record_at(cust, 3), form_bytes(""));
}

TEST(FormSave, TimelineDatesGiveTheLastDateAndTheMap) {
  for (int machine_type : {1, 2}) {
    TestMachine m;
    m.block.machine_type = static_cast<std::int16_t>(machine_type);
    m.block.screen_number = 19;
    m.block.account_number = 2;
    // Task 20 was done on another machine; type 1 keeps tasks 21 to 30 too.
    put_form_file(m, "B:CUST02.ZEM", {{3, blanks(20) + "09/09" + blanks(20) + "12/12"}});
    // ENTER on the blank task 2 passes it by, so tasks 1 and 3 are dated here. Record 3 begins
    // with task 16 at 5 characters a task: offset 20 is task 20 and offset 45 is task 25.
    m.type("01/05").enter().enter().type("02/07").enter().esc();
    ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02) << machine_type;
    const std::string entry = record_at(m.file("B:CUSDIR.ZEM"), 2, 66);
    const std::string map = "* *" + blanks(16) + "*";
    if (machine_type == 1) {
      // Task 25 gives the last date, and its mark is the fifth of the ten places after task 20: 5
      // + 20 + 5 + 5 fills the 35 bytes.
      EXPECT_EQ(entry.substr(21, 35), "12/12" + map + "    *" + blanks(5));
      EXPECT_EQ(record_at(m.file("B:CUST02.ZEM"), 3),
                form_bytes(blanks(20) + "09/09" + blanks(20) + "12/12"));
    } else {
      // 20 tasks: the date of task 25 is not kept, nor counted.
      EXPECT_EQ(entry.substr(21, 35), "09/09" + map + blanks(10));
      EXPECT_EQ(record_at(m.file("B:CUST02.ZEM"), 3), form_bytes(blanks(20) + "09/09"));
    }
  }
}

TEST(FormSave, StudioIdentificationWritesRecords31To37) {
  TestMachine m;
  m.block.screen_number = 1;
  m.block.account_number = -1;
  m.type("SUNSHINE PORTRAITS").enter().type("12 ELM STREET").enter();
  m.type("SPRINGFIELD IL 62701").enter().type("(217) 555-0100").enter();
  m.type("6.25").enter().type("10").enter().type("SUNSHINE STUDIO").enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  const std::string master = m.file("B:MASINT.ZEM");
  ASSERT_EQ(master.size(), 37U * kFormRecordLength);
  // The same text is stored twice: records 31, 32 and 34 serve the page headers, while 35 to 37
  // are the ones screen 1 loads from. The name typed in field 7 therefore appears in 34 and, after
  // the two rates, in 37.
  EXPECT_EQ(record_at(master, 31), form_bytes(fit("SUNSHINE PORTRAITS", 40) + "12 ELM STREET"));
  EXPECT_EQ(record_at(master, 32), form_bytes(fit("SPRINGFIELD IL 62701", 40) + "(217) 555-0100"));
  EXPECT_EQ(record_at(master, 33), form_bytes(""));
  EXPECT_EQ(record_at(master, 34), form_bytes("SUNSHINE STUDIO"));
  EXPECT_EQ(record_at(master, 35), form_bytes(fit("SUNSHINE PORTRAITS", 40) + "12 ELM STREET"));
  EXPECT_EQ(record_at(master, 36), form_bytes(fit("SPRINGFIELD IL 62701", 40) + "(217) 555-0100"));
  EXPECT_EQ(record_at(master, 37), form_bytes(fit("6.25", 10) + fit("10", 10) + "SUNSHINE STUDIO"));
  // The rates are the rates screen's too.
  EXPECT_EQ(record_at(master, 7), form_bytes(fit("6.25", 10) + fit("10", 10)));
  for (int r = 1; r <= 30; ++r) {
    if (r != 7) {
      EXPECT_NE(record_at(master, r)[0], '\x09') << r;
    }
  }

  // The page headers read the new lines.
  const PageHeaderData header = read_page_header_data(m.disc, m.block);
  EXPECT_EQ(header.identification[0], fit("SUNSHINE PORTRAITS", 40));
  EXPECT_EQ(header.identification[3], fit("(217) 555-0100", 40));
  EXPECT_EQ(header.identification[5], fit("SUNSHINE STUDIO", 40));
}

TEST(FormSave, StudioIdentificationLoadsFromItsOwnRecords) {
  TestMachine m;
  m.block.screen_number = 1;
  // Records 31 to 34 get texts of their own, so the screen would show RECORD 31 if it loaded the
  // header copy instead of record 35.
  auto records = full_master();
  records[35] = fit("OLD NAME", 40) + "OLD ADDRESS";
  records[37] = fit("7.5", 10) + fit("5", 10) + "NEG NAME";
  records.erase(7);  // rates never saved on the rates screen: those of record 37 are in force
  put_form_file(m, "B:MASINT.ZEM", records);
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.text(4, 36, 35), fit("OLD NAME", 35));
  EXPECT_EQ(m.text(6, 36, 35), fit("OLD ADDRESS", 35));
  EXPECT_EQ(m.text(12, 36, 5), "7.5  ");
  EXPECT_EQ(m.text(14, 36, 5), "5    ");
  EXPECT_EQ(m.text(16, 36, 20), fit("NEG NAME", 20));
}

TEST(FormSave, CtrlRSavesReloadsAndGoesOnAtFieldOne) {
  TestMachine m;
  m.block.screen_number = 7;
  draw_labels(m, lab_labels());
  put_form_file(m, "B:MASINT.ZEM", {{17, "OLD LAB"}});
  // The first ENTER keeps OLD LAB and the second accepts the address. NOT ACC is still open in
  // field 3 when CTRL-R comes, so it is dropped: record 18 is blank and row 8 shows the label
  // alone.
  m.enter().type("9 PARK AVE").enter().type("NOT ACC").ctrl('R');
  // An empty result means no other program was asked for: unlike ESC, CTRL-R leaves the form open
  // until the keys run out.
  ASSERT_FALSE(m.run(zemb04::run));
  const std::string master = m.file("B:MASINT.ZEM");
  EXPECT_EQ(record_at(master, 17), form_bytes(fit("OLD LAB", 40) + "9 PARK AVE"));
  EXPECT_EQ(record_at(master, 18), form_bytes(""));
  // The form again, with the stored values, and the cursor on field 1.
  EXPECT_EQ(m.trimmed(4), "           LAB NAME:              OLD LAB");
  EXPECT_EQ(m.trimmed(6), "           LAB ADDRESS:           9 PARK AVE");
  EXPECT_EQ(m.trimmed(8), "           CITY,STATE,ZIP:");
  EXPECT_EQ(m.trimmed(10), "           TELEPHONE:");
  EXPECT_EQ(m.text(5, 35, 40), repeat('^', 40));
  EXPECT_EQ(m.trimmed(9), "");
  EXPECT_EQ(m.trimmed(21), "");
  EXPECT_EQ(m.screen.cursor_row, 4);
  EXPECT_EQ(m.screen.cursor_column, 35);

  // Editing goes on, and ESC saves again.
  TestMachine n;
  n.block.screen_number = 7;
  put_form_file(n, "B:MASINT.ZEM", {{17, "OLD LAB"}});
  // CTRL-R is pressed in field 2. Two ENTERs then reach field 3, the city, because editing starts
  // over at field 1; from field 2 they would have put DENVER in field 4.
  n.type("NEW LAB").enter().ctrl('R').enter().enter().type("DENVER").enter().esc();
  ASSERT_EQ(n.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(n.file("B:MASINT.ZEM"), 17), form_bytes("NEW LAB"));
  EXPECT_EQ(record_at(n.file("B:MASINT.ZEM"), 18), form_bytes("DENVER"));
}

TEST(FormSave, CtrlRUpdatesTheDirectoryLikeEsc) {
  TestMachine m;
  m.block.screen_number = 19;
  m.block.account_number = 1;
  m.type("03/03").enter().ctrl('R');
  ASSERT_FALSE(m.run(zemb04::run));
  // The 27 bytes take in status 9, 20 blanks for the fact sheet's part of a new entry, the date,
  // and the first mark of the map.
  EXPECT_EQ(record_at(m.file("B:CUSDIR.ZEM"), 1, 66).substr(0, 27), "\x09" + blanks(20) + "03/03*");
  EXPECT_EQ(m.text(6, 31, 5), "03/03");
}

TEST(FormSave, FailedSaveKeepsTheDataAndTheForm) {
  TestMachine m;
  m.block.screen_number = 20;
  m.block.account_number = 5;
  const std::string old_entry = directory_with_entry_5();
  m.put_file("B:CUSDIR.ZEM", std::string(4 * 66, ' ') + old_entry);
  const std::string old_dir = m.file("B:CUSDIR.ZEM");
  // The first write fails, and that is the customer file. The directory must then stay unchanged,
  // or it would describe data that was never stored.
  m.faults().fail_write = 1;
  m.type("12345").enter().esc();
  ASSERT_FALSE(m.run(zemb04::run));  // not handed over as if saved
  EXPECT_FALSE(m.disc.exists("B:CUST05.ZEM"));
  EXPECT_EQ(m.file("B:CUSDIR.ZEM"), old_dir);
  EXPECT_EQ(m.trimmed(21).substr(0, 26), "NOT SAVED - B:CUST05.ZEM: ");
  EXPECT_GE(m.screen.beeps, 1);
  EXPECT_EQ(m.trimmed(10).find("BEING SAVED"), std::string::npos);
  EXPECT_EQ(m.text(3, 9, 6), "12345 ");
  EXPECT_EQ(m.screen.cursor_row, 3);  // editing field 2 again, where ESC was typed
  EXPECT_EQ(m.screen.cursor_column, 28);

  // ESC again, the disc now taking it: the value typed before is saved.
  TestMachine n;
  n.block.screen_number = 20;
  n.block.account_number = 5;
  n.put_file("B:CUSDIR.ZEM", old_dir);
  n.faults().fail_write = 1;
  // The first ESC meets the fault and the second goes through with nothing typed in between, so
  // 12345 must come from what the form still holds.
  n.type("12345").enter().esc().esc();
  ASSERT_EQ(n.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(n.file("B:CUST05.ZEM"), 4), form_bytes("12345"));
  EXPECT_EQ(record_at(n.file("B:CUSDIR.ZEM"), 5, 66).substr(0, 15), "\x09" + blanks(10) + "1234");
}

TEST(FormSave, FailedSaveOnMachineType2ShowsTheMessageOnRow22) {
  TestMachine m;
  m.block.machine_type = 2;
  m.block.screen_number = 4;
  m.screen.cursor_row = 22;
  m.faults().fail_rename = 1;
  m.type("5").enter().esc().type("9");
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.trimmed(22).substr(0, 14), "NOT SAVED - B:");
  EXPECT_NE(m.trimmed(22).find("(CANNOT REPLACE"), std::string::npos) << m.trimmed(22);
  EXPECT_EQ(m.text(4, 30, 6), "5     ");
  // Editing went back to field 2, where ESC was typed.
  EXPECT_EQ(m.text(4, 70, 2), "9 ");
  // There was no master file before the save, so a failed replace must leave none under that name.
  EXPECT_FALSE(m.disc.exists("B:MASINT.ZEM"));
}

}  // namespace
}  // namespace zembra::test
