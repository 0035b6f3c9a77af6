#pragma once
// The numeric text rules and text helpers every program shares.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zembra {

// Left-justified, filled with blanks to width, cut after width.
std::string fit(std::string_view text, std::size_t width);
std::string blanks(std::size_t count);
std::string repeat(char c, std::size_t count);

// Put text into line so that it starts at column (from 1), filling with blanks.
void place(std::string& line, int column, std::string_view text);

// A number as decimal text: a leading blank for the sign of a number that is not
// negative (5 -> " 5", -1 -> "-1").
std::string decimal_text(long value);
// A number as printed: decimal text and one blank after (5 -> " 5 ").
std::string printed_number(long value);

// The numeric value of a text: blanks skipped, an optional sign, digits, one ".", digits;
// reading stops at any other character; a text without digits is 0.
double numeric_value(std::string_view text);
// The nearest whole number, a half rounding away from zero.
long round_whole(double value);
// The whole-number part of a numeric value.
long whole_part(std::string_view text);

// The text cut before its first blank (a text without a blank is taken whole).
std::string first_word(std::string_view text);
// A number from low to high written in decimal digits only, or nothing.
std::optional<int> whole_number(std::string_view text, int low, int high);
std::string trim_right(std::string_view text);
bool all_blank(std::string_view text);
// The text with its letters in upper case.
std::string upper_case(std::string_view text);
// Upper case without blanks: how a typed name is matched, case and blanks ignored.
std::string folded(std::string_view text);

// A money text ("12.50", " 9999.9", ".5") in whole cents; blanks are ignored, reading
// stops at the first other character, digits past the second decimal are dropped.
std::int64_t money_cents(std::string_view text);
// Cents as a signed decimal of two places ("-1000.00", "0.05", "12.50").
std::string cents_text(std::int64_t cents);
// Cents shown in a mask of "I" digits and one "." ("IIII.II"), right-aligned; an amount
// that does not fit is all asterisks, never cut.
std::string money_in_mask(std::int64_t cents, std::string_view mask);

// 2-byte little-endian signed integers of the data files.
std::string int16_bytes(std::int16_t value);
// Inline: every index field of every record read comes here.
inline std::int16_t int16_from(std::string_view two_bytes) {
  if (two_bytes.size() < 2) return 0;
  const auto lo = static_cast<unsigned char>(two_bytes[0]);
  const auto hi = static_cast<unsigned char>(two_bytes[1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

}  // namespace zembra
