#pragma once
// The label records the set-up writes for the forms whose labels tests look at: what the
// set-up's header file must hold byte for byte, and what the form editor is given to draw
// and print.

#include <vector>

#include "support/test_machine.h"

namespace zembra::test {

// The customer account fact sheet (screen 20).
inline std::vector<LabelRecord> fact_sheet_labels() {
  return {
      {1, 0, 52, blanks(25) + "CUSTOMER ACCOUNT FACT SHEET"},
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
      {18, 33, 11, blanks(11)},
  };
}

// A colour laboratory (screens 7 and 8).
inline std::vector<LabelRecord> lab_labels() {
  return {
      {1, 0, 49, blanks(25) + "COLOR LAB IDENTIFICATION"},
      {4, 1, 35, "           LAB NAME:              "},
      {6, 2, 35, "           LAB ADDRESS:           "},
      {8, 3, 35, "           CITY,STATE,ZIP:        "},
      {10, 4, 35, "           TELEPHONE:             "},
      {12, 5, 35, "           CUSTOMER SERVICE REP:  "},
      {14, 6, 35, "           LAB ACCOUNT NUMBER:    "},
  };
}

// The studio (screen 1).
inline std::vector<LabelRecord> studio_labels() {
  return {
      {1, 0, 46, blanks(25) + "STUDIO IDENTIFICATION"},
      {4, 1, 35, "        STUDIO NAME:               "},
      {6, 2, 35, "        STUDIO ADDRESS:            "},
      {8, 3, 35, "        CITY,STATE,ZIP:            "},
      {10, 4, 35, "        TELEPHONE:                 "},
      {12, 5, 35, "        SALES TAX (%):             "},
      {14, 6, 35, "        DISCOUNT RATE (%):         "},
      {16, 7, 35, "        STUDIO NAME (NEG. LABEL):  "},
  };
}

}  // namespace zembra::test
