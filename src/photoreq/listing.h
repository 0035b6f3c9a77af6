#pragma once
// The printed photograph requirements listing: every summary line, 45 a page, under the
// 14-line page header.

#include <string>
#include <vector>

#include "common/common.h"
#include "photoreq/requirements.h"

namespace zembra::zemb07 {

struct ListingContext {
  int screen = 26;
  const PageHeaderData* header = nullptr;
  const std::vector<std::string>* size_words = nullptr;
};

// One print job. page_counter counts on across the listings of one run. Returns what the
// printer says went wrong, empty when the job went out.
std::string print_listing(Printer& printer, const ListingContext& context,
                          const std::vector<SummaryLine>& lines, int& page_counter);

}  // namespace zembra::zemb07
