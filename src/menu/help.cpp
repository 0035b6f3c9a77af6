// The nine help pages, reached by "?" in any selection menu.

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/account_limit.h"
#include "common/cursor.h"
#include "menu/menu_parts.h"

namespace zembra::zemb02 {
namespace {

// Rows count from 1 and write_page starts each text in column 1. The texts are views of string
// literals, so a page table owns no memory.
struct HelpLine {
  int row;
  std::string_view text;
};

// The sign that a key is wanted, on the pages that would otherwise give none.
constexpr std::string_view kPressAnyKey = "  Press any key to continue.";

// Rows without an entry, such as 7 and 13 to 16, stay blank because the screen is cleared before
// each page. The last line only tells the user; the waiting is done in show_help_pages.
constexpr HelpLine kPage1[] = {
    {2, "   The MERIDANE    is designed to help the professional photographer "},
    {3, "keep accurate records of wedding assignments.  It sorts each order into"},
    {4, "separate billings, keeps account of every album page and folio that the"},
    {5, "order requires, and provides the labels for the glassine sleeves used for"},
    {6, "photo lab usage."},
    {8, "   The selection menus are designated by a list of options."},
    {9, "Each selection is preceded by the bracket '[ ]'.  The carriage return"},
    {10, "moves the selector 'X' down to the next selection, and typing 'X' passes"},
    {11, "control to the selection under it.  The backspace key moves the selector"},
    {12, "'X' up to the previous selection."},
    {17, kPressAnyKey},
};

// Three boxes, 18, 19 and 17 columns wide with gaps of 5. A change of width has to be made in
// kBoxSide and in rows 13 and 14 of page 2 as well, or the sides no longer meet the edges.
constexpr std::string_view kBoxEdge =
    "******************     *******************     *****************";
constexpr std::string_view kBoxSide =
    "*                *     *                 *     *               *";

// Rows 11 to 17 build one drawing from the two strings above; the arrows in row 14 fill the
// 5-column gaps exactly.
constexpr HelpLine kPage2[] = {
    {1, "   THE MERIDANE IS DIVIDED INTO 3 SECTIONS:"},
    {3, "    1)  Studio Initialization"},
    {5, "    2)  Customer Account Data Entry"},
    {7, "    3)  Customer Account Process Summary Request"},
    {11, kBoxEdge},
    {12, kBoxSide},
    {13, "*     STUDIO     *     *    CUSTOMER     *     *   CUSTOMER    *"},
    {14, "* INITIALIZATION * --> *   DATA ENTRY    * --> *   SUMMARIES   *"},
    {15, kBoxSide},
    {16, kBoxSide},
    {17, kBoxEdge},
    {20, kPressAnyKey},
};

// From here on no page carries kPressAnyKey, yet each is held for a key in the same way.
constexpr HelpLine kPage3[] = {
    {1, "  The INITIALIZATION phase is divided into 6 segments:"},
    {3, "     1) Package/Studio Expense Definitions"},
    {5, "     2) Gift Folio Inventory Definitions"},
    {7, "     3) Photograph Size Definitions"},
    {9, "     4) Color Lab(s) Identification"},
    {11, "     5) Status Timeline Task Definitions"},
    {13, "     6) Invoice Comments/Sales Tax, Discount Rates"},
    {16, "Once your Studio Initialization data has been input, that information is"},
    {17, "referenced by all customer account data."},
};

// Row 24 is the lowest row used by any page, so a further line has to be checked against the
// height of the screen. The 9 in the heading is plain text, kept in step with the list by hand.
constexpr HelpLine kPage4[] = {
    {1, "  The DATA ENTRY phase is divided into 9 segments:"},
    {3, "     1)  Customer Identification"},
    {5, "     2)  Proof Number / Roll / Frame / Format Identifiers"},
    {7, "     3)  Separate Photograph Orders"},
    {9, "     4)  Album Orders/Album cover Design Selections"},
    {11, "     5)  Gift Folio Orders"},
    {13, "     6)  Package Orders/Studio Expenses"},
    {15, "     7)  Customer Status Timeline Inputs"},
    {17, "     8)  Album Cover Design Selections"},
    {19, "     9)  Scratch Pad Notes"},
    {22, "  Customer orders are input via multiple data categories.  A single order"},
    {23, "may need two or more input routines, for example to cover an album"},
    {24, "purchase, a gift folio and a separate photograph order."},
};

// The item numbers are part of the texts: adding or removing one means renumbering those after it
// and correcting the 13 in row 1.
constexpr HelpLine kPage5[] = {
    {1, "  The PROCESS SUMMARY phase is divided into 13 segments:"},
    {3, "     1)  Individual Summary - Photograph Purchase Billings"},
    {4, "     2)  Individual Summary - Photograph Purchases Defined by Proof Number"},
    {6, "     3)  Summary/Analysis - Proof ID Directory Duplication Search"},
    {7, "     4)  Summary/Analysis - Album Purchases"},
    {8, "     5)  Summary/Analysis - Gift Folio Purchases"},
    {10, "     6)  Composite Summary - Photographs ordered by Proof Number"},
    {11, "     7)  Composite Summary - Photographs ordered by Roll/Frame Number"},
    {12, "     8)  Composite Summary - Album pages required for Order"},
    {13, "     9)  Composite Summary - Gift Folios required for Order"},
    {14, "    10)  Composite Summary - Paper Folders required for Order"},
    {15, "    11)  Composite Summary - Total Purchase by Account"},
    {16, "    12)  Composite Summary - Net Profit for Studio"},
    {17, "    13)  Composite Summary - Color Laboratory Order Invoice"},
    {20, "Individual summaries are ordered by purchaser.  Composite summaries list"},
    {21, "the total quantity of products required to fulfill an order."},
};

// The CR entry runs over rows 13 to 15, its later rows indented by spaces in the string. These
// lines only describe the keys; the table has no link to the code that acts on them.
constexpr HelpLine kPage6[] = {
    {1, "    The data input routines allow user inputs via a set of control key "},
    {2, "sequences.   The following control keys are listed below:"},
    {4, "         CTRL-A    -   ADD      new entry"},
    {5, "         CTRL-D    -   DELETE   existing entry"},
    {6, "         CTRL-E    -   EDIT     existing entry"},
    {7, "         CTRL-G    -   GENERATE negative glassine labels"},
    {8, "         CTRL-I    -   INSERT   new entry between entries"},
    {9, "         CTRL-L    -   LIST     screen data to printer"},
    {10, "         CTRL-N    -   NEXT     screen view"},
    {11, "         CTRL-P    -   PREVIOUS screen view"},
    {12, "         ESC       -   ESCAPE   function and return to menu"},
    {13, "         CR        -   CARRIAGE RETURN/ENTER (special 'DITTO'"},
    {14, "                                             key for ADD mode, acknowledge"},
    {15, "                                             input for all other data entry"},
    {17, "    The allowable control key sequences for each display is listed at the"},
    {18, "bottom of its screen.  All other control keys are disabled for the"},
    {19, "current function."},
};

// Page 7, in row order (the KAYPRO console places texts in reading order); a row that shows
// a limit the programs enforce has its figure after its text.
enum class Figure : std::uint8_t {
  // The text is written as it stands, as for headings and for a limit already spelled out in it.
  None,
  Fixed,     // the limit beside it
  Accounts,  // the accounts a disc takes on this drive and machine
  Tasks,     // the tasks a timeline shows on this machine
};
// limit is read only for Figure::Fixed; the account and task figures are worked out when the page
// is written. The defaults let a plain line give just its row and text.
struct RestrictionLine {
  int row;
  std::string_view text;
  Figure figure = Figure::None;
  int limit = 0;
};
// Texts that take a figure end in "- " with the dashes in one column, so the figures line up. A
// limit given by a constant follows that constant; one written in digits, such as the 250 in row
// 22, does not.
constexpr RestrictionLine kPage7[] = {
    {2, "            CURRENT MERIDANE    PROGRAM RESTRICTIONS"},
    {5, "  PER DISC :"},
    {6, "             1.  Max # Accounts                    - ", Figure::Accounts},
    {7, "             2.  Max # Tracking Tasks              - ", Figure::Tasks},
    {8, "             3.  Max # Package/Studio Exp. Items   - ", Figure::Fixed, kMaxPackageTable},
    {9, "             4.  Max # Gift Folio Types            - ", Figure::Fixed, kMaxFolios},
    {12, "  PER ACCOUNT :"},
    {14, "             1.  Max # Proofs                      - ", Figure::Fixed, kMaxProofs},
    {15, "             2.  Max # Photograph Entries          - ", Figure::Fixed, kMaxPhotographs},
    {16, "             3.  Max # Albums                      - ", Figure::Fixed, 3},
    {17, "             4.  Max # Gift Folios                 - ", Figure::Fixed,
     kMaxFolioPurchases},
    {18, "             5.  Max # Purchasers                  - ", Figure::Fixed, kMaxPurchasers},
    {19, "             6.  Max # Package/Studio Exp. Entries - ", Figure::Fixed,
     kMaxPackagePurchases},
    {20, "             7.  Max # Credit/Payment Entries      - ", Figure::Fixed, kMaxPayments},
    {21, "             8.  Max # Different Negative Labels "},
    {22, "                   Generated                       - 250"},
};

// The figures are typed into the texts, padded by hand to three places as on page 7: "  4", " 96"
// and "999".
constexpr HelpLine kPage8[] = {
    {3, "  PER ALBUM :"},
    {5, "             1.  Max # Pages                       -  96"},
    {6, "             2.  Max # Prints/Page                 -   4"},
    {9, "  PER GIFT FOLIO : "},
    {11, "             1.  Max # Adjacent Sides              -   3"},
    {12, "             2.  Max # Prints/Adjacent Side        -   4"},
    {15, "  PER COLOR LAB NEGATIVE LABEL :"},
    {17, "             1.  Max # Labels Across Page          -   2"},
    {18, "             2.  Max # Print Sizes Listed          -   9"},
    {19, "             3.  Max # Prints Ordered/Print Size   - 999"},
};

constexpr HelpLine kPage9[] = {
    {6, "                For further discussion on specific functions, "},
    {10, "                Refer to the 'MERIDANE    USER'S GUIDE'"},
};

// Writes the lines in table order, so the tables keep their rows ascending for the console that
// places texts in reading order.
void write_page(Console& console, std::span<const HelpLine> lines) {
  for (const HelpLine& line : lines) write_at(console, line.row, 1, line.text);
}

// Page 7 with the figures of this drive and machine.
void write_restrictions(Console& console, const HandOverBlock& block) {
  for (const RestrictionLine& line : kPage7) {
    std::string text(line.text);
    if (line.figure != Figure::None) {
      const int limit = line.figure == Figure::Accounts ? account_limit(block)
                        : line.figure == Figure::Tasks  ? machine_layout(console).timeline_tasks
                                                        : line.limit;
      std::string figure = std::to_string(limit);
      // Pads the figure to three places: "4" gets two blanks, "96" one. The min keeps the unsigned
      // subtraction from wrapping round for four or more digits, which then get no padding.
      figure.insert(0, 3 - std::min<std::size_t>(3, figure.size()), ' ');
      text += figure;
    }
    write_at(console, line.row, 1, text);
  }
}

}  // namespace

// Shows the pages in fixed order, one key each; no key skips, goes back or leaves early. The empty
// seventh entry only keeps the place of page 7, so it and the test for index 6 must move together
// if a page is added before it.
void show_help_pages(Console& console, const HandOverBlock& block) {
  // Page 7 is written with this drive's and machine's figures.
  const std::array<std::span<const HelpLine>, 9> pages = {kPage1, kPage2, kPage3, kPage4, kPage5,
                                                          kPage6, {},     kPage8, kPage9};
  // Takes the caller's picture off the screen; write_page writes only its own rows and would leave
  // the rest standing.
  console.clear_screen();
  for (std::size_t page = 0; page < pages.size(); ++page) {
    if (page == 6) {
      write_restrictions(console, block);
    } else {
      write_page(console, pages[page]);
    }
    console.wait_key();
    // Runs after the last page too, so the caller gets back an empty screen and has to draw its
    // own again.
    console.clear_screen();
  }
}

}  // namespace zembra::zemb02
