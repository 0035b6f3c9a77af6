/*
 * Reads numbers and amounts out of texts, writes them back, and cuts, fills and trims blank-padded
 * texts. Amounts are whole cents: money_cents collects them digit by digit, and cents_text and
 * money_in_mask split them again by integer division, with no floating point on the way.
 * numeric_value and whole_part work through a double instead. The functions share no state.
 */
#include "common/text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace zembra {

std::string fit(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string blanks(std::size_t count) {
  return std::string(count, ' ');
}
std::string repeat(char c, std::size_t count) {
  return std::string(count, c);
}

void place(std::string& line, int column, std::string_view text) {
  const auto at = static_cast<std::size_t>(column - 1);
  // The line grows before the replacement, because std::string::replace throws when its start lies
  // past the end. For column 5 of a 2-character line, at is 4, so two blanks fill the gap.
  if (line.size() < at + text.size()) line.resize(at + text.size(), ' ');
  line.replace(at, text.size(), text);
}

std::string decimal_text(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string printed_number(long value) {
  return decimal_text(value) + " ";
}

double numeric_value(std::string_view text) {
  double value = 0.0;
  double scale = 0.0;  // 0 before the point, then 0.1, 0.01, ...
  bool negative = false;
  bool started = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (!started && (c == '-' || c == '+')) {
      negative = c == '-';
      started = true;
      continue;
    }
    started = true;
    if (c >= '0' && c <= '9') {
      // For "12.5" value runs 1, 12, then 12 + 5 x 0.1; a second point finds scale set and ends
      // the reading.
      if (scale == 0.0) {
        value = value * 10.0 + (c - '0');
      } else {
        value += (c - '0') * scale;
        scale /= 10.0;
      }
    } else if (c == '.' && scale == 0.0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  return negative ? -value : value;
}

long round_whole(double value) {
  return std::lround(value);
}

long whole_part(std::string_view text) {
  // Cut toward zero: "-2.7" gives -2.
  return static_cast<long>(std::trunc(numeric_value(text)));
}

std::string first_word(std::string_view text) {
  const auto blank = text.find(' ');
  return std::string(blank == std::string_view::npos ? text : text.substr(0, blank));
}

std::string trim_right(std::string_view text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::optional<int> whole_number(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // from_chars takes no leading blank or plus sign, and stopping short of end refuses "12 "; a
  // number too large for int comes back as an error.
  if (text.empty() || ec != std::errc() || ptr != end || value < low || value > high) {
    return std::nullopt;
  }
  return value;
}

bool all_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

std::string upper_case(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

std::string folded(std::string_view text) {
  std::string out = upper_case(text);
  std::erase(out, ' ');
  return out;
}

std::int64_t money_cents(std::string_view text) {
  std::int64_t whole = 0;
  std::int64_t cents = 0;
  int decimals = -1;  // -1 before the point
  bool negative = false;
  bool started = false;
  for (char c : text) {
    if (c == ' ') continue;
    if (!started && c == '-') {
      negative = true;
      started = true;
      continue;
    }
    started = true;
    if (c >= '0' && c <= '9') {
      if (decimals < 0) {
        // Once the whole part has reached 100,000,000,000, further digits are dropped, so whole
        // stays below 10^12 and whole * 100 fits 64 bits.
        if (whole < 100'000'000'000LL) whole = whole * 10 + (c - '0');
      } else if (decimals < 2) {
        cents = cents * 10 + (c - '0');
        ++decimals;
      }
    } else if (c == '.' && decimals < 0) {
      decimals = 0;
    } else {
      break;
    }
  }
  if (decimals == 1) cents *= 10;
  const std::int64_t total = whole * 100 + cents;
  return negative ? -total : total;
}

std::string cents_text(std::int64_t cents) {
  // In unsigned arithmetic, so that the most negative amount has a magnitude too.
  const std::uint64_t magnitude =
      cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  std::string hundredths = std::to_string(magnitude % 100);
  if (hundredths.size() < 2) hundredths.insert(0, "0");
  return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + "." + hundredths;
}

std::string money_in_mask(std::int64_t cents, std::string_view mask) {
  const auto point = mask.find('.');
  const std::size_t int_digits = point == std::string_view::npos ? mask.size() : point;
  const std::size_t dec_digits = point == std::string_view::npos ? 0 : mask.size() - point - 1;
  const bool negative = cents < 0;
  std::int64_t magnitude = negative ? -cents : cents;
  std::int64_t divisor = 1;
  // Decimals the mask has no place for are cut, not rounded: without a point the divisor is 100,
  // and 1299 shows as 12.
  for (std::size_t i = dec_digits; i < 2; ++i) divisor *= 10;
  magnitude /= divisor;
  std::string digits = std::to_string(magnitude);
  // Zeros in front leave at least one digit before the point: 5 cents in "IIII.II" become "005",
  // then "0" and "05".
  if (digits.size() < dec_digits + 1) digits.insert(0, dec_digits + 1 - digits.size(), '0');
  std::string whole = digits.substr(0, digits.size() - dec_digits);
  if (negative) whole.insert(0, "-");
  // The minus sign takes one of the whole-number places, so four of them hold -999 but not -1000.
  if (whole.size() > int_digits) return std::string(mask.size(), '*');
  std::string out = std::string(int_digits - whole.size(), ' ') + whole;
  if (point != std::string_view::npos) out += "." + digits.substr(digits.size() - dec_digits);
  return out;
}

std::string int16_bytes(std::int16_t value) {
  // Unsigned first, so that the shift brings in no copies of the sign: -2 is 0xFFFE and gives the
  // bytes FE, FF.
  const auto u = static_cast<std::uint16_t>(value);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

}  // namespace zembra
