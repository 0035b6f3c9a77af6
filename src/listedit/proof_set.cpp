// CTRL-G on the proof directory: a generic set of proofs 1 to n, all of one format.
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

bool yes(const std::string& answer) {
  return answer == "Y" || answer == "y";
}

std::string ask(Editor& ed, const char* question) {
  clear_message_row(ed);
  ed.console.write(question);
  return read_line(ed.console);
}

// A number: blanks around digits with at most one point.
bool is_number(const std::string& text) {
  int digits = 0;
  int points = 0;
  // For all-blank text find_first_not_of returns npos; min turns that into the length, so substr
  // gives an empty string and the answer is refused.
  const std::string t = trim_right(text.substr(std::min(text.find_first_not_of(' '), text.size())));
  for (char c : t) {
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && points == 0) {
      ++points;
    } else {
      return false;
    }
  }
  return digits > 0;
}

}  // namespace

void generic_proof_set(Editor& ed) {
  if (!yes(ask(ed, "GENERATE A GENERIC SET OF PROOFS? (Y/N)"))) {
    clear_message_row(ed);
    return;
  }
  long n = 0;
  for (;;) {
    // A number out of range comes back to this question, so the user can still leave with N.
    if (!yes(ask(ed, "ARE YOU SURE? (Y/N):"))) {
      clear_message_row(ed);
      return;
    }
    std::string answer;
    do {
      answer = ask(ed, "HOW MANY PROOFS IN SET? (1-265):");
    } while (!is_number(answer));
    const double value = numeric_value(answer);
    // Tested before rounding, so 0.6 is refused and not rounded up.
    if (value >= 1 && value <= kMaxProofs) {
      n = round_whole(value);
      break;
    }
  }
  std::string format;
  for (;;) {
    format = ask(ed, "ALL PROOFS HORIZ, VERT, OR SQUARE? (H/V/S): ");
    // The length test comes first, so format[0] is not read from an empty answer; the letter is
    // stored in the case typed.
    if (format.size() == 1 &&
        std::string_view("VHSvhs").find(format[0]) != std::string_view::npos) {
      break;
    }
    ed.console.write("UDF");
    left(ed, 3);
  }
  for (int k = 1; k <= n; ++k) {
    Entry& e = ed.entries[static_cast<std::size_t>(k)];
    // A fresh Entry drops whatever was loaded or typed in this place, including its link to a
    // stored record.
    e = Entry{};
    e.cols = {blanks(20), fit(std::to_string(k), 3), blanks(2), format, blanks(2)};
  }
  ed.count = static_cast<int>(n);
  prime_ditto(ed, ed.count);
  ed.first = 1;
  ed.last = std::min(10, ed.count);
  ed.mode = Mode::View;
  show_page(ed);
}

}  // namespace zembra::zemb03
