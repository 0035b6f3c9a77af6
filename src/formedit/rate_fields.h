#pragma once
// The sales tax and discount rate fields, which two screens take: the rates screen (4) and
// the studio identification (1). Either screen shows the rates in force and writes what it
// saves to both places, so that the invoices use the rates the studio typed, wherever.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zembra::zemb04 {

// The fields (from 0) of a screen's sales tax and discount rate, or nothing.
std::optional<std::array<std::size_t, 2>> rate_fields(int screen);

// A typed rate the invoices can use: at most 100.00%.
bool rate_accepted(std::string_view typed);
inline constexpr std::string_view kRateRefused = "RATE CANNOT BE ABOVE 100.00 % ";

}  // namespace zembra::zemb04
