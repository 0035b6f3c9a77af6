/*
 * Fixed layout data for the setup screens, and the functions that turn it into text rows and
 * labels. A screen number leads through screen_entry to a catalogue entry, and the other public
 * functions take that entry to build its title, header lines, lower rows, form picture or key
 * legend. The tables are constexpr and checked while compiling, so nothing has to be set up before
 * the first call and no call changes them. What varies at run time, such as task, size and product
 * names, comes in through SideData, and the machine type selects a few variants.
 */
#include "setup/catalogue.h"

#include <span>

#include "common/cursor.h"
#include "common/key_legend.h"
#include "common/text.h"

namespace zembra::setup {

namespace {

// The titles of the form screens; the headings of the list and summary screens are shared
// with the report programs.
constexpr ScreenHeading kFormHeadings[] = {
    {1, "STUDIO IDENTIFICATION", 25},
    {4, "INVOICE COMMENTS / TAX-DISCOUNT RATES INITIALIZATION", 20},
    {7, "COLOR LAB IDENTIFICATION", 25},
    {8, "COLOR LAB IDENTIFICATION", 25},
    {10, "TRACKING STATUS TIMELINE DEFINITIONS", 20},
    {18, "NOTES", 37},
    {19, "CUSTOMER STATUS TRACKING TIMELINE", 20},
    {20, "CUSTOMER ACCOUNT FACT SHEET", 25},
    {21, "ALBUM COVER/PAGE DATA ENTRY", 25},
};

// Form titles come from the table above, while list and summary entries use screen_heading.
// headed() below rejects a shared heading that carries a form screen's number, so a title is kept
// in one place only.
constexpr const ScreenHeading* form_heading(int number) {
  return find_heading(kFormHeadings, number);
}

// Only the number is given, and the other members keep their defaults. title_line and header_lines
// test the heading for null, so such an entry gives an empty title.
constexpr ScreenEntry unused_screen(int number) {
  return {number};
}
// Forms all go to one program and lists to another, so both are fixed in these helpers. Summary
// screens are spread over several programs, which is why summary_screen takes the program as a
// parameter.
constexpr ScreenEntry form_screen(int number) {
  return {number, ScreenKind::Form, ProgramName::ZEMB04, form_heading(number)};
}
constexpr ScreenEntry list_screen(int number) {
  return {number, ScreenKind::List, ProgramName::ZEMB03, screen_heading(number)};
}
constexpr ScreenEntry summary_screen(int number, ProgramName served_by) {
  return {number, ScreenKind::Summary, served_by, screen_heading(number)};
}

// Index = screen number; numbers the catalogue does not use stay unused entries.
constexpr ScreenEntry kCatalogue[] = {
    unused_screen(0),
    form_screen(1),
    list_screen(2),
    list_screen(3),
    form_screen(4),
    list_screen(5),
    unused_screen(6),
    form_screen(7),
    form_screen(8),
    unused_screen(9),
    form_screen(10),
    list_screen(11),
    list_screen(12),
    list_screen(13),
    list_screen(14),
    list_screen(15),
    list_screen(16),
    unused_screen(17),
    form_screen(18),
    form_screen(19),
    form_screen(20),
    form_screen(21),
    list_screen(22),
    list_screen(23),
    unused_screen(24),
    unused_screen(25),
    summary_screen(26, ProgramName::ZEMB07),
    summary_screen(27, ProgramName::ZEMB07),
    summary_screen(28, ProgramName::ZEMB08),
    summary_screen(29, ProgramName::ZEMB08),
    summary_screen(30, ProgramName::ZEMB09),
    summary_screen(31, ProgramName::ZEMB09),
    summary_screen(32, ProgramName::ZEMB09),
    summary_screen(33, ProgramName::ZEMB08),
    unused_screen(34),
    unused_screen(35),
    summary_screen(36, ProgramName::ZEMB06),
    summary_screen(37, ProgramName::ZEMB07),
    summary_screen(38, ProgramName::ZEMB07),
    summary_screen(39, ProgramName::ZEMB07),
    summary_screen(40, ProgramName::ZEMB07),
    summary_screen(41, ProgramName::ZEMB05),
    summary_screen(42, ProgramName::ZEMB05),
};

// Proves that an entry's position equals its number, which lets screen_entry index the table
// without searching. If the entry for 6 were left out, screen 7 would stand at index 6 and the
// comparison 7 != 6 would stop the build. The final test also ties the table's length to
// kLastScreen, so both must change together.
constexpr bool numbered_in_order() {
  int n = 0;
  for (const ScreenEntry& e : kCatalogue) {
    if (e.number != n++) return false;
  }
  return n == kLastScreen + 1;
}
static_assert(numbered_in_order(), "the catalogue is indexed by screen number");

// Every screen in use has its heading (reading a missing one stops the compiler), and every
// shared heading belongs to a list or summary screen.
constexpr bool headed() {
  for (const ScreenEntry& e : kCatalogue) {
    // The kind is tested first, so the heading pointer of an unused entry is not followed.
    if (e.kind != ScreenKind::Unused && e.heading->number != e.number) return false;
  }
  for (const ScreenHeading& heading : kScreenHeadings) {
    // The heading's number is used directly as an index. One beyond the table's end is no valid
    // constant expression, so that mistake stops the build too.
    const ScreenKind kind = kCatalogue[heading.number].kind;
    if (kind != ScreenKind::List && kind != ScreenKind::Summary) return false;
  }
  return true;
}
static_assert(headed(), "a heading for every screen in use");

// One line of a form as displayed. Rows count from 1, so form_picture stores row 4 at index 3;
// rows a picture does not name stay a single blank.
struct PictureRow {
  int row;
  std::string_view text;
};

// A label record: the text that stands before a field, and the number of that field. Field 0 marks
// text without a field, such as a section heading. The width is stored separately because it
// cannot be derived from the text: on screen 20 "ACCT#:  " has 8 characters and width 11.
struct LabelPlace {
  int row;
  int field;
  int width;
  std::string_view text;
};

// Screen 1: the studio's own identification.
constexpr PictureRow kStudioPicture[] = {
    {4, "        STUDIO NAME:               AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {6, "        STUDIO ADDRESS:            AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {8, "        CITY,STATE,ZIP:            AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {10, "        TELEPHONE:                 AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {12, "        SALES TAX (%):             II.II"},
    {14, "        DISCOUNT RATE (%):         II.II"},
    {16, "        STUDIO NAME (NEG. LABEL):  AAAAAAAAAAAAAAAAAAA"},
};
// form_picture puts the title label in first, so these follow as records 2 to 8. Each text repeats
// the start of its picture row up to the entry area, here 35 characters; a changed caption has to
// be changed in both tables.
constexpr LabelPlace kStudioLabels[] = {
    // record 1: the title line, width 46
    {4, 1, 35, "        STUDIO NAME:               "},
    {6, 2, 35, "        STUDIO ADDRESS:            "},
    {8, 3, 35, "        CITY,STATE,ZIP:            "},
    {10, 4, 35, "        TELEPHONE:                 "},
    {12, 5, 35, "        SALES TAX (%):             "},
    {14, 6, 35, "        DISCOUNT RATE (%):         "},
    {16, 7, 35, "        STUDIO NAME (NEG. LABEL):  "},
};

// Screens 7 and 8: one colour laboratory each, the same picture.
constexpr PictureRow kLabPicture[] = {
    {4, "           LAB NAME:              AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {6, "           LAB ADDRESS:           AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {8, "           CITY,STATE,ZIP:        AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {10, "           TELEPHONE:             AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {12, "           CUSTOMER SERVICE REP:  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {14, "           LAB ACCOUNT NUMBER:    IIIII"},
};
// Screens 7 and 8 both point to this table, so an edit changes both. The texts are 34 characters
// long but the width is 35, so the two numbers must not be assumed equal.
constexpr LabelPlace kLabLabels[] = {
    // record 1: the title line, width 49
    {4, 1, 35, "           LAB NAME:              "},
    {6, 2, 35, "           LAB ADDRESS:           "},
    {8, 3, 35, "           CITY,STATE,ZIP:        "},
    {10, 4, 35, "           TELEPHONE:             "},
    {12, 5, 35, "           CUSTOMER SERVICE REP:  "},
    {14, 6, 35, "           LAB ACCOUNT NUMBER:    "},
};

// Rates
constexpr PictureRow kRatesPicture[] = {
    {3, "  STATE SALES TAX RATE (%):  III.II       STUDIO DISCOUNT RATE (%):  III.II"},
    {5, "  INDIVIDUAL ORDER INVOICE:"},
    {7, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {8, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {9, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {11, "  TOTAL ACCOUNT ORDER INVOICE:"},
    {13, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {14, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {15, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {17, "  COLOR LAB ORDER INVOICE:"},
    {19, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {20, "    AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
};
// Row 3 holds two fields, so it has two labels, the second starting with the gap after the first
// field. The section headings have field 0 and take no number: fields 3 to 5 belong to the first
// section, 6 to 8 to the second, and 9 and 10 to the third.
constexpr LabelPlace kRatesLabels[] = {
    // record 1: the title line, width 72
    {3, 1, 29, "  STATE SALES TAX RATE (%):  "},
    {3, 2, 34, "       STUDIO DISCOUNT RATE (%):  "},
    {5, 0, 27, "  INDIVIDUAL ORDER INVOICE:"},
    {7, 3, 4, "    "},
    {8, 4, 4, "    "},
    {9, 5, 4, "    "},
    {11, 0, 30, "  TOTAL ACCOUNT ORDER INVOICE:"},
    {13, 6, 4, "    "},
    {14, 7, 4, "    "},
    {15, 8, 4, "    "},
    {17, 0, 30, "  COLOR LAB ORDER INVOICE:"},
    {19, 9, 4, "    "},
    {20, 10, 4, "    "},
};
// FactSheet
constexpr PictureRow kFactSheetPicture[] = {
    {3, "ACCT#:  IIIII  BOOK DATE:  AAAAAAAA   NEW/REOR:  A    ACCT. LINK:  IIIII"},
    {4, "(GROOM)  FIRST NAME:  AAAAAAAAAAAAAAA    LAST NAME:  AAAAAAAAAAAAAAA"},
    {5, "(BRIDE)  FIRST NAME:  AAAAAAAAAAAAAAA    LAST NAME:  AAAAAAAAAAAAAAA"},
    {6, "CURRENT ADDR:  AAAAAAAAAAAAAAAAAAAAAAAAA   CITY:  AAAAAAAAAAAAAAA  ZIP:  IIIII"},
    {7, "FUTURE ADDR:   AAAAAAAAAAAAAAAAAAAAAAAAA   CITY:  AAAAAAAAAAAAAAA  ZIP:  IIIII"},
    {8, "PHONE:  (DAY) (III) III-IIII XIIII    (EVE) (III) III-IIII XIIII"},
    {9, "WEDDING/ASSIGNMENT DATE:  II/II/II    REFERRED BY:  AAAAAAAAAAAAAAA"},
    {10, "PRE-BRIDAL LOCATION:  AAAAAAAAAAAAAAAAAAAAAAAAA  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {11, "WEDDING LOCATION:     AAAAAAAAAAAAAAAAAAAAAAAAA  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {12, "RECEPTION LOCATION:   AAAAAAAAAAAAAAAAAAAAAAAAA  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {13, "NO. IN WEDDING PARTY:  II     NO. OF INVITED GUESTS:  III"},
    {14, "BRIDE'S PARENTS:  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {15, "GROOM'S PARENTS:  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {16, "ENGAGEMENT SITTING DATE:  II/II/II"},
    {17, "COMMENTS:  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
    {18, "           AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"},
};
// Fields are numbered from left to right and then down the rows, 1 to 33. Where two fields share a
// row with only a gap between them, as 19 and 20 do, the second label is just blanks. Field 33
// continues the comments on a row of its own, so its label is 11 blanks that bring it under field
// 32.
constexpr LabelPlace kFactSheetLabels[] = {
    // record 1: the title line, width 52
    {3, 1, 11, "ACCT#:  "},
    {3, 2, 14, "BOOK DATE:  "},
    {3, 3, 13, "NEW/REOR:  "},
    {3, 4, 13, " ACCT. LINK:  "},
    {4, 5, 22, "(GROOM)  FIRST NAME:  "},
    {4, 6, 16, "    LAST NAME:  "},
    {5, 7, 22, "(BRIDE)  FIRST NAME:  "},
    {5, 8, 16, "    LAST NAME:  "},
    {6, 9, 16, "CURRENT ADDR:  "},
    {6, 10, 10, "   CITY:  "},
    {6, 11, 8, "  ZIP:  "},
    {7, 12, 16, "FUTURE ADDR:   "},
    {7, 13, 10, "   CITY:  "},
    {7, 14, 8, "  ZIP:  "},
    {8, 15, 15, "PHONE:  (DAY) "},
    {8, 16, 11, "    (EVE) "},
    {9, 17, 26, "WEDDING/ASSIGNMENT DATE:  "},
    {9, 18, 17, "    REFERRED BY:  "},
    {10, 19, 22, "PRE-BRIDAL LOCATION:  "},
    {10, 20, 2, "  "},
    {11, 21, 22, "WEDDING LOCATION:     "},
    {11, 22, 2, "  "},
    {12, 23, 22, "RECEPTION LOCATION:   "},
    {12, 24, 2, "  "},
    {13, 25, 23, "NO. IN WEDDING PARTY:  "},
    {13, 26, 29, "     NO. OF INVITED GUESTS:  "},
    {14, 27, 18, "BRIDE'S PARENTS:  "},
    {14, 28, 1, " "},
    {15, 29, 18, "GROOM'S PARENTS:  "},
    {15, 30, 1, " "},
    {16, 31, 26, "ENGAGEMENT SITTING DATE:  "},
    {17, 32, 11, "COMMENTS:  "},
    {18, 33, 11, "           "},
};
// AlbumCover
constexpr PictureRow kAlbumCoverPicture[] = {
    {3, "          ALBUM MANUFACTURER:                AAAAAAAAAAAAAAAAAAAA"},
    {4, "               ALBUM COVER MATERIAL:         AAAAAAAAAAAAAAAAAAAA"},
    {5, "               ALBUM COVER STYLE #/COLOR:    AAAAAAAAAAAAAAAAAAAA"},
    {6, "          IMPRINTING ON ALBUM COVER"},
    {7, "               NAMES ON FRONT:               AAAAAAAAAAAAAAAAAAAA"},
    {8, "               DATE:                         AAAAAAAAAAAAAAAAAAAA"},
    {9, "               SPINE:                        AAAAAAAAAAAAAAAAAAAA"},
    {10, "               MONOGRAM:                     AAA"},
    {11, "               PRINT STYLE:                  AAAAAAAAAA"},
    {12, "          PRINT STUDIO NAME  (Y/N):          A"},
    {13, "          PAGES"},
    {14, "               COLOR:                        AAAAAAAAAA"},
    {15, "               FRAME COLOR:                  AAAAAAAAAA"},
    {16, "               COUNT (1 SIDE = 1 PAGE):      II"},
    {17, "          CAMEO ON COVER"},
    {18, "               SIZE:                         AAAA"},
    {19, "               SHAPE (RECT/OVAL):            AAAA"},
    {20, "               PROOF ID NO.:                 III"},
};
// The headings on rows 6, 13 and 17 take no field number, so numbering runs on across them: row 12
// is field 9 and row 14 is field 10.
constexpr LabelPlace kAlbumCoverLabels[] = {
    // record 1: the title line, width 52
    {3, 1, 45, "          ALBUM MANUFACTURER:                "},
    {4, 2, 45, "               ALBUM COVER MATERIAL:         "},
    {5, 3, 45, "               ALBUM COVER STYLE #/COLOR:    "},
    {6, 0, 35, "          IMPRINTING ON ALBUM COVER"},
    {7, 4, 45, "               NAMES ON FRONT:               "},
    {8, 5, 45, "               DATE:                         "},
    {9, 6, 45, "               SPINE:                        "},
    {10, 7, 45, "               MONOGRAM:                     "},
    {11, 8, 45, "               PRINT STYLE:                  "},
    {12, 9, 45, "          PRINT STUDIO NAME  (Y/N):          "},
    {13, 0, 15, "          PAGES"},
    {14, 10, 45, "               COLOR:                        "},
    {15, 11, 45, "               FRAME COLOR:                  "},
    {16, 12, 45, "               COUNT (1 SIDE = 1 PAGE):      "},
    {17, 0, 24, "          CAMEO ON COVER"},
    {18, 13, 45, "               SIZE:                         "},
    {19, 14, 45, "               SHAPE (RECT/OVAL):            "},
    {20, 15, 45, "               PROOF ID NO.:                 "},
};

// Screen 18: sixteen rows of two 35-character note lines.
constexpr std::string_view kNotesRow =
    "  AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
constexpr int kNotesFirstRow = 3;
constexpr int kNotesLines = 16;

// Ties a screen number to its picture and labels. The spans only refer to the constant arrays
// above and copy nothing, which is how two screens can share one pair of tables. title_width is
// the width of the title's label record.
struct FormTable {
  int number;
  int title_width;
  std::span<const PictureRow> picture;
  std::span<const LabelPlace> labels;
};

// Screens 10, 18 and 19 are forms as well but have no row here, because form_picture handles them
// before it searches this table. Each number may occur once: the search does not stop at a match,
// so a second row would append its labels to the first one's.
constexpr FormTable kForms[] = {
    {1, 46, kStudioPicture, kStudioLabels},
    {4, 72, kRatesPicture, kRatesLabels},
    {7, 49, kLabPicture, kLabLabels},
    {8, 49, kLabPicture, kLabLabels},
    {20, 52, kFactSheetPicture, kFactSheetLabels},
    {21, 52, kAlbumCoverPicture, kAlbumCoverLabels},
};

// Screen 22 on machine type 2: ten status columns (that machine keeps 20 tasks).
constexpr std::array<std::string_view, 6> kAccountLinesKaypro = {
    "                                                    STATUS CODES",
    "ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1 ",
    "NO.  NAME        NO.     ACCT   DATE     UPDT    1 3 5 7 9 1 3 5 7 9 ",
    "---  ----        ---     ----   ----     ----    - - - - - - - - - - ",
    " II  AAAAAAAAAA  IIIII     A    II/II/II II/II   * * * * * * * * * * ",
    ""};

// Screens 26 and 27: the fixed parts around the fifteen size columns.
constexpr std::string_view kTotalsUnderline =
    " ---   ----!! -----------------------------------------------------------------";
// The first dot stands in column 14 and the others follow every 4 columns, so dot k is in column
// 14 + 4 * (k - 1). totals_lines places the size names by this spacing, so the grid and the
// headings have to be changed together.
constexpr std::string_view kDotGrid =
    "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

// Screens 10 and 19: the status timeline, tasks 1 to 15 at the left and 16 to 30 at the right.
constexpr int kTimelineRows = 15;

// One blank fewer after a two-digit number keeps the task names in one column: "9" with 5 blanks
// and "10" with 4 both take 6 characters.
std::string timeline_left(int k, std::string_view task) {
  return decimal_text(k) + blanks(k < 10 ? 5 : 4) + fit(task, 20);
}

// Called with k from 16 to 30, always two digits, so the gap after the number needs no adjusting
// as it does on the left. The leading blanks differ by screen because timeline adds 10 more
// between the halves when it is not defining.
std::string timeline_right(int k, std::string_view task, bool defining) {
  return blanks(defining ? 12 : 2) + decimal_text(k) + blanks(5) + fit(task, 20);
}

// Serves two screens: 10, where the task names are entry areas, and 19, where the stored names are
// shown with a further column beside them. It fills rows 3 to 20 and appends to form.labels, so
// the title label must already be in place.
void timeline(const ScreenEntry& screen, int machine_type, const SideData& data,
              FormPicture& form) {
  const bool defining = screen.number == 10;
  // k counts from 1. On screen 19 all thirty names are read whatever the machine type, so
  // data.task_names must have 30 entries; screen 10 does not read them.
  auto task = [&](int k) {
    return defining ? repeat('A', 20) : data.task_names[static_cast<std::size_t>(k - 1)];
  };
  // Screen 10 has no such column. Four blanks take the place of the four-character word so that
  // the right half of the heading stays in the same column on both screens.
  auto heading = [&](std::string_view word) {
    return defining ? std::string(4, ' ') : std::string(word);
  };
  form.rows[2] = "STATUS    TIMELINE  " + blanks(10) + heading("TASK") +
                 "     STATUS     TIMELINE   " + blanks(10) + heading("TASK");
  form.rows[3] = "CODE      FUNCTION  " + blanks(10) + heading("DONE") +
                 "     CODE       FUNCTION   " + blanks(10) + heading("DONE");
  form.rows[4] = "----      --------  " + blanks(10) + heading("----") +
                 "     ----       --------   " + blanks(10) + heading("----");
  for (int r = 3; r <= 5; ++r) {
    form.labels.push_back({r, 0, 74, form.rows[static_cast<std::size_t>(r - 1)]});
  }
  // The right half's labels are collected separately and appended after the loop, so the records
  // run through fields 1 to 15 and then 16 to 30 instead of alternating.
  std::vector<LabelRecord> right;
  for (int k = 1; k <= kTimelineRows; ++k) {
    const std::string left = timeline_left(k, task(k));
    const std::string other = timeline_right(k + 15, task(k + 15), defining);
    std::string& row = form.rows[static_cast<std::size_t>(5 + k - 1)];
    row = left;
    // Leaves out the right half of a row when its task is beyond what the machine keeps. With 20
    // tasks, rows k = 1 to 5 get tasks 16 to 20 and the later rows show the left half only. The
    // limit applies to the rows; the labels below are added for every k.
    if (k + kTimelineRows <= machine_layout(machine_type).timeline_tasks) {
      // Both screens end up with 12 blanks between the halves: screen 10 has all 12 inside the
      // right text, screen 19 has 10 here and 2 there. The split matters because the right text is
      // also used alone as a label.
      row += (defining ? "" : blanks(10)) + other;
    }
    // On screen 10 the label width ends just past the number and its gap: 6 + 1 = 7 on the left
    // and 12 + 2 + 5 + 1 = 20 on the right. On screen 19 the width has to reach beyond the task
    // name as well, hence 31 and 34.
    form.labels.push_back({5 + k, k, defining ? 7 : 31, left});
    right.push_back({5 + k, k + 15, defining ? 20 : 34, other});
  }
  form.labels.insert(form.labels.end(), right.begin(), right.end());
}

void notes(FormPicture& form) {
  for (int k = 0; k < kNotesLines; ++k) {
    form.rows[static_cast<std::size_t>(kNotesFirstRow + k - 1)] = std::string(kNotesRow);
  }
  // The fields run down the left column as 1 to 16 and then down the right one as 17 to 32, so
  // neighbours on one line are 16 apart. The label widths 2 and 4 go with labels of two blanks
  // each.
  for (int k = 1; k <= kNotesLines; ++k) form.labels.push_back({3 + k, k, 2, "  "});
  for (int k = 1; k <= kNotesLines; ++k) form.labels.push_back({3 + k, 16 + k, 4, "  "});
}

// Title label widths for the screens that have no row in kForms to hold them.
constexpr int kNotesTitleWidth = 42;
constexpr int kTimelineTitleWidth = 56;

// k counts from 1 and is not checked here; the callers use 1 to 15, so data.size_names needs 15
// entries.
std::string size_name(const SideData& data, int k) {
  return data.size_names[static_cast<std::size_t>(k - 1)];
}

// k counts from 1 and is not checked here. Screen 12 shows codes k and k + 15 side by side, so k
// reaches 30 and data.product_codes needs that many entries.
std::string product_code(const SideData& data, int k) {
  return data.product_codes[static_cast<std::size_t>(k - 1)];
}

// Screens 26 and 27: size k heads the column one right of the k-th dot, by turns on
// lines 3, 4 and 5.
void totals_lines(const ScreenEntry& screen, const SideData& data,
                  std::array<std::string, 8>& lines) {
  auto s = [&](int k) { return size_name(data, k); };
  // The names are inserted as they come, so they must already be padded to one width. With ten
  // characters, name 1 starts in column 15, and ten plus the gap of two puts name 4 in column 27,
  // one right of the fourth dot at 26.
  lines[2] = blanks(11) + "!! " + s(1) + "  " + s(4) + "  " + s(7) + "  " + s(10) + " " + s(13) +
             "   ENTRY";
  // Both words are padded to 8 characters, so the "!!" stays in column 12 on either screen.
  lines[3] = std::string(screen.number == 26 ? "PROOF   " : "RL-FR   ") + "   !!     " + s(2) +
             "  " + s(5) + "  " + s(8) + "  " + s(11) + " " + s(14) + " NO.";
  lines[4] = std::string(" NO.   FRMT") + "!!         " + s(3) + "  " + s(6) + "  " + s(9) + "  " +
             s(12) + " " + s(15);
  lines[5] = std::string(kTotalsUnderline);
  lines[6] = std::string(kDotGrid);
  lines[7] = std::string(kDotGrid);
}

}  // namespace

// A number out of range gives entry 0, which is unused, so callers need no null check and can test
// the kind instead. The reference points into the constant table and stays valid for the whole
// run.
const ScreenEntry& screen_entry(int number) {
  if (number < kFirstScreen || number > kLastScreen) return kCatalogue[0];
  return kCatalogue[number];
}

// The qualified call names the shared function that works on a heading, not this one, which works
// on a catalogue entry.
std::string title_line(const ScreenEntry& screen) {
  return screen.heading != nullptr ? zembra::title_line(*screen.heading) : std::string();
}

std::array<std::string, 8> header_lines(const ScreenEntry& screen, int machine_type,
                                        const SideData& data) {
  std::array<std::string, 8> lines;
  lines.fill(" ");
  lines[0] = title_line(screen);
  if (screen.heading == nullptr) return lines;
  // Both choices are constant arrays of the same type, so the reference binds to the chosen one
  // without a copy.
  const auto& table =
      screen.number == 22 && machine_type == 2 ? kAccountLinesKaypro : screen.heading->lines;
  for (std::size_t i = 0; i < table.size(); ++i) {
    // An empty table entry is skipped so that its line keeps the single blank from fill instead of
    // becoming an empty string.
    if (!table[i].empty()) lines[i + 2] = std::string(table[i]);
  }
  switch (screen.number) {
    case 12:
      for (int k = 1; k <= 4; ++k) {
        lines[static_cast<std::size_t>(k + 3)] +=
            product_code(data, k) + " " + product_code(data, k + 15);
      }
      break;
    case 13:
      for (int k = 1; k <= 4; ++k) lines[static_cast<std::size_t>(k + 3)] += size_name(data, k);
      break;
    case 14:
      lines[2] = "PURCHASER:  " + data.purchaser + "     PAGE SIZE:  " + data.page_size +
                 "    ALBUM NO.:  " + decimal_text(data.album_entry);
      break;
    case 26:
    case 27:
      totals_lines(screen, data, lines);
      break;
    default:
      break;
  }
  return lines;
}

std::array<std::string, 11> lower_rows(const ScreenEntry& screen, const SideData& data) {
  std::array<std::string, 11> rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The header already shows entries 1 to 4, so row 0 starts with 5 and row 10 ends with 15.
    const int k = static_cast<int>(i) + 5;
    switch (screen.number) {
      case 12:
        rows[i] = blanks(55) + "!! " + product_code(data, k) + " " + product_code(data, k + 15);
        break;
      case 13:
        rows[i] = blanks(65) + "!! " + size_name(data, k);
        break;
      case 26:
      case 27:
        // the dot grid on rows 9 to 16, then three empty rows
        rows[i] = i < 8 ? std::string(kDotGrid) : std::string();
        break;
      default:
        break;
    }
  }
  return rows;
}

// Builds the rows and label records of a form, the title label always first. The kind is not
// checked: a screen that is no form gets its title row, blank rows and no labels.
FormPicture form_picture(const ScreenEntry& screen, int machine_type, const SideData& data) {
  FormPicture form;
  form.rows.fill(" ");
  form.rows[0] = title_line(screen);
  if (screen.number == 10 || screen.number == 19) {
    form.labels.push_back({1, 0, kTimelineTitleWidth, form.rows[0]});
    timeline(screen, machine_type, data, form);
    return form;
  }
  if (screen.number == 18) {
    form.labels.push_back({1, 0, kNotesTitleWidth, form.rows[0]});
    notes(form);
    return form;
  }
  for (const FormTable& table : kForms) {
    if (table.number != screen.number) continue;
    form.labels.push_back({1, 0, table.title_width, form.rows[0]});
    for (const PictureRow& row : table.picture) {
      form.rows[static_cast<std::size_t>(row.row - 1)] = std::string(row.text);
    }
    for (const LabelPlace& label : table.labels) {
      form.labels.push_back({label.row, label.field, label.width, std::string(label.text)});
    }
  }
  return form;
}

// Translates the catalogue's screen kind into the legend's own kind. An unused entry, including
// the one screen_entry returns for a number out of range, has no legend and gives an empty list.
std::vector<std::string> key_legend(const ScreenEntry& screen) {
  switch (screen.kind) {
    case ScreenKind::Form:
      return zembra::key_legend(LegendKind::Form, screen.number);
    case ScreenKind::Summary:
      return zembra::key_legend(LegendKind::Summary, screen.number);
    case ScreenKind::List:
      return zembra::key_legend(LegendKind::List, screen.number);
    case ScreenKind::Unused:
      break;
  }
  return {};
}

}  // namespace zembra::setup
