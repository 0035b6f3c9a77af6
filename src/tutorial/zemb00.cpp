// The tutorial ZEMB00: twenty pages of system familiarization, each until a key.

#include <array>
#include <span>
#include <string_view>

#include "common/cursor.h"
#include "tutorial/tutorial.h"

namespace zembra::zemb00 {
namespace {

// One line of a page; text stands at column 5 unless the line says otherwise.
struct PageLine {
  // The tables below use rows 1 to 23. run passes the number on unchanged, so a line's place on
  // the screen is settled here and not by its position in the table.
  int row;
  // The text is a view of a string literal, which lives as long as the program. Nothing in run
  // wraps or cuts it, so it must fit between its column and the right edge of the screen. Blanks
  // at its start or end are written too.
  std::string_view text;
  // An entry of two values gets column 5; a third value overrides it for drawings, headings and
  // indented lists.
  int column = 5;
};

// This page must stay first: its last two rows are where the reader learns that a key leads on,
// and no later page repeats it. The counts of displays are plain text and do not follow the
// program.
constexpr PageLine kPage1[] = {
    {3, "The MERIDANE combines its selection menus with control-key editing"},
    {5, "commands in a sensible way, which makes the system easy to understand"},
    {7, "and easy to use.  Each display is designed for easy data entry, and"},
    {9, "the editing commands that are valid on it are always displayed at the"},
    {11, "bottom of the screen, so you never need to memorize the editing"},
    {13, "commands.   There are currently 17 unique data entry screen displays"},
    {15, "and 14 unique report summary displays."},
    {20, "In reading through this tutorial, each screen will be updated only"},
    {22, "upon you pressing any key to continue."},
};

// The boxes of this diagram join only if every row of it starts at column 1 and keeps its blanks.
// On row 12 the four boxes are 16 characters wide with 4 blanks between, so they start at columns
// 1, 21, 41 and 61. The box of rows 19 to 23 has 20 blanks before it and so stands under the
// second one. A character added on the left shifts the rest of its row.
constexpr PageLine kPage2[] = {
    {2, "The MERIDANE   is structured in block diagram form as follows:"},
    {4, R"(         ************** <-------------------------------> ....................)", 1},
    {5, R"(START -> *    MAIN    *       ****************            :   SYSTEM HELP    :)", 1},
    {6, R"(         *    MENU    * ----->*    STUDIO    *            :     DISPLAYS     :)", 1},
    {7, R"(  END <- *            * <-----*INITIALIZATION*            :                  :)", 1},
    {8, R"(         **************       *     MENU     * ---------->:..................:)", 1},
    {9, R"(          :  ^       ^        ****************                       ^)", 1},
    {10, R"(          :  :       :       .-------------------+-------------------+)", 1},
    {11, R"(          v  :       :       :                   :                   :)", 1},
    {12, R"(................    ****************    ****************    ****************)", 1},
    {13, R"(:   ACCOUNT    :    *   ACCOUNT    *    *   ACCOUNT    *    *   ACCOUNT    *)", 1},
    {14, R"(:  SELECTION   :--->*  DATA ENTRY  *--->*   PURCHASE   *--->*   PRODUCT    *)", 1},
    {15, R"(:   DISPLAY    :    *     MENU     *    * SUMMARY MENU *    * SUMMARY MENU *)", 1},
    {16, R"(:..............:    ****************    ****************    ****************)", 1},
    {17, R"(                        :      ^  ^                                  :)", 1},
    {18, R"(                        v      :  '----------------------------------')", 1},
    {19, R"(                    ****************)", 1},
    {20, R"(                    *    MULT.     *)", 1},
    {21, R"(                    *   PRINTOUT   *)", 1},
    {22, R"(                    *     MENU     *)", 1},
    {23, R"(                    ****************)", 1},
};

// The key names start at column 10 and the explanations at column 33. Rows 6 and 7 hold both in
// one string: 23 characters come before "Moves", and 10 + 23 gives 33, where the separate lines
// that follow are placed. Changing a key name means adjusting the blanks after it.
constexpr PageLine kPage3[] = {
    {1, "The selection menus are grouped for easy access.   You only need"},
    {3, "to remember the following 4 keys for using the menus:"},
    {6, "Carriage Return/    -  Moves the selection cursor 'X' from", 10},
    {7, "  Enter (CR)           one function DOWN to the next function.", 10},
    {8, "If at the BOTTOM function on menu, the next", 33},
    {9, "'CR' will move the 'X' to the TOP function", 33},
    {10, "of the menu", 33},
    {12, "Backspace (BKSP)    -  Moves the selection cursor 'X' one", 10},
    {13, "function UP from the previous function.", 33},
    {14, "If at the TOP function on menu, the next", 33},
    {15, "'BKSP' will move the 'X' to the BOTTOM ", 33},
    {16, "function of the menu", 33},
    {18, "Alphabet (X or x)   -  Selects that function for EXECUTION", 10},
    {20, "Alphabet (?)        -  Control passed to series of HELP screens", 10},
};

// The rows go by twos, with a step of three from 11 to 14 to set off the second paragraph. The
// marks described here belong to another menu, so a change to its keys or its 'P' needs a change
// to this text.
constexpr PageLine kPage4[] = {
    {1, "One of the selection menus allows the preselection of many different"},
    {3, "reports.  Mark each report you want with an X, then move the 'X' to"},
    {5, "the 'EXECUTE SELECTED PRINTOUTS' option and type X once more.  All of"},
    {7, "the marked reports are then printed one after the other, without any"},
    {9, "further questions, so that a whole set of printouts can be left to"},
    {11, "run by itself."},
    {14, "The same 'CR'/'BKSP'/'X' keys are used to move and select functions"},
    {16, "in this menu.  Typing X on a function shows a 'P' in its box, so you"},
    {18, "can see at a glance which reports are preselected.  Typing X on the"},
    {20, "same function again makes the 'P' disappear, and that report is no"},
    {22, "longer selected."},
};

// The heading stands at column 20 and its items at 23, a layout the next two pages share. The item
// numbers are part of the text, so adding or moving an item means renumbering by hand.
constexpr PageLine kPage5[] = {
    {2, "Listed below are the separate functions addressed by the MERIDANE  :"},
    {5, "STUDIO INITIALIZATION DATA ENTRY FUNCTIONS", 20},
    {7, "1.  Color Lab Identification", 23},
    {8, "2.  Status Timeline Task Labels", 23},
    {9, "3.  Photograph Sizes/Cost Definitions", 23},
    {10, "4.  Gift Folio Sizes/Cost Definitions", 23},
    {11, "5.  Package/Studio Expense/Cost Definitions", 23},
    {12, "6.  Invoice Comments/Tax, Discount Rates", 23},
};

// Item 11 starts one column further left than the others. Its number has two digits, so from
// column 22 its period falls on column 24 and its title on 27, in line with "1." from column 23.
constexpr PageLine kPage6[] = {
    {3, "CUSTOMER ACCOUNT DATA ENTRY FUNCTIONS", 20},
    {5, "1.  Fact Sheet", 23},
    {6, "2.  Status Tracking Timeline", 23},
    {7, "3.  Proof Set Directory/Definitions", 23},
    {8, "4.  Separate Photograph Purchases", 23},
    {9, "5.  Album Purchase Summary", 23},
    {10, "6.  Album Photograph Purchases", 23},
    {11, "7.  Album Purchase Cover Design", 23},
    {12, "8.  Gift Folio Photograph Purchases", 23},
    {13, "9.  Package Purchase/Studio Expenses", 23},
    {14, "11.  Scratch Pad Notes", 22},
    {17, "ACTIVE ACCOUNT SUMMARY FUNCTIONS", 20},
    {19, "1.  Active Account Tracking Status", 23},
};

// There are three levels here: headings at 20, numbered items at 23 and lettered ones at 27. An
// item's number, period and two blanks take four columns, so the letters stand right under the
// first letter of the item's title.
constexpr PageLine kPage7[] = {
    {3, "SINGLE ACCOUNT SUMMARY FUNCTIONS", 20},
    {5, "1.  Cost Summary", 23},
    {6, "a)  Individual Purchase Billing", 27},
    {7, "b)  Total Account Billing", 27},
    {8, "c)  Color Lab Billing (2 Labs)", 27},
    {9, "d)  Net Profit Analysis (2 Labs)", 27},
    {11, "2.  Photograph Summary/Analysis", 23},
    {12, "a)  Separate Photograph Orders", 27},
    {13, "b)  Album Photograph Order/Analysis", 27},
    {14, "c)  Gift Folio Photograph Order/Analysis", 27},
    {15, "d)  Proof ID directory Duplication Search", 27},
    {17, "3.  Product Requirements Summary", 23},
    {18, "a)  Photographs Required (Proof # Sorted)", 27},
    {19, "b)  Photographs Required (Roll/Frame # Sorted)", 27},
    {20, "c)  Album Pages Required", 27},
    {21, "d)  Gift Folios Required", 27},
    {22, "e)  Paper Folders Required", 27},
};

// The sample screen is a fixed drawing, and none of its entries is read from a disc. The frame is
// 77 characters wide from column 1. Text put between the borders must replace as many blanks as it
// has characters, or the right border of that row moves.
constexpr PageLine kPage8[] = {
    {1, "A typical screen looks like this:"},
    {4, "+---------------------------------------------------------------------------+", 1},
    {5, ":                          INDIVIDUAL ORDER ENTRY                           :", 1},
    {6, ":                                                                           :", 1},
    {7, ":   Entry No.   Purchaser    Print Size   Qty    Proof #                    :", 1},
    {8, ":   ---------   ---------    ----------   ---    -------                    :", 1},
    {9, ":      1        Dorevara     8x10         3      14                         :", 1},
    {10, ":      2        Zariz        5x7          2      5                          :", 1},
    {11, ":      3        Zariz        5x7          1      187                        :", 1},
    {12, ":      4        etc.         etc.         etc.   etc.                       :", 1},
    {13, ":                                                                           :", 1},
    {14, ":                                                                           :", 1},
    {15, ":                                                                           :", 1},
    {16, ": EDIT WHICH ENTRY? 2                                                       :", 1},
    {17, ": ENTER COMMAND?    ^^^                                                     :", 1},
    {18, ":---------------------------------------------------------------------------:", 1},
    {19, ": <ESC>    RETURN TO MENU       <CTRL-A> ADD ENTRY    <CTRL-L>  LIST OUTPUT :", 1},
    {20, ": <CTRL-N> VIEW NEXT SCREEN     <CTRL-D> DELETE ENTRY <CTRL-G>  GENERATE    :", 1},
    {21, ": <CTRL-P> VIEW PREVIOUS SCREEN <CTRL-E> EDIT ENTRY   <CTRL-I> INSERT ENTRY :", 1},
    {22, "-----------------------------------------------------------------------------", 1},
};

// The two kinds of display are named here, but only the static kind is explained; the column kind
// follows on the next page, so the two pages belong together in this order.
constexpr PageLine kPage9[] = {
    {1, "There are 2 types of data entry displays:  STATIC and COLUMN DYNAMIC"},
    {4, "The STATIC displays have only one entry mode, which is edit.  The"},
    {6, "cursor starts on the first field of the display, and you simply type"},
    {8, "over the data already there.  A carriage return moves the cursor to"},
    {10, "the start of the next entry.  The escape key (ESC) saves the screen"},
    {12, "data on the disc and returns you to a selection menu.  The fact sheet"},
    {14, "and the status timeline of an account are static displays."},
};

// The key lists are set in at column 10 under the sentences that introduce them. The four editing
// commands named on row 3 each get a page of their own later, from page 14 on.
constexpr PageLine kPage10[] = {
    {1, "The COLUMN DYNAMIC displays have 4 editing functions:  "},
    {3, "ADD (CTRL-A),  DELETE (CTRL-D),  EDIT (CTRL-E),  INSERT (CTRL-I)", 10},
    {6, "In addition, there are 2 screen paging functions:  "},
    {8, "VIEW NEXT (CTRL-N),  VIEW PREVIOUS (CTRL-P)", 10},
    {11, "and 2 list output functions:"},
    {13, "LIST OUTPUT TO PRINTER (CTRL-L),  GENERATE ORDER LABELS (CTRL-G)", 10},
    {16, "The escape function (ESC) saves the screen data on the disc and"},
    {18, "returns you to a selection menu."},
};

// The lines are broken by hand and take every second row, so a longer sentence has to be carried
// over into the following entries; nothing flows from one entry to the next.
constexpr PageLine kPage11[] = {
    {1, "Every data entry made by you requires a carriage return to complete"},
    {3, "it.  An entry that is not completed by a carriage return before you"},
    {5, "give a control-key command is not accepted.  Control-key commands may"},
    {7, "be given at any time, but only the ones listed at the bottom of the"},
    {9, "current display will work there.  A command is given by holding down"},
    {11, "the CTRL key while you press the letter of the command, for example"},
    {13, "CTRL and A together to add a new entry.  The command keys of each"},
    {15, "display are listed on its bottom rows."},
};

// The underline described here can be seen in the sample screen of page 8, below its 'ENTER
// COMMAND?' prompt, so that page should come before this one.
constexpr PageLine kPage12[] = {
    {1, "Every field has the column size defined by a series of tilde symbols"},
    {3, "('^^^^^^^') underlining it.  Your input cannot be longer than the"},
    {5, "field length shown by that underline."},
    {10, "If you give a control-key command in error in a column display, you"},
    {12, "can leave it by giving another one, such as CTRL-N or CTRL-P, which"},
    {14, "only change the screen view."},
};

// The two blanks at the start of row 3 are a paragraph indent kept inside the text, with the
// column left at 5. The sentence begun on row 9 runs on through the short row 11 to row 13, so
// these entries must be edited together.
constexpr PageLine kPage13[] = {
    {1, "EXCEPTION:"},
    {3, "  Once you have selected a printout control-key command (CTRL-L or"},
    {5, "CTRL-G), let the printout run to completion, until the 'ENTER COMMAND?'"},
    {7, "prompt is shown again.  Should the printer jam, you may have to restart"},
    {9, "the computer.  Set the printer to the top of a page, then call up the"},
    {11, "same function again, the one that was"},
    {13, "currently executing after retyping 'ZEMBRA'."},
};

// From here to page 18 each page takes one command and names it with its key on row 1: CTRL-A,
// CTRL-E, CTRL-I, CTRL-D and ESC. The later ones build on the earlier, so the order matters.
constexpr PageLine kPage14[] = {
    {1, "ADDING NEW DATA (CTRL-A) has a time saving 'repeat/ditto' feature."},
    {3, "CTRL-A puts the cursor on the bottom row of the list, in the first"},
    {5, "column, ready for the new entry.  A column whose heading underline"},
    {7, "carries the ditto code (---''--- or -'-) is copied from the row just"},
    {9, "above when you type a carriage return in it, so that you need not"},
    {11, "type the same purchaser or print size over and over again.  Type new"},
    {13, "data over it whenever the entry differs, and end each column with a"},
    {15, "carriage return as usual."},
};

// The next two pages lean on this one: inserting is explained as being like editing, and a deleted
// entry is brought back with CTRL-E.
constexpr PageLine kPage15[] = {
    {1, "EDIT/MODIFY EXISTING DATA (CTRL-E) allows you to modify an existing"},
    {3, "entry.  Give the number of the entry; the carriage return then moves"},
    {5, "the cursor to the column you want to change.  Type the new data over"},
    {7, "the old and enter it with a carriage return.  A carriage return on a"},
    {9, "column you do not type in keeps what it holds."},
    {11, "Only the entries shown on the screen can be edited.  The other entries"},
    {13, "are brought into view with CTRL-N (the next ten entries) or CTRL-P"},
    {15, "(the ten before), and the entry you want is then given by its number"},
    {17, "as before."},
};

// The comparison with editing on row 3 makes sense only after page 15. The new entry goes before
// the number given: with 4 as the answer, it becomes entry 4 and the old entry 4 becomes 5.
constexpr PageLine kPage16[] = {
    {1, "INSERT NEW DATA BETWEEN EXISTING DATA (CTRL-I) allows you to place"},
    {3, "a new entry between two existing ones.  Inserting works like editing,"},
    {5, "with a blank line opened at the position you ask for.  It is useful"},
    {7, "for resequencing album data or proof directory data."},
    {9, "Give the number of the entry that the new one is to come before; the"},
    {11, "entries from there on move down by one."},
};

// Deleting is described as a mark that lasts until ESC, which is why an entry can still be
// restored. The next page completes this by saying what ESC does with the marked entries.
constexpr PageLine kPage17[] = {
    {1, "DELETE EXISTING ENTRY (CTRL-D) allows you to remove an entry from "},
    {3, "the list.  Give the number of the entry to delete.  The deleted entry"},
    {5, "stays on the screen and shows ('* *  D E L E T E D  * *') until you"},
    {7, "leave the display with ESC, which removes it from the list."},
    {11, "An entry deleted by mistake is restored by editing it: give CTRL-E"},
    {13, "with its entry number and move the cursor to its first column.  The"},
    {15, "entry is then part of the list again, with the data it held before"},
    {17, "it was deleted."},
};

// Three lines are enough and need no blank ones after them: run clears the screen between pages,
// so the longer text of page 17 does not show through below.
constexpr PageLine kPage18[] = {
    {1, "SAVE SCREEN DATA/RETURN TO MENU (ESC) exits the current mode and"},
    {3, "saves the list: the entries declared deleted are removed and the"},
    {5, "remaining entries are repacked."},
};

// Row 22 continues the gift folio line above it. That line starts at column 20 and has 25
// characters before its dash, so the dash of the second list is placed at column 45 to stand
// directly beneath.
constexpr PageLine kPage19[] = {
    {1, "UNDEFINED FIELD ERROR CHECKING takes place for all data entry fields."},
    {4, "INTEGER columns allow ONLY digits 0-9, with NO leading zeroes.", 10},
    {7, "DOLLARS & CENTS columns allow up to 0.00-9999.99 data", 10},
    {10, "ALPHANUMERIC (no spaces allowed in field) columns describing", 10},
    {11, "purchasers, print size names, gift folio descriptions, etc.", 20},
    {14, "REQUIRED DATA columns must have a specific alpha character", 10},
    {15, "typed in to continue:", 20},
    {17, "Proof Directory format   -  (H)oriz, (V)ert, (S)quare ", 20},
    {19, "Album Page Data          -  (O)val, (P)remade, (B)oth ", 20},
    {21, "Gift Folio Data          -  (O)val, (P)remade, (B)oth", 20},
    {22, "-  (L)eft, (C)enter, (R)ight", 45},
};

// Being last in kPages, this page is followed by the return from run: the key pressed here ends
// the tutorial.
constexpr PageLine kPage20[] = {
    {2, "The MERIDANE   software program is currently configured for the"},
    {3, "following personal computers:"},
    {6, "1.  KAYPRO II Single Sided Formatted Disc (CP/M Operating System)", 10},
    {8, "2.  IBM PC Double Sided Formatted Disc (MS-DOS Operating System)", 10},
};

// Pages are shown in this order, whatever their names say. Spans let tables of different lengths
// share one array without copying them. The 20 must be raised along with a new page, since too
// many entries do not compile; too few would leave empty spans, each shown as a blank screen
// waiting for a key.
constexpr std::array<std::span<const PageLine>, 20> kPages = {
    kPage1,  kPage2,  kPage3,  kPage4,  kPage5,  kPage6,  kPage7,  kPage8,  kPage9,  kPage10,
    kPage11, kPage12, kPage13, kPage14, kPage15, kPage16, kPage17, kPage18, kPage19, kPage20,
};

}  // namespace

// The block is read for its three colours and left unchanged. The pages are fixed text, so nothing
// about the open account or its drive affects what is shown.
ProgramName run(HandOverBlock& block, Machine& machine) {
  Console& console = machine.console;
  // The colours are set before the first clearing and writing, so that page 1 already appears in
  // them.
  console.set_colours(colour_number(block.foreground_colour),
                      colour_number(block.background_colour), colour_number(block.border_colour));
  console.clear_screen();
  for (const auto& page : kPages) {
    for (const PageLine& line : page) write_at(console, line.row, line.column, line.text);
    // The key's value is dropped: no key goes back a page or leaves early, and the reader passes
    // all twenty waits.
    console.wait_key();
    // Clearing after the key, not before the text, also wipes the last page, so the program that
    // follows does not start over its remains. With the clearing before the loop that makes 21 in
    // all.
    console.clear_screen();
  }
  // The result is the same whichever keys were pressed; it names the program to go on with.
  return ProgramName::ZEMB02;
}

}  // namespace zembra::zemb00
