// The screen set-up: headings, pictures, legends and the screen header file, on both machines.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "setup/setup.h"
#include "support/label_tables.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

// Runs the screen set-up on a simulated machine and checks its three results: the picture on the
// screen, the header file named here and the name of the program that takes over. Block fields and
// list files must be in place before the set-up is called, because headings and side panels are
// built from them during that call. The header file consists of 81-byte records, which are either
// plain heading lines or label records with a row, field and width. Machine type 2 draws the
// picture one row lower, but the records keep their numbering, so the tests add the shift to
// screen rows and not to record numbers.
const std::string kHead = "B:HEAD.ZEM";

std::string sp(std::size_t n) {
  return std::string(n, ' ');
}
std::string rep(char c, std::size_t n) {
  return std::string(n, c);
}

// Run the set-up for a screen on a machine type.
std::optional<ProgramName> set_up(TestMachine& m, int screen, int machine_type = 1) {
  m.block.screen_number = static_cast<std::int16_t>(screen);
  m.block.machine_type = static_cast<std::int16_t>(machine_type);
  return m.run(zemb01::run);
}

// Header file record r: the text of bytes 2 to 81.
std::string head_line(const TestMachine& m, int r) {
  const std::string bytes = m.file(kHead);
  return bytes.substr(static_cast<std::size_t>(81 * (r - 1) + 1), 80);
}

std::string padded(std::string text) {
  text.resize(80, ' ');
  return text;
}

// A whole encoded record is returned, not just the name, so tests can join records by hand and
// place held or end records where a list helper would not put them. One encoded record takes 47
// bytes.
std::string size_record(const std::string& name, std::uint8_t status = kLive) {
  return encode(kFint, test::record(kFint, {{name, 0}}, status));
}

// ---------------------------------------------------------------------------------------
// Rows of the picture, on row r (machine type 1) or r + 1 (machine type 2).

struct RowCase {
  int screen;
  int row;           // machine type 1
  std::string text;  // without trailing blanks
};

// The form rows also pin the numbering of the timeline: status k stands on row k + 5 and status k
// + 15 to its right, so row 6 shows 1 and 16 and row 10 shows 5 and 20. The last rows of screen 21
// fix the end of a form picture, with an empty row 21 and the dashed line on row 22.
const std::vector<RowCase>& row_cases() {
  static const std::vector<RowCase> cases = {
      {2, 1, sp(20) + "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION"},
      {2, 2, ""},
      {2, 3, "ENT  PRODUCT     ---RETAIL---     ----COST----     PRODUCT"},
      {2, 6, "II   AAAAAAAAAA  IIII.II IIII.II  IIII.II IIII.II  AAAAAAAAAAAAAAAAAAAAAAAAA"},
      {2, 7, ""},
      {3, 3, sp(20) + "-------FIRST PRINT-------        --------DUPLICATE-------"},
      {3, 7, " II    AAAAAAAAAA   III.II    III.II    III.II       III.II    III.II   III.II"},
      {11, 5, " ---    -----------             --''--   --''---   --''--   -''-"},
      {12, 1, sp(15) + "PACKAGE/MISC/STUDIO EXPENSES DATA ENTRY"},
      {15, 1, sp(25) + "GIFT FOLIO DATA ENTRY"},
      {16, 6, " II  AAAAAAAAAA  AAAAAAAA  AAAAA      A     IIII.II   AAAAAAAAAAAAAAAAAAAAAAAAA"},
      {23, 6, " I    AAAAAAAAAA  AAAAAAAAAA II    II-AAAA /  II-AAA /  II-AAA /  II-AAAA"},
      {26, 1, sp(15) + "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)"},
      {27, 1, sp(15) + "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)"},
      {28, 3, sp(12) + "PAGE        PAGE  NO.  PRINT     OV/PR  TOP  BOT            FORMAT"},
      {29, 3, "ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT           FORMAT"},
      {29, 4, "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR  STATUS"},
      {29, 5, "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ------"},
      {33, 1, sp(20) + "ROLL/FRAME DIRECTORY DUPLICATE SEARCH"},
      {33, 3, sp(4) + "ROLL  FRAME                               PROOF    HVS   MASK"},
      {36, 3, "PURCHASER:"},
      {36, 4, ""},
      {36, 7, "AAAAAAAAAAAAAAAAA         II   IIIA  IIIA  IIIA  IIIA  IIIA  IIIA  IIIA"},
      {39, 3, ""},
      {39, 4, "QUANTITY   PRINT SIZE                                    UNIT COST   TOTAL COST"},
      {42, 1, sp(20) + "TOTAL ORDER COST SUMMARY"},
      {42, 5, "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST"},
      // form screens: picture rows 1 to 20
      {1, 1, sp(25) + "STUDIO IDENTIFICATION"},
      {1, 4, "        STUDIO NAME:               " + rep('A', 35)},
      {1, 12, "        SALES TAX (%):             II.II"},
      {1, 16, "        STUDIO NAME (NEG. LABEL):  " + rep('A', 19)},
      {4, 1, sp(20) + "INVOICE COMMENTS / TAX-DISCOUNT RATES INITIALIZATION"},
      {4, 3, "  STATE SALES TAX RATE (%):  III.II       STUDIO DISCOUNT RATE (%):  III.II"},
      {4, 20, sp(4) + rep('A', 70)},
      {7, 14, "           LAB ACCOUNT NUMBER:    IIIII"},
      {10, 1, sp(20) + "TRACKING STATUS TIMELINE DEFINITIONS"},
      {10, 3, "STATUS    TIMELINE" + sp(21) + "STATUS     TIMELINE"},
      {10, 6, " 1     " + rep('A', 20) + sp(12) + " 16     " + rep('A', 20)},
      {10, 10, " 5     " + rep('A', 20) + sp(12) + " 20     " + rep('A', 20)},
      {18, 1, sp(37) + "NOTES"},
      {18, 3, "  " + rep('A', 35) + sp(5) + rep('A', 35)},
      {18, 18, "  " + rep('A', 35) + sp(5) + rep('A', 35)},
      {18, 19, ""},
      {19, 3, "STATUS    TIMELINE            TASK     STATUS     TIMELINE             TASK"},
      {19, 5, "----      --------            ----     ----       --------             ----"},
      {20, 3, "ACCT#:  IIIII  BOOK DATE:  AAAAAAAA   NEW/REOR:  A    ACCT. LINK:  IIIII"},
      {20, 18, sp(11) + rep('A', 45)},
      {21, 6, "          IMPRINTING ON ALBUM COVER"},
      {21, 20, "               PROOF ID NO.:                 III"},
      {21, 21, ""},
      {21, 22, rep('-', 79)},
  };
  return cases;
}

TEST(Zemb01Picture, RowsOnBothMachines) {
  for (int type : {1, 2}) {
    for (const RowCase& c : row_cases()) {
      // A new machine for each case keeps rows left by an earlier screen from hiding a missing
      // one.
      TestMachine m;
      set_up(m, c.screen, type);
      const int row = c.row + (type == 2 ? 1 : 0);
      EXPECT_EQ(m.trimmed(row), c.text)
          << "screen " << c.screen << " type " << type << " row " << row;
    }
  }
}

// Screen 22 differs by machine: fifteen status columns, or ten headed "STATUS CODES".
TEST(Zemb01Picture, AccountDirectoryByMachineType) {
  // The columns stand for the odd status codes, with the tens digit on one row and the units below
  // it. Fifteen columns run from 1 to 29, so the tens row has five blanks, five times 1 and five
  // times 2.
  TestMachine one;
  set_up(one, 22, 1);
  EXPECT_EQ(one.trimmed(3), sp(52) + "S T A T U S   C O D E S");
  EXPECT_EQ(one.trimmed(4),
            "ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1 2 2 2 2 2");
  EXPECT_EQ(one.trimmed(7),
            " II  AAAAAAAAAA  IIIII     A    II/II/II II/II   * * * * * * * * * * * * * * *");
  EXPECT_EQ(
      head_line(one, 5),
      padded("NO.  NAME        NO.     ACCT   DATE     UPDT    1 3 5 7 9 1 3 5 7 9 1 3 5 7 9"));

  // Ten columns end at code 19, which is why the tens row stops after five times 1. Record 3 is
  // compared with screen row 4 here, and record 6 belongs to row 7, because the shift does not
  // reach the file.
  TestMachine two;
  set_up(two, 22, 2);
  EXPECT_EQ(two.trimmed(1), "");
  EXPECT_EQ(two.trimmed(2), sp(25) + "ACTIVE ACCOUNT SUMMARY");
  EXPECT_EQ(two.trimmed(4), sp(52) + "STATUS CODES");
  EXPECT_EQ(two.trimmed(5), "ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1");
  EXPECT_EQ(two.trimmed(8), " II  AAAAAAAAAA  IIIII     A    II/II/II II/II   * * * * * * * * * *");
  EXPECT_EQ(head_line(two, 3), padded(sp(52) + "STATUS CODES"));
  EXPECT_EQ(head_line(two, 6),
            padded("---  ----        ---     ----   ----     ----    - - - - - - - - - - "));
}

// The frame of a list screen: eleven empty rows, the dashed line and three legend lines;
// on machine type 2 all one row lower, and nothing scrolls off the top.
TEST(Zemb01Picture, ListFrameOnBothMachines) {
  for (int type : {1, 2}) {
    TestMachine m;
    set_up(m, 2, type);
    const int d = type == 2 ? 1 : 0;
    for (int r = 9; r <= 19; ++r) EXPECT_EQ(m.trimmed(r + d), "") << r;
    // The full row is compared, so column 80 must stay blank after the 79 dashes.
    EXPECT_EQ(m.row(20 + d), rep('-', 79) + " ");
    // The title is checked again after the whole frame is drawn. On machine type 2 the legend
    // reaches row 24, the last one, and a scroll there would have moved the title up by a row.
    EXPECT_EQ(m.trimmed(1 + d), sp(20) + "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION");
    EXPECT_EQ(m.trimmed(23 + d),
              "<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ENTRY       "
              "<CTRL-I> INSERT ENTRY");
  }
}

// ---------------------------------------------------------------------------------------
// Key legends.

struct LegendCase {
  int screen;
  std::vector<std::string> lines;  // from the row under the dashed line, trailing blanks cut
};

TEST(Zemb01Legend, EveryKindOfScreen) {
  // The gaps carry the column positions. These words take 23 columns, so 9 blanks put the next
  // command at column 33 and 24 blanks put the printer command at column 48. ADD ACCOUNT is two
  // letters longer than ADD ENTRY and is followed by 6 blanks instead of 8, which keeps LIST
  // OUTPUT at column 59.
  const std::string ret = "<ESC>    RETURN TO MENU";
  const std::string printer = ret + sp(24) + "<CTRL-L>  LIST OUTPUT TO PRINTER";
  const std::vector<LegendCase> cases = {
      {2,
       {ret + sp(9) + "<CTRL-A> ADD ENTRY" + sp(8) + "<CTRL-L>  LIST OUTPUT",
        "<CTRL-N> VIEW NEXT SCREEN       <CTRL-D> DELETE ENTRY",
        "<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ENTRY       <CTRL-I> INSERT ENTRY"}},
      {11,
       {ret + sp(9) + "<CTRL-A> ADD ENTRY" + sp(8) + "<CTRL-L>  LIST OUTPUT",
        "<CTRL-N> VIEW NEXT SCREEN       <CTRL-D> DELETE ENTRY     <CTRL-G>  GENERIC IDS",
        "<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ENTRY       <CTRL-I> INSERT ENTRY"}},
      {22,
       {ret + sp(9) + "<CTRL-A> ADD ACCOUNT" + sp(6) + "<CTRL-L>  LIST OUTPUT",
        "<CTRL-N> VIEW NEXT SCREEN", "<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ACCOUNT"}},
      {23,
       {ret + sp(9) + "<CTRL-A> ADD ENTRY" + sp(8) + "<CTRL-L>  LIST OUTPUT",
        "<CTRL-N> VIEW NEXT SCREEN       <CTRL-D> DELETE ENTRY",
        "<CTRL-P> VIEW PREVIOUS SCREEN   <CTRL-E> EDIT ENTRY"}},
      {26,
       {printer, "<CTRL-N> VIEW NEXT SCREEN" + sp(21) + " <CTRL-G>  GENERATE  NEG.  LABELS",
        "<CTRL-P> VIEW PREVIOUS SCREEN"}},
      {36, {printer, "<CTRL-N> VIEW NEXT SCREEN", "<CTRL-P> VIEW PREVIOUS SCREEN"}},
      {4, {printer}},
      {21, {"<ESC> RETURN    <CTRL-N> NEXT COVER    <CTRL-P> PREVIOUS COVER    <CTRL-L> LIST"}},
  };
  for (int type : {1, 2}) {
    for (const LegendCase& c : cases) {
      TestMachine m;
      set_up(m, c.screen, type);
      // A single legend line marks a form here. Its legend starts on row 23 and that of a list on
      // row 21, each one lower on machine type 2, with the dashed line directly above.
      const bool form = c.lines.size() == 1;
      const int first = (form ? 23 : 21) + (type == 2 ? 1 : 0);
      for (std::size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_EQ(m.trimmed(first + static_cast<int>(i)), c.lines[i])
            << "screen " << c.screen << " type " << type << " line " << i + 1;
      }
      EXPECT_EQ(m.trimmed(first - 1), rep('-', 79)) << c.screen;
    }
  }
}

TEST(Zemb01Legend, CommandsStartAtTheirColumns) {
  TestMachine m;
  set_up(m, 12);
  // These checks read fixed columns, so they fail on a shifted command even if the expected legend
  // strings were built with the same wrong gap.
  EXPECT_EQ(m.text(21, 33, 18), "<CTRL-A> ADD ENTRY");
  EXPECT_EQ(m.text(21, 59, 21), "<CTRL-L>  LIST OUTPUT");
  EXPECT_EQ(m.text(23, 59, 21), "<CTRL-I> INSERT ENTRY");
  TestMachine s;
  set_up(s, 27);
  EXPECT_EQ(s.text(21, 48, 32), "<CTRL-L>  LIST OUTPUT TO PRINTER");
  EXPECT_EQ(s.text(22, 48, 32), "<CTRL-G>  GENERATE  NEG.  LABELS");
}

// ---------------------------------------------------------------------------------------
// The screen header file.

TEST(Zemb01HeaderFile, ListScreenWritesItsEightLines) {
  TestMachine m;
  set_up(m, 3);
  // A list screen writes exactly eight records, 648 bytes. Checking the size first also makes sure
  // that the records read below exist.
  ASSERT_EQ(m.file(kHead).size(), 8U * 81U);
  EXPECT_EQ(head_line(m, 1), padded(sp(25) + "PRINT SIZE DEFINITIONS"));
  EXPECT_EQ(head_line(m, 2), padded(" "));
  EXPECT_EQ(head_line(m, 4), padded("ENTRY  PRINT        RETAIL    LAB 1     LAB 2        RETAIL"
                                    "    LAB 1    LAB 2"));
  EXPECT_EQ(head_line(m, 8), padded(" "));
}

// The serving program tells the two colour laboratories apart by the screen number alone.
TEST(Zemb01HeaderFile, PairedScreensWriteTheSameRecords) {
  for (auto [a, b] : {std::pair{7, 8}, std::pair{37, 38}, std::pair{39, 40}}) {
    for (int type : {1, 2}) {
      TestMachine first;
      TestMachine second;
      set_up(first, a, type);
      set_up(second, b, type);
      // Two empty files would compare as equal, so the first must have content before the
      // comparison means anything.
      ASSERT_FALSE(first.file(kHead).empty());
      EXPECT_EQ(first.file(kHead), second.file(kHead)) << a << " and " << b;
      for (int r = 1; r <= 24; ++r) EXPECT_EQ(first.row(r), second.row(r)) << a << " row " << r;
    }
  }
}

using Label = LabelRecord;

// Builds the 81 bytes of a label record: one blank, three 2-byte numbers and 74 characters of
// text. Numbers go low byte first, so a width of 74 becomes 4A 00. The resize both pads short text
// and cuts long text, which keeps later records on their 81-byte boundaries.
std::string label_bytes(const std::vector<Label>& labels) {
  std::string out;
  for (const Label& l : labels) {
    std::string text = l.text;
    text.resize(74, ' ');
    auto le = [](int v) {
      return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    };
    out += " " + le(l.row) + le(l.field) + le(l.width) + text;
  }
  return out;
}

// Every record byte for byte, except byte 1 of each, which no reader looks at.
void expect_labels(const std::string& file, const std::vector<Label>& labels) {
  const std::string expected = label_bytes(labels);
  ASSERT_EQ(file.size(), expected.size());
  for (std::size_t r = 0; r < labels.size(); ++r) {
    EXPECT_EQ(file.substr(81 * r + 1, 80), expected.substr(81 * r + 1, 80)) << "record " << r + 1;
  }
}

TEST(Zemb01HeaderFile, FactSheetLabelRecordsByteForByte) {
  // One table serves both machine types, so the row numbers inside the label records must not
  // follow the picture's shift.
  const std::vector<Label> labels = test::fact_sheet_labels();
  for (int type : {1, 2}) {
    TestMachine m;
    set_up(m, 20, type);
    expect_labels(m.file(kHead), labels);
  }
}

TEST(Zemb01HeaderFile, StudioIdentificationLabelRecords) {
  const std::vector<Label> labels = test::studio_labels();
  TestMachine m;
  EXPECT_EQ(set_up(m, 1), ProgramName::ZEMB04);
  expect_labels(m.file(kHead), labels);
}

TEST(Zemb01HeaderFile, LabelRecordCountsOfTheForms) {
  // Each pair is a screen and its number of records. Screen 10, for example, has 4 heading records
  // and 30 statuses, 34 in all or 2754 bytes.
  const std::vector<std::pair<int, std::size_t>> counts = {{4, 14},  {7, 7},   {8, 7},   {10, 34},
                                                           {18, 33}, {19, 34}, {20, 34}, {21, 19}};
  for (int type : {1, 2}) {
    for (auto [screen, n] : counts) {
      TestMachine m;
      set_up(m, screen, type);
      EXPECT_EQ(m.file(kHead).size(), 81 * n) << screen;
    }
  }
}

TEST(Zemb01HeaderFile, NotesAndTimelineLabelRecords) {
  TestMachine notes;
  set_up(notes, 18);
  RecordFile head(notes.disc, kHead, 81);
  // One heading and 32 note fields make 33 records, two fields on each of the rows 4 to 19. The
  // width counts the label text in front of a field: 37 blanks and NOTES give 42, and a left-hand
  // note has 2 blanks before it. The row in a record is not the picture row on this screen, as the
  // first note line is drawn on row 3.
  const auto labels = read_label_records(head, 33);
  EXPECT_EQ(labels[0].row, 1);
  EXPECT_EQ(labels[0].width, 42);
  EXPECT_EQ(trim_right(labels[0].text), sp(37) + "NOTES");
  EXPECT_EQ(labels[1].row, 4);
  EXPECT_EQ(labels[1].field, 1);
  EXPECT_EQ(labels[1].width, 2);
  EXPECT_EQ(labels[32].row, 19);
  EXPECT_EQ(labels[32].field, 32);
  EXPECT_EQ(labels[32].width, 4);

  TestMachine timeline;
  set_up(timeline, 10);
  RecordFile thead(timeline.disc, kHead, 81);
  // The four headings come first, so status k is found at index k + 3. Status 30 is at index 33
  // and, being the fifteenth of the right-hand half, on row 20.
  const auto t = read_label_records(thead, 34);
  EXPECT_EQ(t[0].width, 56);
  EXPECT_EQ(t[1].row, 3);
  EXPECT_EQ(t[1].width, 74);
  EXPECT_EQ(trim_right(t[2].text), "CODE      FUNCTION" + sp(21) + "CODE       FUNCTION");
  EXPECT_EQ(t[4].row, 6);
  EXPECT_EQ(t[4].field, 1);
  // The width stops before the name: " 1     " is 7 characters, and for status 30 the 12 blanks
  // and 8 characters of number give 20. The row of A's is still stored in the text, beyond that
  // width.
  EXPECT_EQ(t[4].width, 7);
  EXPECT_EQ(t[4].text, padded(" 1     " + rep('A', 20)).substr(0, 74));
  EXPECT_EQ(t[33].row, 20);
  EXPECT_EQ(t[33].field, 30);
  EXPECT_EQ(t[33].width, 20);
  EXPECT_EQ(t[33].text, padded(sp(12) + " 30     " + rep('A', 20)).substr(0, 74));
}

// The column editor reads only records 1 to 8; the rest keep what a form wrote.
TEST(Zemb01HeaderFile, ListAfterFormKeepsTheLaterRecords) {
  TestMachine m;
  set_up(m, 20);
  const std::string form = m.file(kHead);
  ASSERT_EQ(form.size(), 34U * 81U);
  // The second set-up runs on the same disc and replaces the first 648 bytes in place. Records 9
  // to 34 of the form must survive, so the file may not be cut or created anew with eight records.
  set_up(m, 13);
  const std::string list = m.file(kHead);
  ASSERT_EQ(list.size(), form.size());
  EXPECT_EQ(list.substr(8 * 81), form.substr(8 * 81));
  EXPECT_EQ(head_line(m, 1), padded(sp(25) + "INDIVIDUAL ORDER ENTRY"));
}

TEST(Zemb01HeaderFile, UnwritableHeaderFileReturnsToTheMenu) {
  TestMachine m;
  // The fault makes the writing of the header file fail. The queued key must be used up by the
  // end, which shows that the message waits for a key before control returns to the menu. Without
  // the fault, screen 2 goes on to ZEMB03.
  m.faults().fail_rename = 1;
  m.type("x");
  EXPECT_EQ(set_up(m, 2), ProgramName::ZEMB02);
  EXPECT_EQ(m.trimmed(1), "SCREEN HEADER FILE NOT WRITTEN");
  EXPECT_EQ(m.keys.left(), 0U);
  EXPECT_FALSE(m.disc.exists(kHead));
}

// ---------------------------------------------------------------------------------------
// Headings that carry data.

TEST(Zemb01SideData, SizePanelWithFewerThanFourSizes) {
  // The panel puts size k on row k + 4, and header records 5 to 8 take up the first four. With two
  // sizes on the disc, records 7 and 8 still carry the "!!" bar, and the picture continues it down
  // to row 19.
  TestMachine m;
  m.put_file("B:FINT.ZEM", test::list_bytes(kFint, {test::record(kFint, {{"5X7", 0}}),
                                                    test::record(kFint, {{"8X10", 0}})}));
  for (int type : {1, 2}) {
    set_up(m, 13, type);
    const int d = type == 2 ? 1 : 0;
    EXPECT_EQ(head_line(m, 5),
              padded(" ---   ----''---      -''-      ---''---    -'-        -'-       !! 5X7"));
    EXPECT_EQ(head_line(m, 6), padded(" III   AAAAAAAAAA     AAAAAAAAAA   A        II         III"
                                      "       !! 8X10"));
    EXPECT_EQ(head_line(m, 7), padded(sp(65) + "!! "));
    EXPECT_EQ(head_line(m, 8), padded(sp(65) + "!! "));
    EXPECT_EQ(m.text(5 + d, 66, 13), "!! 5X7       ");
    EXPECT_EQ(m.text(6 + d, 66, 14), "!! 8X10       ");
    for (int r = 7; r <= 19; ++r) EXPECT_EQ(m.trimmed(r + d), sp(65) + "!!") << r;
    EXPECT_EQ(m.trimmed(3 + d),
              "ENTRY                 PRINT       PKG/                 PROOF     !! DEF. SIZES");
  }
}

TEST(Zemb01SideData, SizePanelReadsUpToTheEndRecord) {
  TestMachine m;
  std::string bytes;
  for (int k = 1; k <= 6; ++k) bytes += size_record("S" + std::to_string(k));
  // The third record starts at byte 94 and is replaced by one of the same length, so the records
  // after it stay aligned.
  bytes.replace(2 * 47, 47, size_record("HELD", 0));  // size 3: not live, still shown
  // The end record stops the reading, so AFTER must not appear: S6 is on row 10 and row 11 shows
  // the bare bar.
  bytes += size_record("LR", kEndRecord) + size_record("AFTER");
  m.put_file("B:FINT.ZEM", bytes);
  set_up(m, 13);
  EXPECT_EQ(m.trimmed(7), sp(65) + "!! HELD");
  EXPECT_EQ(m.trimmed(10), sp(65) + "!! S6");
  EXPECT_EQ(m.trimmed(11), sp(65) + "!!");
}

TEST(Zemb01SideData, ProductCodePanelWithTwentyTwoCodes) {
  TestMachine m;
  std::vector<Record> codes;
  // Twenty-two codes fill the left column of 15 and 7 places of the right one. Code k stands on
  // row k + 4 with code k + 15 beside it, so row 11 shows C7 and C22 and the right side is empty
  // from row 12 on.
  for (int k = 1; k <= 22; ++k)
    codes.push_back(test::record(kPint, {{"C" + std::to_string(k), 0}}));
  m.put_file("B:PINT.ZEM", test::list_bytes(kPint, codes));
  auto code = [](int k) {
    std::string c = "C" + std::to_string(k);
    c.resize(10, ' ');
    return c;
  };
  for (int type : {1, 2}) {
    set_up(m, 12, type);
    const int d = type == 2 ? 1 : 0;
    EXPECT_EQ(head_line(m, 5), padded("---  ---''----  -''-      -''-  -'-  -'-    -'-    -'- !! " +
                                      code(1) + " " + code(16)));
    EXPECT_EQ(head_line(m, 8), padded(sp(55) + "!! " + code(4) + " " + code(19)));
    // The whole row is compared with its header record, because the picture and the file must show
    // the same heading.
    EXPECT_EQ(m.row(6 + d), head_line(m, 6));
    for (int k = 5; k <= 15; ++k) {
      const std::string right = k + 15 <= 22 ? code(k + 15) : "";
      EXPECT_EQ(m.trimmed(k + 4 + d), trim_right(sp(55) + "!! " + code(k) + " " + right)) << k;
    }
    EXPECT_EQ(m.trimmed(11 + d), sp(55) + "!! C7         C22");
  }
}

// A code that is not live is left empty and the reading goes on up to the end record.
TEST(Zemb01SideData, ProductCodeNotLiveLeavesAnEmptyCode) {
  TestMachine m;
  // The held record keeps its place: row 6 ends at the bar and THIRD stays on row 7 instead of
  // moving up. AFTER follows the end record and must not appear. The size panel differs, as it
  // shows the name of a record that is not live.
  std::string bytes = encode(kPint, test::record(kPint, {{"FIRST", 0}})) +
                      encode(kPint, test::record(kPint, {{"HELD", 0}}, 0)) +
                      encode(kPint, test::record(kPint, {{"THIRD", 0}})) +
                      encode(kPint, test::record(kPint, {{"LR", 0}}, kEndRecord)) +
                      encode(kPint, test::record(kPint, {{"AFTER", 0}}));
  m.put_file("B:PINT.ZEM", bytes);
  set_up(m, 12);
  EXPECT_EQ(m.text(5, 56, 14), "!! FIRST      ");
  EXPECT_EQ(m.trimmed(6), " II  AAAAAAAAAA AAAAAAAAAA  A    II   A      A      A  !!");
  EXPECT_EQ(m.trimmed(7), sp(55) + "!! THIRD");
  EXPECT_EQ(m.trimmed(9), sp(55) + "!!");
}

TEST(Zemb01SideData, TotalsScreensKeepTheirColumnsWhenSizesAreMissing) {
  TestMachine m;
  // Sizes alternate between two heading rows, 5X7 on the upper and 8X10 on the lower. The third
  // record is not live, and neither it nor 11X14 after it may appear.
  std::string bytes =
      size_record("5X7") + size_record("8X10") + size_record("GONE", 0) + size_record("11X14");
  m.put_file("B:FINT.ZEM", bytes);
  for (int screen : {26, 27}) {
    for (int type : {1, 2}) {
      set_up(m, screen, type);
      const int d = type == 2 ? 1 : 0;
      const std::string ten = sp(10);
      // Missing sizes are replaced by blanks of full width, because the ENTRY heading must stay at
      // column 72 and NO. at column 76 however many sizes exist.
      EXPECT_EQ(head_line(m, 3), padded(sp(11) + "!! 5X7       " + "  " + ten + "  " + ten + "  " +
                                        ten + " " + ten + "   ENTRY"));
      EXPECT_EQ(head_line(m, 4), padded(std::string(screen == 26 ? "PROOF   " : "RL-FR   ") +
                                        "   !!     8X10      " + sp(47) + " NO."));
      EXPECT_EQ(head_line(m, 5), padded(" NO.   FRMT!!" + sp(66)));
      EXPECT_EQ(
          head_line(m, 6),
          padded(
              " ---   ----!! -----------------------------------------------------------------"));
      const std::string grid =
          "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .";
      EXPECT_EQ(head_line(m, 7), padded(grid));
      EXPECT_EQ(head_line(m, 8), padded(grid));
      EXPECT_EQ(m.text(3 + d, 72, 8), "   ENTRY");
      EXPECT_EQ(m.text(4 + d, 76, 4), " NO.");
      EXPECT_EQ(m.text(4 + d, 19, 4), "8X10");
      for (int r = 7; r <= 16; ++r) EXPECT_EQ(m.trimmed(r + d), grid) << r;
      for (int r = 17; r <= 19; ++r) EXPECT_EQ(m.trimmed(r + d), "") << r;
      // the k-th dot stands at column 14 + 4(k - 1)
      for (int k = 1; k <= 15; ++k) EXPECT_EQ(m.screen.at(9 + d, 14 + 4 * (k - 1)).ch, '.');
    }
  }
}

TEST(Zemb01SideData, AlbumHeadingWithPurchaserIndexZero) {
  TestMachine m;
  m.block.account_number = 5;
  m.block.album_entry = 1;
  // The account number forms the two-digit end of the file name, so account 5 reads NDE05. A
  // purchaser exists in the list, yet index 0 selects none and SMITH must stay out of the heading.
  m.put_file("B:NDE05.ZEM", test::list_bytes(kNde, {test::record(kNde, {{"SMITH", 0}})}));
  m.put_file("B:ADE05.ZEM", test::list_bytes(kAde, {test::record(kAde, {{"", 0}, {"10X10", 0}})}));
  set_up(m, 14);
  // An empty name adds no characters at all, not ten blanks, so the rest of the heading moves
  // left. Seven blanks remain after the colon: two before the name and five after it.
  EXPECT_EQ(m.trimmed(3), "PURCHASER:       PAGE SIZE:  10X10         ALBUM NO.:   1");
  EXPECT_EQ(head_line(m, 3), padded("PURCHASER:       PAGE SIZE:  10X10         ALBUM NO.:   1"));
  EXPECT_EQ(m.trimmed(5), "PAGE  NO.  PRINT     PKG/  OV/PR   ----------PROOF #------------");
}

TEST(Zemb01SideData, AlbumHeadingNamesThePurchaser) {
  TestMachine m;
  m.block.account_number = 12;
  m.block.album_entry = 1;
  m.put_file("B:NDE12.ZEM", test::list_bytes(kNde, {test::record(kNde, {{"SMITH", 0}}),
                                                    test::record(kNde, {{"JONES", 0}})}));
  // The purchaser index counts from 1, so 2 picks JONES. The heading shows the album entry from
  // the block, 1, and not the " 3" held in the record.
  m.put_file("B:ADE12.ZEM",
             test::list_bytes(kAde, {test::record(kAde, {{"", 2}, {"8X10", 0}, {" 3", 0}})}));
  for (int type : {1, 2}) {
    set_up(m, 14, type);
    EXPECT_EQ(m.trimmed(type == 2 ? 4 : 3),
              "PURCHASER:  JONES          PAGE SIZE:  8X10          ALBUM NO.:   1");
  }
  // no album entry on the disc: empty names
  m.block.album_entry = 4;
  set_up(m, 14);
  EXPECT_EQ(m.trimmed(3), "PURCHASER:       PAGE SIZE:      ALBUM NO.:   4");
}

TEST(Zemb01SideData, TimelineShowsTheDefinedTaskNames) {
  TestMachine m;
  // The task names sit in records 23 to 30 of this file, so 22 empty records of 81 bytes come
  // first. Each later record has a status byte and four names of 20 characters. Record 23 holds
  // tasks 1 to 4 and record 30 holds 29 to 32, of which the screen uses the first two.
  std::string master(22 * 81, '\0');
  for (int rec = 23; rec <= 30; ++rec) {
    std::string text;
    for (int j = 0; j < 4; ++j) {
      std::string name = "TASK " + std::to_string(4 * (rec - 23) + j + 1);
      name.resize(20, ' ');
      text += name;
    }
    // Record 24 is marked as not live, but its tasks 5 to 8 are still expected on the screen, as
    // the checks for tasks 5 and 6 show.
    master += std::string(1, static_cast<char>(rec == 24 ? 0 : kLive)) + text;
  }
  m.put_file("B:MASINT.ZEM", master);
  auto name = [](int k) {
    std::string n = "TASK " + std::to_string(k);
    n.resize(20, ' ');
    return n;
  };
  set_up(m, 19, 1);
  EXPECT_EQ(m.row(6), padded(" 1     " + name(1) + sp(10) + "   16     " + name(16)));
  EXPECT_EQ(m.row(11), padded(" 6     " + name(6) + sp(12) + " 21     " + name(21)));
  EXPECT_EQ(m.row(20), padded(" 15    " + name(15) + sp(12) + " 30     " + name(30)));
  RecordFile head(m.disc, kHead, 81);
  const auto labels = read_label_records(head, 34);
  EXPECT_EQ(labels[0].width, 56);
  // Here the width covers the task name as well: 31 is more than the 27 characters of number and
  // name. On the definitions screen it is 7 and ends before the name.
  EXPECT_EQ(labels[5].width, 31);
  EXPECT_EQ(trim_right(labels[5].text), " 2     TASK 2");
  EXPECT_EQ(labels[20].field, 17);
  EXPECT_EQ(labels[20].width, 34);
  EXPECT_EQ(trim_right(labels[20].text), "   17     TASK 17");

  // machine type 2 keeps 20 tasks: from task 6 on the rows show the left part only
  set_up(m, 19, 2);
  // With the shift, task k stands on row k + 6. Task 5 is the last with a partner, task 20, and
  // task 15 closes the left column on row 21.
  EXPECT_EQ(m.row(7), padded(" 1     " + name(1) + sp(12) + " 16     " + name(16)));
  EXPECT_EQ(m.row(11), padded(" 5     " + name(5) + sp(12) + " 20     " + name(20)));
  EXPECT_EQ(m.row(12), padded(" 6     " + name(6)));
  EXPECT_EQ(m.row(21), padded(" 15    " + name(15)));
}

TEST(Zemb01SideData, DefinitionsTimelineOnMachineTypeTwo) {
  TestMachine m;
  set_up(m, 10, 2);
  // The definitions screen has the same limit as the task screen: status 20 is the last one on the
  // right, and row 12 shows status 6 alone.
  EXPECT_EQ(m.trimmed(11), " 5     " + rep('A', 20) + sp(12) + " 20     " + rep('A', 20));
  EXPECT_EQ(m.trimmed(12), " 6     " + rep('A', 20));
}

// ---------------------------------------------------------------------------------------
// Hand-over.

TEST(Zemb01HandOver, EveryScreenGoesToItsProgram) {
  using P = ProgramName;
  // The vector has 43 places so that the screen number is the index, with place 0 unused. Numbers
  // not set below keep ZEMB02: 6, 9, 17, 24, 25, 34 and 35, the same ones the next test uses.
  std::vector<P> expected(43, P::ZEMB02);
  for (int s : {1, 4, 7, 8, 10, 18, 19, 20, 21}) expected[s] = P::ZEMB04;
  for (int s : {2, 3, 5, 11, 12, 13, 14, 15, 16, 22, 23}) expected[s] = P::ZEMB03;
  for (int s : {26, 27, 37, 38, 39, 40}) expected[s] = P::ZEMB07;
  expected[36] = P::ZEMB06;
  for (int s : {41, 42}) expected[s] = P::ZEMB05;
  for (int s : {28, 29, 33}) expected[s] = P::ZEMB08;
  for (int s : {30, 31, 32}) expected[s] = P::ZEMB09;
  for (int s = 1; s <= 42; ++s) {
    TestMachine m;
    m.block.account_number = 3;
    m.block.queue_item = 4;
    // The block is copied before the run because the set-up works on the original. The account and
    // queue numbers must pass through to the next program unchanged.
    const HandOverBlock before = m.block;
    EXPECT_EQ(set_up(m, s), expected[static_cast<std::size_t>(s)]) << "screen " << s;
    EXPECT_EQ(m.block.account_number, before.account_number);
    EXPECT_EQ(m.block.queue_item, before.queue_item);
    EXPECT_EQ(m.keys.left(), 0U);
  }
}

TEST(Zemb01HandOver, UnusedNumbersReturnToTheMenuWithoutDrawing) {
  for (int s : {6, 9, 17, 24, 25, 34, 35, 0, -1, 43, 99}) {
    TestMachine m;
    // Text already on the screen shows whether the set-up drew or cleared anything. Numbers
    // outside 1 to 42 must leave it alone just like the gaps within the range.
    m.console.write("MENU STILL HERE");
    EXPECT_EQ(set_up(m, s), ProgramName::ZEMB02) << s;
    EXPECT_EQ(m.trimmed(1), "MENU STILL HERE") << s;
    EXPECT_FALSE(m.disc.exists(kHead)) << s;
  }
}

TEST(Zemb01HandOver, AccessDeniedWithoutTheStartProgram) {
  TestMachine m;
  // Machine type 0 is refused before the screen number counts: screen 2 is valid, but control goes
  // to the operating system and no header file is written.
  EXPECT_EQ(set_up(m, 2, 0), ProgramName::OperatingSystem);
  EXPECT_EQ(m.trimmed(1), "ACCESS DENIED");
  EXPECT_FALSE(m.disc.exists(kHead));
}

// On machine type 2 the form editor writes its messages where the cursor stands.
TEST(Zemb01HandOver, FormCursorOnMachineTypeTwo) {
  for (int s : {1, 4, 7, 10, 18, 19, 20, 21}) {
    TestMachine m;
    set_up(m, s, 2);
    // Row 22 is the free row between the picture and the dashed line on row 23. The cursor has to
    // be put back there after the legend on row 24 is drawn, or the editor's messages would land
    // on the legend.
    EXPECT_EQ(m.screen.cursor_row, 22) << s;
    EXPECT_EQ(m.screen.cursor_column, 1) << s;
    EXPECT_EQ(m.trimmed(22), "") << s;
    EXPECT_EQ(m.trimmed(23), rep('-', 79)) << s;
    EXPECT_EQ(m.trimmed(1), "") << s;
  }
  // a list screen leaves the cursor after its legend
  TestMachine list;
  set_up(list, 2, 2);
  EXPECT_EQ(list.screen.cursor_row, 24);
}

TEST(Zemb01HandOver, ColoursOfTheBlockAreApplied) {
  TestMachine m;
  // The block holds colours as fractions and the screen takes whole numbers, rounded to the
  // nearest: 14.4 gives 14 and 0.6 gives 1. Dropping the fraction would turn the background into
  // 0.
  m.block.foreground_colour = 14.4F;
  m.block.background_colour = 0.6F;
  m.block.border_colour = 3.0F;
  set_up(m, 5);
  EXPECT_EQ(m.screen.at(1, 30).fg, 14);
  // The last cell of the screen carries no text, so its background shows that the colour covers
  // the whole screen and not just the written parts.
  EXPECT_EQ(m.screen.at(24, 80).bg, 1);
  EXPECT_EQ(m.screen.border, 3);
}

}  // namespace
}  // namespace zembra
