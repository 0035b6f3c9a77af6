/*
 * Converts stored text into the forms the reports show or compare: proof numbers with zeros in
 * front, format letters, right-aligned numbers and search keys.
 */
#include "reports/account_data.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace zembra::reports {

bool proof_given(std::string_view stored) {
  return !all_blank(stored);
}

std::string proof_text(std::string_view stored) {
  std::size_t start = stored.find_first_not_of(' ');
  const std::string word =
      start == std::string_view::npos ? std::string() : first_word(stored.substr(start));
  const long v = whole_part(word);
  // The zeros follow the value: "5" gives "005" and "12" gives "012", while 0 and values from 100
  // up get none.
  if (v >= 1 && v <= 9) return "00" + word;
  if (v >= 10 && v <= 99) return "0" + word;
  return word;
}

std::optional<char> proof_format(const AccountData& data, std::string_view stored) {
  const int n = static_cast<int>(stored_number(stored));
  // Proof numbers count from 1 and the formats from 0, hence the range check before n - 1.
  if (n < 1 || n > static_cast<int>(data.proof_formats.size())) return std::nullopt;
  const char letter = data.proof_formats[static_cast<std::size_t>(n - 1)];
  if (letter == ' ') return std::nullopt;
  return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

std::string number_in_mask(long value, int width) {
  std::array<char, 24> digits{};
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto n = static_cast<std::size_t>(end - digits.data());
  const auto w = static_cast<std::size_t>(width);
  // A minus sign takes a column too: -42 needs a width of 3, and in a width of 2 gives "**".
  if (n > w) return repeat('*', w);
  std::string text(w, ' ');
  std::copy(static_cast<const char*>(digits.data()), end,
            text.begin() + static_cast<std::ptrdiff_t>(w - n));
  return text;
}

std::string number_key(std::string_view stored, std::size_t width) {
  const std::size_t start = stored.find_first_not_of(' ');
  const std::string digits =
      start == std::string_view::npos ? std::string() : trim_right(stored.substr(start));
  const bool number =
      !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
  if (!number) return fit(stored, width);
  // Fifteen digits always fit a long long, so stoll cannot overflow. "0012" becomes 12 and then
  // "012" for width 3; a value longer than the width is returned uncut.
  const std::string value = std::to_string(std::stoll(digits.substr(0, 15)));
  return value.size() >= width ? value : std::string(width - value.size(), '0') + value;
}

}  // namespace zembra::reports
