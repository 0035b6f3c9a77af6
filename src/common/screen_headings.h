/*
 * Holds the headings as compile-time data and finds one by its screen number. A caller gives a
 * number to screen_heading, which searches the table through find_heading and returns a pointer
 * into it, or nullptr, to be tested before use. The heading found is then passed by reference to
 * title_line and header_line, which build the strings. The table is constant and lasts for the
 * whole run, and its texts are views of string literals, so neither the pointer nor the views need
 * an owner. Nothing here changes state, so the two text functions can be called in any order.
 */
#pragma once
// The headings of the list and summary screens: the title of header line 1 with its indent,
// and header lines 3 to 8 as the set-up program draws them and keeps them in the screen
// header file. The report programs print the same headings: a queued report runs without the
// set-up, so both read them from here.
//
// Only the fixed text stands here. Where a heading carries data (product codes on screen 12,
// print sizes on 13, 26 and 27, purchaser and album on 14) the set-up adds it; screen 22 on
// machine type 2 has its own narrower heading in the set-up.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zembra {

// The table fills this as an aggregate, by position: number, title, indent, lines. A member moved
// or put in between would shift the values of the table's rows, so a new one belongs at the end
// with a default. Screens that share a block of lines, such as 37 and 38 with kProfitLines, each
// hold their own array of views, but the views show the same literals, so an edit to the shared
// block changes both screens.
struct ScreenHeading {
  // The key of the search. The check in screen_headings.cpp wants the numbers of kScreenHeadings
  // strictly rising and starts its comparison from 0, so a repeated number, a row out of place or
  // a row left at this default stops the build. Gaps are allowed: 3 is followed by 5.
  int number = 0;
  // A view, so it does not keep its text alive: a title put together at run time would have to
  // outlive the heading. Blanks at the end count as part of the title; the one that closes the
  // title of screen 12 comes out of title_line too.
  std::string_view title;  // header line 1 without its indent
  // A count of blanks, not a column: an indent of 20 puts the first letter of the title in column
  // 21, and with the 18 characters of NET PROFIT SUMMARY the whole line is 38 long. It must be
  // zero or more, because title_line casts it to an unsigned size and a negative value would
  // become a huge count.
  int indent = 0;
  std::array<std::string_view, 6> lines{};  // header lines 3 to 8 ("" is a single blank)
};

namespace headings {

// Screens 37 and 38 (one for each colour lab).
inline constexpr std::array<std::string_view, 6> kProfitLines = {
    "                                               -----COST-----    ----RETAIL----",
    "      ITEM                                     UNIT     TOTAL    UNIT     TOTAL",
    "QTY   DESCRIPTION                              PRICE    PRICE    PRICE    PRICE",
    "---   -----------                              -----    -----    -----    -----",
    "III   AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA    $IIII.II $IIII.II $IIII.II $IIII.II",
    ""};
// Screens 39 and 40 (one for each colour lab).
inline constexpr std::array<std::string_view, 6> kLabInvoiceLines = {
    "",
    "QUANTITY   PRINT SIZE                                    UNIT COST   TOTAL COST",
    "--------   ----------                                    ---------   ----------",
    "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II",
    "",
    ""};
// Screens 41 and 42.
inline constexpr std::array<std::string_view, 6> kOrderCostLines = {
    "PURCHASER: ",
    "",
    "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST",
    "--------   -----------                                   ---------   ----------",
    "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II",
    ""};

}  // namespace headings

// In screen number order.
inline constexpr ScreenHeading kScreenHeadings[] = {
    {2,
     "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION",
     20,
     {"ENT  PRODUCT     ---RETAIL---     ----COST----     PRODUCT",
      "NO.  CODE        FIRST   DUPL     FIRST   DUPL     DESCRIPTION",
      "---  ----        -----   ----     -----   ----     -----------",
      "II   AAAAAAAAAA  IIII.II IIII.II  IIII.II IIII.II  AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {3,
     "PRINT SIZE DEFINITIONS",
     25,
     {"                    -------FIRST PRINT-------        --------DUPLICATE-------",
      "ENTRY  PRINT        RETAIL    LAB 1     LAB 2        RETAIL    LAB 1    LAB 2",
      " NO.   SIZE         PRICE     COST      COST         PRICE     COST     COST",
      " ---   ----         -----     ----      ----         -----     ----     ----",
      " II    AAAAAAAAAA   III.II    III.II    III.II       III.II    III.II   III.II", ""}},
    {5,
     "FOLIO INITIALIZATION",
     25,
     {"ENT             FOLIO   FOLIO    NO.    FOLIO       FOLIO",
      "NO. FOLIO NAME  RETAIL  COST    SIDES   SIZE        DESCRIPTION",
      "--- ----------  ------  ----    -----   ----        -----------",
      "II  AAAAAAAAAA  IIIIII  IIIIII    I     AAAAAAAAAA  AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {11,
     "PROOF ID DEFINITIONS",
     25,
     {"ENTRY                           PROOF/              HVS",
      " NO.    DESCRIPTION             ROLL #   FRAME #   FORMAT   MASK",
      " ---    -----------             --''--   --''---   --''--   -''-",
      " III    AAAAAAAAAAAAAAAAAAAA     AAA       II        A       AA", "", ""}},
    {12,
     "PACKAGE/MISC/STUDIO EXPENSES DATA ENTRY ",
     15,
     {"ENT             PRODUCT   FIRST/    INVCE  *INCL* TAXBL!! DEFINED PRODUCT CODES",
      "NO.  PURCHASER  CODE      DUPL  QTY (Y/N)  (Y/N)  (Y/N)!! ---------------------",
      "---  ---''----  -''-      -''-  -'-  -'-    -'-    -'- !! ",
      " II  AAAAAAAAAA AAAAAAAAAA  A    II   A      A      A  !! ",
      "                                                       !! ",
      "                                                       !! "}},
    {13,
     "INDIVIDUAL ORDER ENTRY",
     25,
     {"ENTRY                 PRINT       PKG/                 PROOF     !! DEF. SIZES",
      " NO.   PURCHASER      SIZE      FST/DUPL    QTY        NO.       !! ----------",
      " ---   ----''---      -''-      ---''---    -'-        -'-       !! ",
      " III   AAAAAAAAAA     AAAAAAAAAA   A        II         III       !! ",
      "                                                                 !! ",
      "                                                                 !! "}},
    {14,
     "ALBUM DATA ENTRY",
     25,
     {"", "", "PAGE  NO.  PRINT     PKG/  OV/PR   ----------PROOF #------------",
      "NO.  PRNT  SIZE    FST/DUP  BOTH    T(UL)   B(UR)    LL      LR",
      "---  -''-  -''-    ---''--  ----    -----   -----   -----   -----",
      " II   I    AAAAAAAAAA  A     A      III     III     III     III"}},
    {15,
     "GIFT FOLIO DATA ENTRY",
     25,
     {"ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT          ",
      "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR ",
      "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ",
      "II  AAAAAAAAAA AAAAAAAAAA II   A    I  AAAAAAAAAA A  III  III  III  III", "", ""}},
    {16,
     "CREDIT/PAYMENT DATA ENTRY",
     20,
     {"ENT                        PAYMT   CREDIT/",
      "NO.  PURCHASER   DATE      TYPE    PAYMENT  AMOUNT    REMARKS",
      "-'-  ---''----   -''-      -''-    --''---  ------    -------",
      " II  AAAAAAAAAA  AAAAAAAA  AAAAA      A     IIII.II   AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {22,
     "ACTIVE ACCOUNT SUMMARY",
     25,
     {"                                                    S T A T U S   C O D E S",
      "ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1 2 2 2 2 2",
      "NO.  NAME        NO.     ACCT   DATE     UPDT    1 3 5 7 9 1 3 5 7 9 1 3 5 7 9",
      "---  ----        ---     ----   ----     ----    - - - - - - - - - - - - - - -",
      " II  AAAAAAAAAA  IIIII     A    II/II/II II/II   * * * * * * * * * * * * * * *", ""}},
    {23,
     "ALBUM DATA ENTRY SUMMARY",
     25,
     {"ALBUM             ALBUM     MAX #",
      " NO.  PURCHASER   SIZE      PAGES  ------------- PRINT CONTENTS ---------------",
      " ---  ---------   ----      ----   --------------------------------------------",
      " I    AAAAAAAAAA  AAAAAAAAAA II    II-AAAA /  II-AAA /  II-AAA /  II-AAAA", "", ""}},
    {26, "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)", 15, {"", "", "", "", "", ""}},
    {27, "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)", 15, {"", "", "", "", "", ""}},
    {28,
     "ALBUM PAGE FORMAT SUMMARY",
     25,
     {"            PAGE        PAGE  NO.  PRINT     OV/PR  TOP  BOT            FORMAT",
      "PURCHASER   SIZE        NO.   PRT  SIZE      BOTH   UL   UR   LL   LR   STATUS",
      "---------   ----        ---   ---  ----      ----   ---  ---  ---  ---  ------",
      "AAAAAAAAAA  AAAAAAAAAA  II     I   AAAAAAAAAA  A   IIIA IIIA IIIA IIIA  AAAAA", "", ""}},
    {29,
     "GIFT FOLIO PRINT FORMAT ANALYSIS",
     25,
     {"ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT           FORMAT",
      "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR  STATUS",
      "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ------",
      "II  AAAAAAAAAA AAAAAAAAAA II   A    I  AAAAAAAAAA A  III  III  III  III", "", ""}},
    {30,
     "ALBUM INSERT ORDER REQUIREMENTS",
     25,
     {"INSERT     INSERT          SIDE          SIDE",
      "TYPE       SIZE            FRONT         BACK               QTY",
      "----       ----            -----         ----               ---",
      " II        AAAAAAAAAA      AAAAAAAAAAAA  AAAAAAAAAAAA        II", "", ""}},
    {31,
     "GIFT FOLIO ORDER REQUIREMENTS",
     25,
     {"FOLIO   FOLIO        SIDE          SIDE          SIDE",
      "TYPE    SIZE         LEFT          CENTER        RIGHT         QTY",
      "----    ----         ----          ------        -----         ---",
      " II     AAAAAAAAAA   AAAAAAAAAAAAA AAAAAAAAAAAAA AAAAAAAAAAAAA  II", "", ""}},
    {32,
     "PAPER FOLDER ORDER REQUIREMENTS",
     20,
     {"FOLDER     FOLDER                 FORMAT",
      "TYPE       SIZE                   TYPE                QTY",
      "----       ----                   ----                ---",
      " II        AAAAAAAAAA             AAAAAA               II", "", ""}},
    {33,
     "ROLL/FRAME DIRECTORY DUPLICATE SEARCH",
     20,
     {"    ROLL  FRAME                               PROOF    HVS   MASK",
      "    NO.    NO.    DESCRIPTION                  NO.     FMT   NO.     STATUS",
      "    ---    ---    -----------                  ---     ---   ---     ------",
      "    AAA    II     AAAAAAAAAAAAAAAAAAAA         III      A    AA       AAAA", "", ""}},
    {36,
     "SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)",
     20,
     {"PURCHASER:  ", "", "ITEM                     QTY   -----------------PROOF #----------------",
      "----                     ---   ----------------------------------------",
      "AAAAAAAAAAAAAAAAA         II   IIIA  IIIA  IIIA  IIIA  IIIA  IIIA  IIIA", ""}},
    {37, "NET PROFIT SUMMARY", 20, headings::kProfitLines},
    {38, "NET PROFIT SUMMARY", 20, headings::kProfitLines},
    {39, "COLOR LAB INVOICE SUMMARY", 25, headings::kLabInvoiceLines},
    {40, "COLOR LAB INVOICE SUMMARY", 25, headings::kLabInvoiceLines},
    {41, "CUSTOMER ORDER COST SUMMARY", 25, headings::kOrderCostLines},
    {42, "TOTAL ORDER COST SUMMARY", 20, headings::kOrderCostLines},
};

// The heading of a number in a table of headings; nullptr when the table has none for it.
constexpr const ScreenHeading* find_heading(std::span<const ScreenHeading> table, int number) {
  // The loop variable must stay a reference: its address is returned, and the address of a copy
  // would dangle as soon as the loop moved on. The pointer is therefore good for as long as the
  // array behind the span. The search goes from front to back and does not rely on number order,
  // so a table in another order can be passed as well.
  for (const ScreenHeading& heading : table) {
    // The first match wins if a table holds a number twice; in kScreenHeadings the order check
    // rules that out. Looking for 13 there compares 2, 3, 5, 11 and 12 first and stops at the
    // sixth entry.
    if (heading.number == number) return &heading;
  }
  // Reached after the whole table has been compared, or at once for an empty span. Number 4 ends
  // here for kScreenHeadings, as it falls in the gap between 3 and 5, and so does zero or a
  // negative number.
  return nullptr;
}

// The heading of a list or summary screen; nullptr for any other number.
constexpr const ScreenHeading* screen_heading(int number) {
  // The array becomes a span that carries its own length, so a row added to the table is found
  // without a count to keep in step. Like find_heading this is constexpr, so a fixed number can
  // also be looked up at compile time.
  return find_heading(kScreenHeadings, number);
}

// Header line 1: the indent and the title.
std::string title_line(const ScreenHeading& heading);
// Header line n (3 to 8) as text: a line without text is a single blank.
std::string header_line(const ScreenHeading& heading, int n);

}  // namespace zembra
