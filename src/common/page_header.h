#pragma once
// The page-header data every printing program reads, the boxed page header it prints,
// and the account line shown on row 24.

#include <array>
#include <string>
#include <string_view>

#include "common/disc.h"
#include "common/handover.h"
#include "common/printer.h"
#include "common/record_file.h"

namespace zembra {

struct PageHeaderData {
  std::string customer_name;                  // 15 characters, from CUST record 4 (empty when none)
  std::string account_text;                   // 5 characters, from CUST record 4 (empty when none)
  std::string date;                           // 10 characters, MASINT record 1
  std::array<std::string, 6> identification;  // 40 characters each, MASINT 31 to 34
  bool account_open = false;                  // account_number 1 or more
};

PageHeaderData read_page_header_data(Disc& disc, const HandOverBlock& block);
// The same, one of the two files it reads (the master initialization file or the
// account's customer form file) already read by the caller and taken from there.
PageHeaderData read_page_header_data(Disc& disc, const HandOverBlock& block,
                                     const RecordFile& already_read);

// Lines 3 to 9 of the boxed header: asterisks, the five identification lines at column 38
// beside name, account, a blank, date and page, asterisks. name_label is "* NAME: " or
// "* CUST: ". The page number is printed as given.
void print_header_box(PrintJob& job, const PageHeaderData& data, int page_number,
                      std::string_view name_label = "* NAME: ");

// The account line of row 24: "ACCT#: " from column 3, the account text, "   NAME: ",
// the customer name, and identification line 1 from column 39.
std::string account_line(const PageHeaderData& data);

}  // namespace zembra
