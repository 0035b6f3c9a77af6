// CTRL-L in ZEMB04: the form printed from its label records under the boxed page header,
// and the album cover keys of screen 21.

#include <gtest/gtest.h>

#include <memory>

#include "formedit/form_fixtures.h"
#include "formedit/formedit.h"

namespace zembra::test {
namespace {

const std::string kEndLine = repeat('-', 29) + "  END OF INPUT DATA  " + repeat('-', 29);

// The studio's date and identification lines in the master file.
void put_studio(TestMachine& m, std::map<int, std::string> records = {}) {
  records[1] = blanks(20) + "12/22/2026";
  records[31] = fit("SUNSHINE PORTRAITS", 40) + "12 ELM STREET";
  records[32] = fit("SPRINGFIELD IL", 40) + "555-0100";
  records[33] = "LINE FIVE";
  put_form_file(m, "B:MASINT.ZEM", records);
}

std::string box_line(std::string left, std::string_view id) {
  place(left, 38, fit(id, 40) + " *");
  return left;
}

// Title, an empty line, the box, an empty line, print lines 2 to 21, an empty line, the end
// line, a form feed and a line end.
void expect_frame(const std::vector<std::string>& lines, const std::string& name,
                  const std::string& account, int page) {
  ASSERT_EQ(lines.size(), 33U);
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], repeat('*', 79));
  EXPECT_EQ(lines[3], box_line("* NAME: " + name, "SUNSHINE PORTRAITS"));
  EXPECT_EQ(lines[4], box_line("* ACCT: " + account, "12 ELM STREET"));
  EXPECT_EQ(lines[5], box_line("* ", "SPRINGFIELD IL"));
  EXPECT_EQ(lines[6], box_line("* DATE: 12/22/2026", "555-0100"));
  EXPECT_EQ(lines[7], box_line("* PAGE: " + std::to_string(page) + " ", "LINE FIVE"));
  EXPECT_EQ(lines[8], repeat('*', 79));
  EXPECT_EQ(lines[9], "");
  EXPECT_EQ(lines[30], "");
  EXPECT_EQ(lines[31], kEndLine);
  EXPECT_EQ(lines[32], "\f");
}

TEST(FormPrint, FactSheetFromItsLabelRecords) {
  TestMachine m;
  m.block.screen_number = 20;
  m.block.account_number = 5;
  put_studio(m);
  put_labels(m, fact_sheet_labels());
  put_form_file(
      m, "B:CUST05.ZEM",
      {{4, "00005     06/15/26  N    12        " + fit("JOHN", 15) + "SMITH"}, {13, "01/01/26"}});
  m.enter().type("GROOMS").ctrl('L');
  ASSERT_FALSE(m.run(zemb04::run));
  ASSERT_EQ(m.printer.jobs.size(), 1U);
  const std::string& job = m.printer.jobs[0];
  EXPECT_EQ(job.front(), ' ');  // no form feed before the header
  EXPECT_EQ(job.substr(job.size() - 3), "\f\r\n");
  const auto lines = ended_lines(job);
  expect_frame(lines, fit("SMITH", 15), "00005", 1);
  EXPECT_EQ(lines[0], blanks(25) + "CUSTOMER ACCOUNT FACT SHEET");
  EXPECT_EQ(lines[10], "");  // print line 2
  // Row 3: each label cut or filled to its width, then its field's stored text.
  EXPECT_EQ(lines[11], "ACCT#:     00005" + fit("BOOK DATE:", 14) + "06/15/26  " +
                           fit("NEW/REOR:", 13) + "N    " + " ACCT. LINK: " + fit("12", 10));
  EXPECT_EQ(lines[12],
            "(GROOM)  FIRST NAME:  " + fit("JOHN", 15) + "    LAST NAME:  " + fit("SMITH", 15));
  EXPECT_EQ(lines[24], "ENGAGEMENT SITTING DATE:  01/01/26  ");
  EXPECT_EQ(lines[25], "COMMENTS:  " + blanks(45));
  EXPECT_EQ(lines[27], "");  // print line 19: no label on it
  // What was typed in field 2 before CTRL-L is neither printed nor kept on the screen.
  EXPECT_EQ(job.find("GROOMS"), std::string::npos);
  EXPECT_EQ(m.text(3, 28, 8), "06/15/26");
  EXPECT_EQ(m.trimmed(21), "");
}

TEST(FormPrint, TypedValueIsNotKeptAfterCtrlL) {
  TestMachine m;
  m.block.screen_number = 7;
  put_form_file(m, "B:MASINT.ZEM", {{17, "ACME LAB"}});
  m.type("NEW").ctrl('L').enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:MASINT.ZEM"), 17), form_bytes("ACME LAB"));
}

TEST(FormPrint, TaskNamesAndTwoListingsNumberTheirPages) {
  TestMachine m;
  m.block.screen_number = 10;
  m.block.account_number = -1;
  put_studio(m, {{23, fit("PROOFS", 20) + "ORDER"}, {26, fit("", 60) + "DELIVERY"}});
  put_labels(m, timeline_labels(10, {}));
  m.enter().type("ORDERED").enter().ctrl('L').ctrl('L');
  ASSERT_FALSE(m.run(zemb04::run));
  ASSERT_EQ(m.printer.jobs.size(), 2U);
  const auto first = ended_lines(m.printer.jobs[0]);
  expect_frame(first, "STUDIO INIT", "", 1);
  expect_frame(ended_lines(m.printer.jobs[1]), "STUDIO INIT", "", 2);
  EXPECT_EQ(first[0], blanks(20) + "TRACKING STATUS TIMELINE DEFINITIONS");
  EXPECT_EQ(first[11],
            fit("STATUS    TIMELINE  " + blanks(14) + "     STATUS     TIMELINE   ", 74));
  // Task numbers with the names, the masks cut off by the widths.
  EXPECT_EQ(first[14],
            " 1     " + fit("PROOFS", 20) + blanks(12) + " 16     " + fit("DELIVERY", 20));
  EXPECT_EQ(first[15], " 2     " + fit("ORDERED", 20) + blanks(12) + " 17     " + blanks(20));
  EXPECT_EQ(first[28], " 15    " + blanks(20) + blanks(12) + " 30     " + blanks(20));
}

TEST(FormPrint, TimelineOnMachineType2HoldsTasks1To20) {
  for (int machine_type : {1, 2}) {
    TestMachine m;
    m.block.machine_type = static_cast<std::int16_t>(machine_type);
    m.block.screen_number = 19;
    m.block.account_number = 5;
    m.screen.cursor_row = 22;
    put_studio(m);
    std::vector<std::string> tasks;
    for (int k = 1; k <= 30; ++k) tasks.push_back("TASK " + std::to_string(k));
    put_labels(m, timeline_labels(19, tasks));
    put_form_file(m, "B:CUST05.ZEM", {{2, "01/01"}, {3, blanks(25) + "05/05"}});
    m.ctrl('L');
    ASSERT_FALSE(m.run(zemb04::run));
    ASSERT_EQ(m.printer.jobs.size(), 1U) << machine_type;
    const auto lines = ended_lines(m.printer.jobs[0]);
    ASSERT_EQ(lines.size(), 33U);
    const std::string left1 = " 1     " + fit("TASK 1", 20) + blanks(4) + "01/01";
    const std::string left6 = " 6     " + fit("TASK 6", 20) + blanks(4) + blanks(5);
    const std::string right = blanks(2) + " 21     " + fit("TASK 21", 20) + blanks(4);
    EXPECT_EQ(lines[14],
              left1 + blanks(2) + " 16     " + fit("TASK 16", 20) + blanks(4) + blanks(5));
    if (machine_type == 1) {
      EXPECT_EQ(lines[19], left6 + right + "05/05");
    } else {
      EXPECT_EQ(lines[19], left6);  // tasks 21 to 30 are not kept on this machine
      EXPECT_EQ(m.trimmed(22), "");
    }
  }
}

TEST(FormPrint, StudioIdentificationFromItsLabels) {
  TestMachine m;
  m.block.screen_number = 1;
  put_studio(m, {{35, fit("SUNSHINE", 40) + "ELM"}, {37, fit("6", 10) + fit("8.5", 10) + "SUN"}});
  put_labels(m, studio_labels());
  m.ctrl('L');
  ASSERT_FALSE(m.run(zemb04::run));
  const auto lines = ended_lines(m.printer.jobs.at(0));
  expect_frame(lines, "STUDIO INIT", "", 1);
  EXPECT_EQ(lines[0], blanks(25) + "STUDIO IDENTIFICATION");
  EXPECT_EQ(lines[12], "        STUDIO NAME:               " + fit("SUNSHINE", 35));
  EXPECT_EQ(lines[20], "        SALES TAX (%):             " + fit("6", 10));
  EXPECT_EQ(lines[22], "        DISCOUNT RATE (%):         " + fit("8.5", 10));
  EXPECT_EQ(lines[24], "        STUDIO NAME (NEG. LABEL):  " + fit("SUN", 20));
}

TEST(FormPrint, ListingMessageWhilePrinting) {
  // The message row reads "LISTING OUTPUT TO PRINTER " while the job is written, and is
  // cleared afterwards; a key after CTRL-L finds the field being edited anew.
  TestMachine m;
  m.block.screen_number = 7;
  put_labels(m, lab_labels());
  m.type("AB").ctrl('L').type("C");
  ASSERT_FALSE(m.run(zemb04::run));
  EXPECT_EQ(m.trimmed(21), "");
  EXPECT_EQ(m.text(4, 35, 3), "C  ");
  EXPECT_EQ(m.screen.cursor_column, 36);
}

std::unique_ptr<TestMachine> album(std::string_view keys_before, char cover_key) {
  auto m = std::make_unique<TestMachine>();
  m->block.screen_number = 21;
  m->block.account_number = 7;
  m->type(keys_before).ctrl(cover_key);
  EXPECT_FALSE(m->run(zemb04::run));
  return m;
}

TEST(FormAlbumCover, CtrlNAndCtrlPWriteAndReloadCoverOne) {
  for (char cover_key : {'N', 'P'}) {
    // Manufacturer and material accepted; the style typed but not accepted.
    auto m = album("MAKER\rLEATHER\rBLUE", cover_key);
    const std::string cust = m->file("B:CUST07.ZEM");
    ASSERT_EQ(cust.size(), 23U * kFormRecordLength) << cover_key;  // cover 1 only
    EXPECT_EQ(record_at(cust, 21), form_bytes(fit("MAKER", 20) + "LEATHER")) << cover_key;
    EXPECT_EQ(record_at(cust, 22), form_bytes(""));
    EXPECT_EQ(record_at(cust, 23), form_bytes(""));
    EXPECT_FALSE(m->disc.exists("B:CUSDIR.ZEM"));
    // Shown again from the file, editing at field 1.
    EXPECT_EQ(m->text(3, 46, 20), fit("MAKER", 20));
    EXPECT_EQ(m->text(4, 46, 20), repeat('^', 20));
    EXPECT_EQ(m->text(5, 46, 20), blanks(20));
    EXPECT_EQ(m->text(6, 46, 20), blanks(20));  // field 3's carets taken away
    EXPECT_EQ(m->screen.cursor_row, 3);
    EXPECT_EQ(m->screen.cursor_column, 46);
  }
  // After the key the cover is edited on and saved as usual.
  TestMachine m;
  m.block.screen_number = 21;
  m.block.account_number = 7;
  m.type("MAKER").enter().ctrl('N').enter().type("SILK").enter().ctrl('P').esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:CUST07.ZEM"), 21), form_bytes(fit("MAKER", 20) + "SILK"));
}

TEST(FormAlbumCover, CoverKeysAreIgnoredOnOtherForms) {
  TestMachine m;
  m.block.screen_number = 18;
  m.block.account_number = 7;
  m.type("A").ctrl('N').type("B").ctrl('P').enter().esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:CUST07.ZEM"), 31), form_bytes("AB"));
}

TEST(FormAlbumCover, FailedCoverWriteKeepsTheValues) {
  TestMachine m;
  m.block.screen_number = 21;
  m.block.account_number = 7;
  m.faults().fail_write = 1;
  m.type("MAKER").enter().ctrl('N').esc();
  ASSERT_EQ(m.run(zemb04::run), ProgramName::ZEMB02);
  EXPECT_EQ(record_at(m.file("B:CUST07.ZEM"), 21), form_bytes("MAKER"));
  EXPECT_GE(m.screen.beeps, 1);
}

}  // namespace
}  // namespace zembra::test
