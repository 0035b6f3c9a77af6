/*
 * Makes the labels for a summary's negatives and prints them one or two across. Each summary line
 * is joined with its proof's directory record into a Label, and a row of labels is then laid out
 * as blocks of six print lines, with further blocks when the sizes do not fit. The operator
 * dialogue comes first and settles alignment, layout and starting entry; only then is the print
 * job opened and fed row by row. Printer failures are shown after the job is finished.
 */
#include "photoreq/labels.h"

#include <array>
#include <optional>

namespace zembra::zemb07 {

namespace {

constexpr int kMessageWidth = 40;
constexpr int kNameLength = 19;
// The ordinary label shows two size lines and each extra label two more, so at most six size lines
// of an entry are printed.
constexpr int kExtraLabels = 2;
constexpr int kLinesPerLabel = 2;

// Six lines like a label block, the last one empty, so the pattern moves the paper on by exactly
// one label.
constexpr std::array<std::string_view, 6> kTestPattern = {
    ".********************************.", "*                                *",
    "*        CENTER OF LABEL         *", "*                                *",
    ".********************************.", ""};

bool yes(const std::string& k) {
  return key::is(k, 'Y') || key::is(k, 'y');
}

// A whole number typed with optional blanks around it and an optional sign.
std::optional<long> whole_number(const std::string& typed) {
  const auto first = typed.find_first_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  const std::string text = trim_right(typed.substr(first));
  std::size_t at = 0;
  const bool negative = text[0] == '-';
  if (text[0] == '-' || text[0] == '+') at = 1;
  // A sign without digits is no number.
  if (at == text.size()) return std::nullopt;
  long value = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c < '0' || c > '9') return std::nullopt;
    // Digits after the value reaches a million are still checked but no longer added, which keeps
    // long input from overflowing: 12345678 gives 1234567.
    if (value < 1'000'000) value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// Texts are placed only when there is something to print, so a line ends with its last text.
void put(std::string& line, int column, const std::string& text) {
  if (!text.empty()) place(line, column, text);
}

// A missing size line comes back empty, and put then leaves the print line untouched.
std::string size_line(const Label& label, std::size_t n) {
  return n < label.size_lines.size() ? label.size_lines[n] : std::string();
}

void print_test_pattern(Machine& machine) {
  PrintJob job(machine.printer);
  for (std::string_view line : kTestPattern) job.line(line);
  const std::string failure = job.finish().error();
  if (!failure.empty()) tell_operator(machine.console, message_row(machine.console), failure);
}

}  // namespace

// Puts a blank before a roll that fills fewer than its three stored characters, so "12 " becomes "
// 12" and "7  " becomes " 7". A number above 99 is returned as stored.
std::string roll_text(std::string_view stored) {
  const std::string r = fit(stored, 3);
  const long v = whole_part(r);
  if (v > 99) return r;
  if (v >= 10) return " " + r.substr(0, 2);
  if (v >= 1) return " " + r.substr(0, 1);
  // The value is below 1 here, as for a roll marked with letters, so the blanks tell how long it
  // is: "A  " becomes " A".
  if (r[1] == ' ') return " " + r.substr(0, 1);
  if (r[2] == ' ') return " " + r.substr(0, 2);
  return r;
}

// Only the first letter counts, in either case; anything else gives an empty text and the format
// is left off the label.
std::string format_word(std::string_view letter) {
  const char c = letter.empty() ? ' ' : letter[0];
  if (c == 'V' || c == 'v') return "VERT";
  if (c == 'H' || c == 'h') return "HORIZ";
  if (c == 'S' || c == 's') return "SQUARE";
  return {};
}

// Joins items such as "2-8X10 / " and opens a new line when the next one, its trailing separator
// included, would pass kSizeLineWidth. Without details the result is a single empty line.
std::vector<std::string> size_lines(const SummaryLine& line,
                                    const std::vector<std::string>& size_words) {
  std::vector<std::string> lines(1);
  for (const SizeDetail& d : line.details) {
    const std::string item = decimal_text(d.quantity) + "-" + size_word(size_words, d.size) + " / ";
    // An item wider than a whole line still goes on an empty one; without this test it would leave
    // a blank line before it.
    if (!lines.back().empty() &&
        item.size() + lines.back().size() > static_cast<std::size_t>(kSizeLineWidth)) {
      lines.emplace_back();
    }
    lines.back() += item;
  }
  // Sizes past the last kept line are dropped without a message.
  if (lines.size() > static_cast<std::size_t>(kSizeLinesKept)) lines.resize(kSizeLinesKept);
  return lines;
}

Label make_label(const SummaryLine& line, const ProofDirectory& directory,
                 const PageHeaderData& header, const std::vector<std::string>& size_words) {
  const ProofRecord proof = directory.record(line.proof_number);
  Label label;
  label.proof = decimal_text(line.proof_number);
  label.format = format_word(proof.format);
  label.customer = fit(header.account_text, 5) + "/" + fit(header.customer_name, 8);
  label.roll_frame = roll_text(proof.roll) + "-" + std::string(proof.frame);
  label.mask = proof.mask;
  label.description = proof.description;
  label.size_lines = size_lines(line, size_words);
  return label;
}

// Returns 6, 12 or 18 lines, always whole label heights, so that the next row starts at the top of
// a label.
std::vector<std::string> label_row_lines(const std::vector<Label>& row, const std::string& name,
                                         const LabelLayout& layout) {
  // Every slot but the first gets the same offset, so a row may hold two labels at most. With an
  // indent of 5 the second name starts at column 42, with 0 at column 37.
  const auto shift = [&](std::size_t slot) { return slot == 0 ? 0 : 36 + layout.indent; };
  std::vector<std::string> out(6);
  for (std::size_t s = 0; s < row.size(); ++s) {
    const Label& l = row[s];
    const int o = shift(s);
    put(out[0], 1 + o, name);
    put(out[0], 21 + o, "PR#:" + l.proof);
    put(out[0], 30 + o, l.format);
    put(out[1], 1 + o, l.customer);
    put(out[1], 16 + o, "R-F:" + l.roll_frame);
    put(out[1], 27 + o, "MASK: " + l.mask);
    put(out[2], 1 + o, l.description);
    put(out[3], 3 + o, size_line(l, 0));
    put(out[4], 3 + o, size_line(l, 1));
  }
  // Size lines 3 and 4 go on the first EXTRA SIZES label, 5 and 6 on the second; a slot
  // with nothing left to carry leaves its label blank.
  for (int e = 1; e <= kExtraLabels; ++e) {
    // Index of the first size line this extra label carries: 2, then 4.
    const auto first = static_cast<std::size_t>(kLinesPerLabel * e);
    std::vector<std::string> extra(6);
    bool any = false;
    for (std::size_t s = 0; s < row.size(); ++s) {
      const Label& l = row[s];
      if (l.size_lines.size() <= first) continue;
      any = true;
      const int o = shift(s);
      put(extra[0], 1 + o, "EXTRA SIZES");
      put(extra[0], 16 + o, "PR#:" + l.proof);
      put(extra[0], 25 + o, "R-F:" + l.roll_frame);
      put(extra[1], 1 + o, l.description);
      put(extra[3], 3 + o, size_line(l, first));
      put(extra[4], 3 + o, size_line(l, first + 1));
    }
    // A row with nothing for this extra label has nothing for the next one either.
    if (!any) break;
    out.insert(out.end(), extra.begin(), extra.end());
  }
  return out;
}

void make_negative_labels(Machine& machine, const LabelContext& context) {
  Console& console = machine.console;
  const auto& lines = *context.lines;
  const long m = static_cast<long>(lines.size());

  for (;;) {
    show_message(console, kMessageWidth, "TEST LABEL ALIGNMENT?");
    // Any answer but yes to the second question brings both back, so the pattern can be printed
    // until the labels line up.
    if (yes(console.wait_key())) print_test_pattern(machine);
    show_message(console, kMessageWidth, "LABELS SETUP IN PRINTER?");
    if (yes(console.wait_key())) break;
  }

  show_message(console, kMessageWidth, "# OF LABELS/ROW ?  1,2 or 3 (>2<) ");
  LabelLayout layout;
  // Keys 2 and 3 both put two labels on a row and differ only in the indent. Other keys are
  // ignored.
  for (;;) {
    const std::string k = console.wait_key();
    if (key::is(k, '1')) {
      layout = {1, 0};
    } else if (key::is(k, '2')) {
      layout = {2, 5};
    } else if (key::is(k, '3')) {
      layout = {2, 0};
    } else {
      continue;
    }
    break;
  }

  long start = 0;
  for (;;) {
    show_message(console, kMessageWidth, "STARTING ENTRY #");
    const auto number = whole_number(read_line(console, 6));
    if (!number) continue;  // not a number: asked again
    if (!steered(console)) {
      console.move_to(20, 20);
    } else {
      // The answer's line end, then back up to the message line.
      console.line_end();
      up(console, 1);
    }
    // Entries are counted from 1, as the operator sees them; a number outside is reported and
    // asked for again.
    if (*number >= 1 && *number <= m) {
      start = *number;
      break;
    }
    console.write("ENTRY OUTSIDE BOUNDS ");
  }
  show_message(console, kMessageWidth, "GENERATING LABELS TO PRINTER ");

  const std::string name = fit(context.header->identification[5], kNameLength);
  PrintJob job(machine.printer);
  std::vector<Label> row;
  auto print_row = [&] {
    for (const std::string& line : label_row_lines(row, name, layout)) job.line(line);
    row.clear();
  };
  for (long n = start; n <= m; ++n) {
    row.push_back(make_label(lines[static_cast<std::size_t>(n - 1)], *context.directory,
                             *context.header, *context.size_words));
    if (static_cast<int>(row.size()) == layout.per_row) print_row();
  }
  // A last row that is not full: five entries at two per row print as 2, 2 and 1.
  if (!row.empty()) print_row();
  const std::string failure = job.finish().error();
  if (!failure.empty()) tell_operator(console, message_row(console), failure);
}

}  // namespace zembra::zemb07
