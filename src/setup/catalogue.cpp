#include "setup/catalogue.h"

#include <span>

#include "common/text.h"

namespace zembra::setup {

namespace {

// Index = screen number; numbers the catalogue does not use stay unused entries.
constexpr ScreenEntry kCatalogue[] = {
    {0, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {1, "STUDIO IDENTIFICATION", 25, ScreenKind::Form, ProgramName::ZEMB04},
    {2,
     "PACKAGE/MISC/STUDIO EXPENSE INITIALIZATION",
     20,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENT  PRODUCT     ---RETAIL---     ----COST----     PRODUCT",
      "NO.  CODE        FIRST   DUPL     FIRST   DUPL     DESCRIPTION",
      "---  ----        -----   ----     -----   ----     -----------",
      "II   AAAAAAAAAA  IIII.II IIII.II  IIII.II IIII.II  AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {3,
     "PRINT SIZE DEFINITIONS",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"                    -------FIRST PRINT-------        --------DUPLICATE-------",
      "ENTRY  PRINT        RETAIL    LAB 1     LAB 2        RETAIL    LAB 1    LAB 2",
      " NO.   SIZE         PRICE     COST      COST         PRICE     COST     COST",
      " ---   ----         -----     ----      ----         -----     ----     ----",
      " II    AAAAAAAAAA   III.II    III.II    III.II       III.II    III.II   III.II", ""}},
    {4, "INVOICE COMMENTS / TAX-DISCOUNT RATES INITIALIZATION", 20, ScreenKind::Form,
     ProgramName::ZEMB04},
    {5,
     "FOLIO INITIALIZATION",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENT             FOLIO   FOLIO    NO.    FOLIO       FOLIO",
      "NO. FOLIO NAME  RETAIL  COST    SIDES   SIZE        DESCRIPTION",
      "--- ----------  ------  ----    -----   ----        -----------",
      "II  AAAAAAAAAA  IIIIII  IIIIII    I     AAAAAAAAAA  AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {6, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {7, "COLOR LAB IDENTIFICATION", 25, ScreenKind::Form, ProgramName::ZEMB04},
    {8, "COLOR LAB IDENTIFICATION", 25, ScreenKind::Form, ProgramName::ZEMB04},
    {9, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {10, "TRACKING STATUS TIMELINE DEFINITIONS", 20, ScreenKind::Form, ProgramName::ZEMB04},
    {11,
     "PROOF ID DEFINITIONS",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENTRY                           PROOF/              HVS",
      " NO.    DESCRIPTION             ROLL #   FRAME #   FORMAT   MASK",
      " ---    -----------             --''--   --''---   --''--   -''-",
      " III    AAAAAAAAAAAAAAAAAAAA     AAA       II        A       AA", "", ""}},
    {12,
     "PACKAGE/MISC/STUDIO EXPENSES DATA ENTRY ",
     15,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENT             PRODUCT   FIRST/    INVCE  *INCL* TAXBL!! DEFINED PRODUCT CODES",
      "NO.  PURCHASER  CODE      DUPL  QTY (Y/N)  (Y/N)  (Y/N)!! ---------------------",
      "---  ---''----  -''-      -''-  -'-  -'-    -'-    -'- !! ",
      " II  AAAAAAAAAA AAAAAAAAAA  A    II   A      A      A  !! ",
      "                                                       !! ",
      "                                                       !! "}},
    {13,
     "INDIVIDUAL ORDER ENTRY",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENTRY                 PRINT       PKG/                 PROOF     !! DEF. SIZES",
      " NO.   PURCHASER      SIZE      FST/DUPL    QTY        NO.       !! ----------",
      " ---   ----''---      -''-      ---''---    -'-        -'-       !! ",
      " III   AAAAAAAAAA     AAAAAAAAAA   A        II         III       !! ",
      "                                                                 !! ",
      "                                                                 !! "}},
    {14,
     "ALBUM DATA ENTRY",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"", "", "PAGE  NO.  PRINT     PKG/  OV/PR   ----------PROOF #------------",
      "NO.  PRNT  SIZE    FST/DUP  BOTH    T(UL)   B(UR)    LL      LR",
      "---  -''-  -''-    ---''--  ----    -----   -----   -----   -----",
      " II   I    AAAAAAAAAA  A     A      III     III     III     III"}},
    {15,
     "GIFT FOLIO DATA ENTRY",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT          ",
      "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR ",
      "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ",
      "II  AAAAAAAAAA AAAAAAAAAA II   A    I  AAAAAAAAAA A  III  III  III  III", "", ""}},
    {16,
     "CREDIT/PAYMENT DATA ENTRY",
     20,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ENT                        PAYMT   CREDIT/",
      "NO.  PURCHASER   DATE      TYPE    PAYMENT  AMOUNT    REMARKS",
      "-'-  ---''----   -''-      -''-    --''---  ------    -------",
      " II  AAAAAAAAAA  AAAAAAAA  AAAAA      A     IIII.II   AAAAAAAAAAAAAAAAAAAAAAAAA", "", ""}},
    {17, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {18, "NOTES", 37, ScreenKind::Form, ProgramName::ZEMB04},
    {19, "CUSTOMER STATUS TRACKING TIMELINE", 20, ScreenKind::Form, ProgramName::ZEMB04},
    {20, "CUSTOMER ACCOUNT FACT SHEET", 25, ScreenKind::Form, ProgramName::ZEMB04},
    {21, "ALBUM COVER/PAGE DATA ENTRY", 25, ScreenKind::Form, ProgramName::ZEMB04},
    {22,
     "ACTIVE ACCOUNT SUMMARY",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"                                                    S T A T U S   C O D E S",
      "ENT  CUSTOMER    ACCT    STAT   BOOK     LAST              1 1 1 1 1 2 2 2 2 2",
      "NO.  NAME        NO.     ACCT   DATE     UPDT    1 3 5 7 9 1 3 5 7 9 1 3 5 7 9",
      "---  ----        ---     ----   ----     ----    - - - - - - - - - - - - - - -",
      " II  AAAAAAAAAA  IIIII     A    II/II/II II/II   * * * * * * * * * * * * * * *", ""}},
    {23,
     "ALBUM DATA ENTRY SUMMARY",
     25,
     ScreenKind::List,
     ProgramName::ZEMB03,
     {"ALBUM             ALBUM     MAX #",
      " NO.  PURCHASER   SIZE      PAGES  ------------- PRINT CONTENTS ---------------",
      " ---  ---------   ----      ----   --------------------------------------------",
      " I    AAAAAAAAAA  AAAAAAAAAA II    II-AAAA /  II-AAA /  II-AAA /  II-AAAA", "", ""}},
    {24, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {25, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {26,
     "TOTAL PHOTOGRAPHS ORDERED (PROOF NO. SORTED)",
     15,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"", "", "", "", "", ""}},
    {27,
     "TOTAL PHOTOGRAPHS ORDERED (ROLL/FRAME SORTED)",
     15,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"", "", "", "", "", ""}},
    {28,
     "ALBUM PAGE FORMAT SUMMARY",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB08,
     {"            PAGE        PAGE  NO.  PRINT     OV/PR  TOP  BOT            FORMAT",
      "PURCHASER   SIZE        NO.   PRT  SIZE      BOTH   UL   UR   LL   LR   STATUS",
      "---------   ----        ---   ---  ----      ----   ---  ---  ---  ---  ------",
      "AAAAAAAAAA  AAAAAAAAAA  II     I   AAAAAAAAAA  A   IIIA IIIA IIIA IIIA  AAAAA", "", ""}},
    {29,
     "GIFT FOLIO PRINT FORMAT ANALYSIS",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB08,
     {"ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT           FORMAT",
      "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR  STATUS",
      "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ------",
      "II  AAAAAAAAAA AAAAAAAAAA II   A    I  AAAAAAAAAA A  III  III  III  III", "", ""}},
    {30,
     "ALBUM INSERT ORDER REQUIREMENTS",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB09,
     {"INSERT     INSERT          SIDE          SIDE",
      "TYPE       SIZE            FRONT         BACK               QTY",
      "----       ----            -----         ----               ---",
      " II        AAAAAAAAAA      AAAAAAAAAAAA  AAAAAAAAAAAA        II", "", ""}},
    {31,
     "GIFT FOLIO ORDER REQUIREMENTS",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB09,
     {"FOLIO   FOLIO        SIDE          SIDE          SIDE",
      "TYPE    SIZE         LEFT          CENTER        RIGHT         QTY",
      "----    ----         ----          ------        -----         ---",
      " II     AAAAAAAAAA   AAAAAAAAAAAAA AAAAAAAAAAAAA AAAAAAAAAAAAA  II", "", ""}},
    {32,
     "PAPER FOLDER ORDER REQUIREMENTS",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB09,
     {"FOLDER     FOLDER                 FORMAT",
      "TYPE       SIZE                   TYPE                QTY",
      "----       ----                   ----                ---",
      " II        AAAAAAAAAA             AAAAAA               II", "", ""}},
    {33,
     "ROLL/FRAME DIRECTORY DUPLICATE SEARCH",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB08,
     {"    ROLL  FRAME                               PROOF    HVS   MASK",
      "    NO.    NO.    DESCRIPTION                  NO.     FMT   NO.     STATUS",
      "    ---    ---    -----------                  ---     ---   ---     ------",
      "    AAA    II     AAAAAAAAAAAAAAAAAAAA         III      A    AA       AAAA", "", ""}},
    {34, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {35, "", 0, ScreenKind::Unused, ProgramName::ZEMB02, {}},
    {36,
     "SEPARATE PHOTOGRAPH ORDER SUMMARY (BY PROOF #)",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB06,
     {"PURCHASER:  ", "", "ITEM                     QTY   -----------------PROOF #----------------",
      "----                     ---   ----------------------------------------",
      "AAAAAAAAAAAAAAAAA         II   IIIA  IIIA  IIIA  IIIA  IIIA  IIIA  IIIA", ""}},
    {37,
     "NET PROFIT SUMMARY",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"                                               -----COST-----    ----RETAIL----",
      "      ITEM                                     UNIT     TOTAL    UNIT     TOTAL",
      "QTY   DESCRIPTION                              PRICE    PRICE    PRICE    PRICE",
      "---   -----------                              -----    -----    -----    -----",
      "III   AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA    $IIII.II $IIII.II $IIII.II $IIII.II", ""}},
    {38,
     "NET PROFIT SUMMARY",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"                                               -----COST-----    ----RETAIL----",
      "      ITEM                                     UNIT     TOTAL    UNIT     TOTAL",
      "QTY   DESCRIPTION                              PRICE    PRICE    PRICE    PRICE",
      "---   -----------                              -----    -----    -----    -----",
      "III   AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA    $IIII.II $IIII.II $IIII.II $IIII.II", ""}},
    {39,
     "COLOR LAB INVOICE SUMMARY",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"", "QUANTITY   PRINT SIZE                                    UNIT COST   TOTAL COST",
      "--------   ----------                                    ---------   ----------",
      "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II", "", ""}},
    {40,
     "COLOR LAB INVOICE SUMMARY",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB07,
     {"", "QUANTITY   PRINT SIZE                                    UNIT COST   TOTAL COST",
      "--------   ----------                                    ---------   ----------",
      "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II", "", ""}},
    {41,
     "CUSTOMER ORDER COST SUMMARY",
     25,
     ScreenKind::Summary,
     ProgramName::ZEMB05,
     {"PURCHASER: ", "",
      "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST",
      "--------   -----------                                   ---------   ----------",
      "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II", ""}},
    {42,
     "TOTAL ORDER COST SUMMARY",
     20,
     ScreenKind::Summary,
     ProgramName::ZEMB05,
     {"PURCHASER: ", "",
      "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST",
      "--------   -----------                                   ---------   ----------",
      "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II", ""}},
};

constexpr bool numbered_in_order() {
  int n = 0;
  for (const ScreenEntry& e : kCatalogue) {
    if (e.number != n++) return false;
  }
  return n == kLastScreen + 1;
}
static_assert(numbered_in_order(), "the catalogue is indexed by screen number");

struct PictureRow {
  int row;
  std::string_view text;
};

struct LabelSpec {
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
constexpr LabelSpec kStudioLabels[] = {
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
constexpr LabelSpec kLabLabels[] = {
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
constexpr LabelSpec kRatesLabels[] = {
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
constexpr LabelSpec kFactSheetLabels[] = {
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
constexpr LabelSpec kAlbumCoverLabels[] = {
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

struct FormTable {
  int number;
  int title_width;
  std::span<const PictureRow> picture;
  std::span<const LabelSpec> labels;
};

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
constexpr std::string_view kDotGrid =
    "           !!.   .   .   .   .   .   .   .   .   .   .   .   .   .   .";

// Screens 10 and 19: the status timeline, tasks 1 to 15 at the left and 16 to 30 at the right.
constexpr int kTimelineRows = 15;
constexpr int kKayproTimelinePairs = 5;  // machine type 2 keeps tasks 1 to 20

std::string timeline_left(int k, std::string_view task) {
  return decimal_text(k) + blanks(k < 10 ? 5 : 4) + fit(task, 20);
}

std::string timeline_right(int k, std::string_view task, bool defining) {
  return blanks(defining ? 12 : 2) + decimal_text(k) + blanks(5) + fit(task, 20);
}

void timeline(const ScreenEntry& screen, int machine_type, const SideData& data,
              FormPicture& form) {
  const bool defining = screen.number == 10;
  auto task = [&](int k) {
    return defining ? repeat('A', 20) : data.task_names[static_cast<std::size_t>(k - 1)];
  };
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
  std::vector<LabelRecord> right;
  for (int k = 1; k <= kTimelineRows; ++k) {
    const std::string left = timeline_left(k, task(k));
    const std::string other = timeline_right(k + 15, task(k + 15), defining);
    std::string& row = form.rows[static_cast<std::size_t>(5 + k - 1)];
    row = left;
    if (machine_type != 2 || k <= kKayproTimelinePairs) row += (defining ? "" : blanks(10)) + other;
    form.labels.push_back({5 + k, k, defining ? 7 : 31, left});
    right.push_back({5 + k, k + 15, defining ? 20 : 34, other});
  }
  form.labels.insert(form.labels.end(), right.begin(), right.end());
}

void notes(FormPicture& form) {
  for (int k = 0; k < kNotesLines; ++k) {
    form.rows[static_cast<std::size_t>(kNotesFirstRow + k - 1)] = std::string(kNotesRow);
  }
  for (int k = 1; k <= kNotesLines; ++k) form.labels.push_back({3 + k, k, 2, "  "});
  for (int k = 1; k <= kNotesLines; ++k) form.labels.push_back({3 + k, 16 + k, 4, "  "});
}

constexpr int kNotesTitleWidth = 42;
constexpr int kTimelineTitleWidth = 56;

std::string size_name(const SideData& data, int k) {
  return data.size_names[static_cast<std::size_t>(k - 1)];
}

std::string product_code(const SideData& data, int k) {
  return data.product_codes[static_cast<std::size_t>(k - 1)];
}

// Screens 26 and 27: size k heads the column one right of the k-th dot, by turns on
// lines 3, 4 and 5.
void totals_lines(const ScreenEntry& screen, const SideData& data,
                  std::array<std::string, 8>& lines) {
  auto s = [&](int k) { return size_name(data, k); };
  lines[2] = blanks(11) + "!! " + s(1) + "  " + s(4) + "  " + s(7) + "  " + s(10) + " " + s(13) +
             "   ENTRY";
  lines[3] = std::string(screen.number == 26 ? "PROOF   " : "RL-FR   ") + "   !!     " + s(2) +
             "  " + s(5) + "  " + s(8) + "  " + s(11) + " " + s(14) + " NO.";
  lines[4] = std::string(" NO.   FRMT") + "!!         " + s(3) + "  " + s(6) + "  " + s(9) + "  " +
             s(12) + " " + s(15);
  lines[5] = std::string(kTotalsUnderline);
  lines[6] = std::string(kDotGrid);
  lines[7] = std::string(kDotGrid);
}

}  // namespace

const ScreenEntry& screen_entry(int number) {
  if (number < kFirstScreen || number > kLastScreen) return kCatalogue[0];
  return kCatalogue[number];
}

std::string title_line(const ScreenEntry& screen) {
  return blanks(static_cast<std::size_t>(screen.indent)) + std::string(screen.title);
}

std::array<std::string, 8> header_lines(const ScreenEntry& screen, int machine_type,
                                        const SideData& data) {
  std::array<std::string, 8> lines;
  lines.fill(" ");
  lines[0] = title_line(screen);
  const auto& table = screen.number == 22 && machine_type == 2 ? kAccountLinesKaypro : screen.lines;
  for (std::size_t i = 0; i < table.size(); ++i) {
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
    for (const LabelSpec& label : table.labels) {
      form.labels.push_back({label.row, label.field, label.width, std::string(label.text)});
    }
  }
  return form;
}

std::vector<std::string> key_legend(const ScreenEntry& screen) {
  constexpr std::string_view kReturn = "<ESC>    RETURN TO MENU";
  constexpr std::string_view kNext = "<CTRL-N> VIEW NEXT SCREEN ";
  constexpr std::string_view kPrevious = "<CTRL-P> VIEW PREVIOUS SCREEN ";
  std::vector<std::string> legend;
  const int n = screen.number;
  if (screen.kind == ScreenKind::Form) {
    if (n == 21) {
      legend.emplace_back(
          "<ESC> RETURN    <CTRL-N> NEXT COVER    <CTRL-P> PREVIOUS COVER    <CTRL-L> LIST");
    } else {
      std::string line(kReturn);
      place(line, 48, "<CTRL-L>  LIST OUTPUT TO PRINTER");
      legend.push_back(line);
    }
  } else if (screen.kind == ScreenKind::Summary) {
    std::string first(kReturn);
    place(first, 48, "<CTRL-L>  LIST OUTPUT TO PRINTER");
    std::string second(kNext);
    if (n == 26 || n == 27) place(second, 48, "<CTRL-G>  GENERATE  NEG.  LABELS");
    legend = {first, second, std::string(kPrevious)};
  } else if (screen.kind == ScreenKind::List) {
    const std::string noun = n == 22 ? "ACCOUNT" : "ENTRY";
    std::string first(kReturn);
    place(first, 33, "<CTRL-A> ADD " + noun);
    place(first, 59, "<CTRL-L>  LIST OUTPUT");
    std::string second(kNext);
    if (n != 22) {
      place(second, 33, "<CTRL-D> DELETE " + noun);
      if (n == 11) place(second, 59, "<CTRL-G>  GENERIC IDS");
    }
    std::string third(kPrevious);
    place(third, 33, "<CTRL-E> EDIT " + noun);
    if (n != 22 && n != 23) place(third, 59, "<CTRL-I> INSERT " + noun);
    legend = {first, second, third};
  }
  return legend;
}

}  // namespace zembra::setup
