// Every report screen of the real zembra on the KAYPRO console (--machine 2), reached
// through the menus from the real set-up: the picture one row lower than on the IBM PC,
// the account line on row 24 from column 1, and nothing scrolled.

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;
using test::list_bytes;
using test::record;

// Both console types are given identical discs, driven through the same menu keys in tmux panes of
// their own, and compared screen by screen. The disc is written before the program starts; a
// session then has to be taken into the account menu before a report can be asked for. Each
// report's keys are counted from the top of that menu, so the loop goes back there before the next
// report. The type 2 picture is checked against the type 1 picture moved down one row, and a few
// rows are also checked against fixed text.
constexpr const char* kProgram = ZEMBRA_BINARY;
constexpr const char* kAccountMenuTitle = "ACCOUNT DATA ENTRY SELECTION MENU";

// One 81-byte record: the live status byte, then the text in a field of 80. Unused records are 81
// zero bytes, so both kinds keep the same stride.
std::string form_line(const std::string& text) {
  return std::string(1, static_cast<char>(kLive)) + fit(text, 80);
}

Field text(const std::string& t) {
  return {t, 0};
}
// The value is narrowed to 16 bits; the callers pass only 1 and 2.
Field number(int n) {
  return {"", static_cast<std::int16_t>(n)};
}

// Account 1 (SMITH) with something for every report: prints, a gift folio, an album, a
// package and a payment, under the studio's price tables.
void put_account(Disc& disc) {
  std::string master;
  // Counting from 1 keeps r equal to the record number, so record r begins at byte (r - 1) * 81;
  // record 31 is at 2430.
  for (int r = 1; r <= 34; ++r) {
    if (r == 3) {
      master += form_line("KAYPRO DISC");
    } else if (r == 31) {
      // The name is set in a field of 40 so that the address begins at text column 41. The same
      // name ends the account line expected on row 24.
      master += form_line(fit("PORTRAITS BY ANN", 40) + "12 MAIN STREET");
    } else if (r >= 32) {
      master += form_line("");
    } else {
      master += std::string(81, '\0');
    }
  }
  // Three empty records put the live one fourth, at byte 243. Its name follows the status byte and
  // a field of 50, so SMITH begins at byte 51 of the record.
  std::string cust(3 * 81, '\0');
  cust += form_line(fit("1", 50) + "SMITH");
  // The expected rows in kWays depend on these values and on the order of the records. Of the
  // album prints (B:APR01.ZEM), number 1 with quantity 2 gives "2-5X7 O" and number 2 with
  // quantity 1 gives "1-8X10 P", the first and second entries of B:FINT.ZEM. Moving a price entry
  // or a purchaser therefore changes what the reports show.
  const std::vector<std::pair<std::string, std::string>> files = {
      {"B:MASINT.ZEM", master},
      {"B:CUST01.ZEM", cust},
      {"B:CUSDIR.ZEM", encode(kCusdir, record(kCusdir, {text("SMITH"), text("1"), text("N"),
                                                        text("06/14"), text("07/01")}))},
      {"B:FINT.ZEM",
       list_bytes(kFint, {record(kFint, {text("5X7"), text("10.00"), text("2.50"), text("2.75"),
                                         text("8.00"), text("2.00"), text("2.25")}),
                          record(kFint, {text("8X10"), text("20.00"), text("4.50"), text("4.75"),
                                         text("16.00"), text("4.00"), text("4.25")})})},
      {"B:GINT.ZEM",
       list_bytes(kGint, {record(kGint, {text("TRIPLE"), text("30.00"), text("10.00"), text("3"),
                                         text("5X7"), text("THREE SIDED FOLIO")})})},
      {"B:PINT.ZEM",
       list_bytes(kPint, {record(kPint, {text("PKG-A"), text("99.00"), text("50.00"), text("40.00"),
                                         text("20.00"), text("PACKAGE A")})})},
      {"B:NDE01.ZEM",
       list_bytes(kNde, {record(kNde, {text("JONES")}), record(kNde, {text("SMITH")})})},
      {"B:IDE01.ZEM", list_bytes(kIde, {record(kIde, {text(""), text("1"), text(""), text("H")}),
                                        record(kIde, {text(""), text("2"), text(""), text("V")}),
                                        record(kIde, {text(""), text("3"), text(""), text("S")})})},
      {"B:FDE01.ZEM",
       list_bytes(kFde, {record(kFde, {number(1), number(1), text("F"), text("2"), text("3")}),
                         record(kFde, {number(2), number(2), text("D"), text("1"), text("1")})})},
      {"B:GDE01.ZEM",
       list_bytes(kGde, {record(kGde, {number(1), number(1), text("1"), text("L"), number(1),
                                       text("O"), text("1"), text("2")})})},
      {"B:ADE01.ZEM",
       list_bytes(kAde, {record(kAde, {number(2), text("10X10"), text("1"), text("2")})})},
      {"B:APR01.ZEM",
       list_bytes(kApr, {record(kApr, {number(1), text("F"), text("O"), text("2"), text("3")}),
                         record(kApr, {number(2), text("D"), text("P"), text("1")})})},
      {"B:PDE01.ZEM", list_bytes(kPde, {record(kPde, {number(1), number(1), text("F"), text("1"),
                                                      text("Y"), text("N"), text("Y")})})},
      {"B:MDE01.ZEM", list_bytes(kMde, {record(kMde, {number(1), text("06/14/87"), text("CHECK"),
                                                      text("P"), text("50.00")})})},
  };
  const Status saved = disc.replace_all(files);
  // A fatal assertion needs a function returning void, and it leaves only this function; the
  // caller carries on to start the program.
  ASSERT_TRUE(saved.ok()) << saved.error();
}

// How to reach one report and how to recognise it. The row is counted from 1, so the test takes
// one off before indexing the screen; the title is looked for anywhere in row 2.
struct ReportWay {
  const char* name;
  // From the account data entry selection menu: "x" chooses, "Enter" moves down.
  std::vector<std::string> keys;
  const char* title;
  int row;  // machine type 2: the report's first line and how it begins
  const char* first_line;
};

// Appends n moves down and the choosing "x" to the keys that open a menu: down(2, {"x"}) gives x,
// Enter, Enter, x, which is item 3 of the menu opened by the first x. The keys come in by value,
// so the shared menu vectors stay unchanged.
std::vector<std::string> down(int n, std::vector<std::string> keys) {
  std::vector<std::string> all(static_cast<std::size_t>(n), "Enter");
  all.push_back("x");
  keys.insert(keys.end(), all.begin(), all.end());
  return keys;
}

// The purchaser sales summary menu is item 1 of the account menu, the account product
// sales summary menu item 1 of that one.
const std::vector<std::string> kPurchaserMenu = {"x"};
const std::vector<std::string> kProductMenu = {"x", "x"};

// These entries copy the two menu vectors while the program's statics are being built, in the
// order they are written, so the vectors have to stay above this table.
const ReportWay kWays[] = {
    {"individual invoice", down(2, kPurchaserMenu), "CUSTOMER ORDER COST SUMMARY", 10,
     "     1     5X7 FIRST PRINT"},
    {"total invoice", down(3, kPurchaserMenu), "TOTAL ORDER COST SUMMARY", 10,
     "     1     5X7 FIRST PRINT"},
    {"order summary", down(4, kPurchaserMenu), "SEPARATE PHOTOGRAPH ORDER SUMMARY", 8,
     "5X7                       2    003S"},
    {"album analysis", down(5, kPurchaserMenu), "ALBUM PAGE FORMAT SUMMARY", 10,
     "SMITH       10X10        1     2   5X7"},
    {"folio analysis", down(6, kPurchaserMenu), "GIFT FOLIO PRINT FORMAT ANALYSIS", 10,
     " 1  JONES      TRIPLE     1    L    2  5X7"},
    {"proof sorted", down(1, kProductMenu), "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)", 8,
     " 001    H  !!. 1 . 1 .   ."},
    {"roll/frame sorted", down(2, kProductMenu), "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)", 8,
     "001-    H  !!. 1 . 1 .   ."},
    {"folio requirements", down(3, kProductMenu), "GIFT FOLIO ORDER REQUIREMENTS", 10,
     "  1     5X7          2-5X7 O"},
    {"album inserts", down(4, kProductMenu), "ALBUM INSERT ORDER REQUIREMENTS", 10,
     "  3        10X10           2-5X7 O       1-8X10 P"},
    {"paper folders", down(5, kProductMenu), "PAPER FOLDER ORDER REQUIREMENTS", 10,
     "  1        5X7                    SQUARE"},
    {"colour lab 1", down(6, kProductMenu), "COLOR LAB INVOICE SUMMARY", 10, "COLOR LAB 1:"},
    {"colour lab 2", down(7, kProductMenu), "COLOR LAB INVOICE SUMMARY", 10, "COLOR LAB 2:"},
    {"net profit 1", down(8, kProductMenu), "NET PROFIT SUMMARY", 10, "PRINTS FROM COLOR LAB 1:"},
    {"net profit 2", down(9, kProductMenu), "NET PROFIT SUMMARY", 10, "PRINTS FROM COLOR LAB 2:"},
};

// Returning the folder lets the constructor create it inside its initializer list, before tmux is
// handed the path.
std::filesystem::path made(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir / "data");
  return dir;
}

// One session on one machine type, from the main menu into account 1.
class ReportSession {
 public:
  // The machine type goes into both the folder and the tmux name, so the two sessions can run side
  // by side without sharing a disc or a server name.
  ReportSession(int machine_type, const std::filesystem::path& dir)
      : machine_type_(machine_type),
        dir_(made(dir / ("machine" + std::to_string(machine_type)))),
        tmux_("kaypro-reports-" + std::to_string(machine_type), dir_) {}

  // False (with a failure) when the account menu never came.
  bool open_account() {
    Disc disc(dir_ / "data");
    put_account(disc);
    // Both machine types get the same fixed date, so a date on the screen cannot make their
    // pictures differ. Leak detection is switched off for the program under test.
    tmux_.start(
        {kProgram, "--data", (dir_ / "data").string(), "--machine", std::to_string(machine_type_),
         "--printer", "dir:" + (dir_ / "printed").string(), "--date", "12/22/2026"},
        {"ASAN_OPTIONS=detect_leaks=0"});
    if (!tmux_.wait_for("Version 1.23")) return fail("main menu");
    tmux_.keys({"Enter", "x"});
    if (!tmux_.wait_for("ENTER COMMAND? ")) return fail("account directory");
    tmux_.key("C-e");
    if (!tmux_.wait_for("EDIT WHICH ENTRY? ")) return fail("entry prompt");
    // Entry 1 is the only account in the directory written by put_account.
    tmux_.keys({"1", "Enter"});
    return account_menu();
  }

  // The report's first screen, whole: the prompt has come and the pane has settled.
  std::vector<std::string> report(const ReportWay& way) {
    tmux_.keys(way.keys);
    // Rows are counted from 1 here: 19 on type 1 and 20 on type 2, which the test later reads as
    // two[19]. A missing prompt is a non-fatal failure, since a function that returns a value
    // cannot use a fatal one; the screen is still returned for comparison.
    const int prompt_row = 19 + (machine_type_ == 2 ? 1 : 0);
    EXPECT_TRUE(tmux_.wait_for_at(prompt_row, 1, "ENTER COMMAND?")) << way.name << tmux_.dump();
    std::vector<std::string> shown = tmux_.screen();
    // Takes a picture every 50 ms until two in a row are equal, for at most 40 rounds or about 2
    // seconds. A screen that never settles yields its last picture.
    for (int i = 0; i < 40; ++i) {
      std::this_thread::sleep_for(50ms);
      std::vector<std::string> again = tmux_.screen();
      if (again == shown) break;
      shown = std::move(again);
    }
    return shown;
  }

  bool back_to_account_menu() {
    // A single Escape has to reach the account menu, even from a report chosen two menus further
    // down.
    tmux_.key("Escape");
    return account_menu();
  }

  std::string dump() { return tmux_.dump(); }

 private:
  bool account_menu() {
    // The title is awaited on row 1 for both machine types; the one-row shift is applied only to
    // the report screens.
    return tmux_.wait_for_at(1, 23, kAccountMenuTitle) || fail("account menu");
  }
  // Records the failure with the current picture and returns false, so that callers can end with
  // "return fail(...)" or "|| fail(...)".
  bool fail(const char* what) {
    ADD_FAILURE() << "machine type " << machine_type_ << ": no " << what << "\n" << tmux_.dump();
    return false;
  }

  int machine_type_;
  // Has to stay declared before tmux_, whose initializer uses it; members are built in declaration
  // order.
  std::filesystem::path dir_;
  Tmux tmux_;
};

std::string row_of(std::string text) {
  // Pads short text with blanks and cuts longer text, to match a full screen row of 80.
  text.resize(80, ' ');
  return text;
}

TEST(KayproReports, EveryReportScreenStandsOneRowLowerWithTheAccountLineOnRow24) {
  test::TempDir dir;
  ReportSession ibm(1, dir.path());
  ReportSession kaypro(2, dir.path());
  ASSERT_TRUE(ibm.open_account());
  ASSERT_TRUE(kaypro.open_account());
  // The fields add up as 9 + 5 + 9 + 15 = 38 characters, so the studio name begins at column 39.
  const std::string account_line =
      row_of("  ACCT#: " + fit("1", 5) + "   NAME: " + fit("SMITH", 15) + "PORTRAITS BY ANN");
  for (const ReportWay& way : kWays) {
    SCOPED_TRACE(way.name);
    const std::vector<std::string> one = ibm.report(way);
    const std::vector<std::string> two = kaypro.report(way);
    // The sizes are fatal checks because the rows below are indexed directly.
    ASSERT_EQ(two.size(), 24U);
    ASSERT_EQ(one.size(), 24U);
    const std::string pictures =
        "\nmachine type 2:\n" + kaypro.dump() + "machine type 1:\n" + ibm.dump();
    // The frame of the set-up, one row lower; the report's rows with it.
    EXPECT_EQ(two[0], row_of("")) << pictures;
    EXPECT_NE(two[1].find(way.title), std::string::npos) << pictures;
    // Rows 1 to 22 of type 1 have to equal rows 2 to 23 of type 2. Row 23 of type 1 has no
    // partner, since row 24 is the account line on both.
    for (std::size_t r = 0; r < 22; ++r) {
      EXPECT_EQ(two[r + 1], one[r]) << "row " << r + 1 << pictures;
    }
    EXPECT_TRUE(two[static_cast<std::size_t>(way.row - 1)].starts_with(way.first_line))
        << "row " << way.row << pictures;
    EXPECT_EQ(two[19].substr(0, 14), "ENTER COMMAND?") << pictures;
    EXPECT_EQ(two[20], row_of(std::string(79, '-'))) << pictures;
    EXPECT_EQ(two[21].substr(0, 23), "<ESC>    RETURN TO MENU") << pictures;
    EXPECT_EQ(two[22].substr(0, 25), "<CTRL-N> VIEW NEXT SCREEN") << pictures;
    // Row 24 holds the account line alone, from column 1, on both machines.
    EXPECT_EQ(two[23], account_line) << pictures;
    EXPECT_EQ(one[23], account_line) << pictures;
    // The next report's keys count from the first item, so a session that is not back at the menu
    // would choose something else; hence the fatal check.
    ASSERT_TRUE(ibm.back_to_account_menu());
    ASSERT_TRUE(kaypro.back_to_account_menu());
  }
}

}  // namespace
}  // namespace zembra::e2e
