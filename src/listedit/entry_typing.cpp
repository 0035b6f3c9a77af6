// Typing one entry: the kind's columns in order, each checked before the next.
#include "common/cursor.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr char kTooManyPurchasers[] = "MAX. 50 PURCHASERS  -  NAME NOT ADDED ";

int find_name(const std::vector<std::string>& names, const std::string& text) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == text) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Back to a field's first character after writing elsewhere. The KAYPRO II cannot
// position directly: the entry's row is written again up to the field.
void back_to_field(Editor& ed, int number, int row, int column) {
  if (!steered(ed.console)) {
    go_to(ed.console, row, column);
    return;
  }
  go_row(ed, row);
  ed.console.write(fit(entry_line(ed, number), static_cast<std::size_t>(column - 1)));
}

// The purchaser list holds 50 names: a 51st is refused and the column typed again.
bool purchaser_check(Editor& ed, Entry& e, const std::string& text, int number, int row,
                     int column) {
  const std::string name = fit(text, 10);
  if (const int found = find_name(ed.purchasers, name); found != 0) {
    e.purchaser = static_cast<std::int16_t>(found);
    return true;
  }
  if (static_cast<int>(ed.purchasers.size()) < kMaxPurchasers) {
    ed.purchasers.push_back(name);
    e.purchaser = static_cast<std::int16_t>(ed.purchasers.size());
    return true;
  }
  go_row(ed, kMessageRow);
  ed.console.write(fit(kTooManyPurchasers, 55));
  ed.console.beep();
  back_to_field(ed, number, row, column);
  return false;
}

bool lookup_check(Editor& ed, std::int16_t& index, const std::vector<std::string>& names,
                  const std::string& text, int row, int column, int width) {
  if (const int found = find_name(names, fit(text, 10)); found != 0) {
    index = static_cast<std::int16_t>(found);
    return true;
  }
  show_invalid(ed, row, column, width, "UNDEFINED ", false);
  return false;
}

bool check_column(Editor& ed, Entry& e, int col, int number, int row, bool kept) {
  const ColumnRule& column_rule = ed.kind.columns[static_cast<std::size_t>(col - 1)];
  // A kept name that still shows what its stored index names keeps that index (it may
  // point past the names loaded, or at the second of two equal names). Any other kept
  // text, such as the blank of an inserted entry, is looked up as if typed.
  const std::string& text = e.cols[static_cast<std::size_t>(col - 1)];
  if (kept && shows_its_index(ed, e, column_rule.check, text)) return true;
  const int width = split_code(column_rule.code).width;
  switch (column_rule.check) {
    case Check::None:
      return true;
    case Check::Purchaser:
      return purchaser_check(ed, e, text, number, row, column_rule.start);
    case Check::Size:
      return lookup_check(ed, e.size, ed.sizes, text, row, column_rule.start, width);
    case Check::Folio:
      return lookup_check(ed, e.folio, ed.folios, text, row, column_rule.start, width);
    case Check::Proof: {
      const long proof = whole_part(text);
      if (proof >= 1 && proof <= ed.proof_count) return true;
      show_invalid(ed, row, column_rule.start, width, "UDF", false);
      return false;
    }
    case Check::Letters:
      if (text.size() == 1 && column_rule.letters.find(text[0]) != std::string_view::npos)
        return true;
      show_invalid(ed, row, column_rule.start, width, "UDF", true);
      return false;
  }
  return true;
}

int column_width(const Editor& ed, int col) {
  return split_code(ed.kind.columns[static_cast<std::size_t>(col - 1)].code).width;
}

// Album pages and gift folios end after their number of prints.
bool ends_early(Editor& ed, Entry& e, int col) {
  const int prints = ed.kind.prints_column;
  if (prints == 0) return false;
  const std::string& count = e.cols[static_cast<std::size_t>(prints - 1)];
  int blank_from = 0;
  if (col == prints && count == "0") {
    blank_from = prints + 1;
  } else {
    const int done = col - ed.kind.first_proof_column + 1;  // proof columns typed
    if (done >= 1 && done <= 3 && count == std::to_string(done)) blank_from = col + 1;
  }
  if (blank_from == 0) return false;
  for (int c = blank_from; c <= ed.kind.shown; ++c) {
    e.cols[static_cast<std::size_t>(c - 1)] = blanks(static_cast<std::size_t>(column_width(ed, c)));
  }
  write_blanks_to(ed, ed.kind.end_column);
  return true;
}

}  // namespace

Typed type_entry(Editor& ed, int number, int row, bool below_empty) {
  Entry& e = ed.entries[static_cast<std::size_t>(number)];
  // Under each field the marker gives way to what the row below shows, which for a
  // deleted entry is its deleted text, not its values.
  std::string next_row;
  if (!below_empty) {
    next_row = entry_line(ed, number + 1);
    next_row.resize(Screen::kColumns, ' ');
  }
  for (int col = 1; col <= ed.kind.shown; ++col) {
    const ColumnRule& column_rule = ed.kind.columns[static_cast<std::size_t>(col - 1)];
    if (column_rule.code == 0) continue;
    write_blanks_to(ed, column_rule.start);
    auto& value = e.cols[static_cast<std::size_t>(col - 1)];
    std::string under;
    if (!below_empty) {
      under = next_row.substr(static_cast<std::size_t>(column_rule.start - 1),
                              static_cast<std::size_t>(split_code(column_rule.code).width));
    }
    const std::string* below = below_empty ? nullptr : &under;
    for (;;) {
      const FieldResult r = input_field(ed, column_rule.code, row, column_rule.start, value, below);
      if (r.command) return {false, r.key};
      const std::string old = value;
      value = r.text;
      if (check_column(ed, e, col, number, row, r.kept)) break;
      value = old;  // a column not accepted keeps its old value
    }
    if (ends_early(ed, e, col)) break;
  }
  return {true, 0};
}

}  // namespace zembra::zemb03
