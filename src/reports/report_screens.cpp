#include "reports/report_screens.h"

#include "common/text.h"

namespace zembra::reports {

namespace {

const ReportScreen kScreens[] = {
    {28,
     "ALBUM PAGE FORMAT SUMMARY",
     25,
     6,
     {"            PAGE        PAGE  NO.  PRINT     OV/PR  TOP  BOT            FORMAT",
      "PURCHASER   SIZE        NO.   PRT  SIZE      BOTH   UL   UR   LL   LR   STATUS",
      "---------   ----        ---   ---  ----      ----   ---  ---  ---  ---  ------",
      "AAAAAAAAAA  AAAAAAAAAA  II     I   AAAAAAAAAA  A   IIIA IIIA IIIA IIIA  AAAAA", "", ""}},
    {29,
     "GIFT FOLIO PRINT FORMAT ANALYSIS",
     25,
     6,
     {"ENT            -----FOLIO---- LCR  NO. PRINT   OV/PR  TOP  BOT           FORMAT",
      "NO. PURCHASER  TYPE       ID# SIDE PRT SIZE     BOTH  UL   UR   LL   LR  STATUS",
      "--- ---''----  -''-       -'- ---- -'- -''-     ---- -''- -''- -''- -''- ------",
      "II  AAAAAAAAAA AAAAAAAAAA II   A    I  AAAAAAAAAA A  III  III  III  III", "", ""}},
    {30,
     "ALBUM INSERT ORDER REQUIREMENTS",
     25,
     6,
     {"INSERT     INSERT          SIDE          SIDE",
      "TYPE       SIZE            FRONT         BACK               QTY",
      "----       ----            -----         ----               ---",
      " II        AAAAAAAAAA      AAAAAAAAAAAA  AAAAAAAAAAAA        II", "", ""}},
    {31,
     "GIFT FOLIO ORDER REQUIREMENTS",
     25,
     6,
     {"FOLIO   FOLIO        SIDE          SIDE          SIDE",
      "TYPE    SIZE         LEFT          CENTER        RIGHT         QTY",
      "----    ----         ----          ------        -----         ---",
      " II     AAAAAAAAAA   AAAAAAAAAAAAA AAAAAAAAAAAAA AAAAAAAAAAAAA  II", "", ""}},
    {32,
     "PAPER FOLDER ORDER REQUIREMENTS",
     20,
     6,
     {"FOLDER     FOLDER                 FORMAT",
      "TYPE       SIZE                   TYPE                QTY",
      "----       ----                   ----                ---",
      " II        AAAAAAAAAA             AAAAAA               II", "", ""}},
    {33,
     "ROLL/FRAME DIRECTORY DUPLICATE SEARCH",
     20,
     6,
     {"    ROLL  FRAME                               PROOF    HVS   MASK",
      "    NO.    NO.    DESCRIPTION                  NO.     FMT   NO.     STATUS",
      "    ---    ---    -----------                  ---     ---   ---     ------",
      "    AAA    II     AAAAAAAAAAAAAAAAAAAA         III      A    AA       AAAA", "", ""}},
};

constexpr std::array<std::string_view, 6> kProfitLines = {
    "                                               -----COST-----    ----RETAIL----",
    "      ITEM                                     UNIT     TOTAL    UNIT     TOTAL",
    "QTY   DESCRIPTION                              PRICE    PRICE    PRICE    PRICE",
    "---   -----------                              -----    -----    -----    -----",
    "III   AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA    $IIII.II $IIII.II $IIII.II $IIII.II",
    ""};
constexpr std::array<std::string_view, 6> kLabLines = {
    "",
    "QUANTITY   PRINT SIZE                                    UNIT COST   TOTAL COST",
    "--------   ----------                                    ---------   ----------",
    "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II",
    "",
    ""};
constexpr std::array<std::string_view, 6> kInvoiceLines = {
    "PURCHASER: ",
    "",
    "QUANTITY   DESCRIPTION                                   UNIT COST   TOTAL COST",
    "--------   -----------                                   ---------   ----------",
    "   III     AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA       $IIII.II     $IIII.II",
    ""};

const ReportScreen kMoneyScreens[] = {
    {37, "NET PROFIT SUMMARY", 20, 7, kProfitLines},
    {38, "NET PROFIT SUMMARY", 20, 7, kProfitLines},
    {39, "COLOR LAB INVOICE SUMMARY", 25, 6, kLabLines},
    {40, "COLOR LAB INVOICE SUMMARY", 25, 6, kLabLines},
    {41, "CUSTOMER ORDER COST SUMMARY", 25, 7, kInvoiceLines},
    {42, "TOTAL ORDER COST SUMMARY", 20, 7, kInvoiceLines},
};

}  // namespace

const ReportScreen* report_screen(int number) {
  for (const auto& s : kScreens) {
    if (s.number == number) return &s;
  }
  for (const auto& s : kMoneyScreens) {
    if (s.number == number) return &s;
  }
  return nullptr;
}

std::string title_line(const ReportScreen& screen) {
  return blanks(static_cast<std::size_t>(screen.indent)) + std::string(screen.title);
}

std::string header_line(const ReportScreen& screen, int n) {
  const std::string_view text = screen.lines[static_cast<std::size_t>(n - 3)];
  return text.empty() ? std::string(" ") : std::string(text);
}

std::string mask_line(const ReportScreen& screen) {
  return header_line(screen, screen.mask_line);
}

Column mask_column(std::string_view mask, int k) {
  int found = -1;
  std::size_t i = 0;
  while (i < mask.size()) {
    if (mask[i] == ' ') {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < mask.size() && mask[i] != ' ') ++i;
    if (++found == k) return {static_cast<int>(start) + 1, static_cast<int>(i - start)};
  }
  return {};
}

}  // namespace zembra::reports
