#pragma once
// The few ways the reports write a stored value into a column.

#include <optional>
#include <string>
#include <string_view>

#include "common/account_data.h"

namespace zembra::reports {

// The proof text shown with a proof: "005" for 5, "012" for 12, the first word else.
std::string proof_text(std::string_view stored);
bool proof_given(std::string_view stored);
// The H/V/S letter of the directory entry a stored proof number names (upper case), or
// nothing when the directory holds no such entry or the entry has no letter. Needs the
// proof formats read.
std::optional<char> proof_format(const AccountData& data, std::string_view stored);

// A whole number right-aligned in width columns; all asterisks when it does not fit.
std::string number_in_mask(long value, int width);

// A roll or frame number as the duplicate search compares them: a number typed with or
// without leading zeros is the same number ("12", "012" and " 12" are "012" for width
// 3); any other text stays as it is.
std::string number_key(std::string_view stored, std::size_t width);

}  // namespace zembra::reports
