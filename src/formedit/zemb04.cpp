// ZEMB04, the form editor: loads one form's fields from their pieces, lets the user step
// through them, prints the form under the boxed page header and writes it back on ESC.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/cursor.h"
#include "common/field_typing.h"
#include "common/pricing.h"
#include "common/printout.h"
#include "formedit/form_tables.h"
#include "formedit/formedit.h"
#include "formedit/rate_fields.h"
#include "formedit/studio_form.h"

namespace zembra::zemb04 {
namespace {

constexpr int kMessageWidth = 60;
constexpr int kMessageRow = 21;  // a picture row
constexpr int kPrintLines = 21;
constexpr int kAlbumScreen = 21;
// One album cover per account: the cover offset never leaves 0.
constexpr int kMaxCoverOffset = 0;
constexpr int kCoverStep = 3;

// What a field's editing ended with.
enum class Next { Forward, Back, Again, Save, SaveAndStay, NextCover, PreviousCover };

// The keys that end a field: ESC saves and leaves, CTRL-R saves and stays, CTRL-L prints
// (the field then starts anew); on the album screen CTRL-N and CTRL-P step the cover.
struct FieldCommand {
  char key;
  Next next;
};
constexpr std::array<FieldCommand, 5> kFieldCommands = {{
    {key::kEscape, Next::Save},
    {key::ctrl('R'), Next::SaveAndStay},
    {key::ctrl('L'), Next::Again},
    {key::ctrl('N'), Next::NextCover},
    {key::ctrl('P'), Next::PreviousCover},
}};
constexpr auto kCommandKeys = [] {
  std::array<char, kFieldCommands.size()> keys{};
  for (std::size_t n = 0; n < keys.size(); ++n) keys[n] = kFieldCommands[n].key;
  return keys;
}();
// The cover keys are the last two.
constexpr std::string_view kAlbumKeys(kCommandKeys.data(), kCommandKeys.size());
constexpr std::string_view kFormKeys(kCommandKeys.data(), kCommandKeys.size() - 2);

// What a command key the field ended with does: one of the table's keys.
Next command_next(char key) {
  for (const FieldCommand& c : kFieldCommands) {
    if (c.key == key) return c.next;
  }
  return Next::Again;
}

// Integers take digits, decimals a point and two places more, text any printable character;
// DEL wipes what was typed and backspace on an empty field goes to the one before.
TypingRules typing_rules(const FormField& f, bool album) {
  return {.width = static_cast<std::size_t>(std::max(0, f.length)),
          .chars = f.type == 1 || f.type == 2 ? FieldChars::Digits : FieldChars::Printable,
          .decimal = f.type == 2,
          .commands = album ? kAlbumKeys : kFormKeys,
          .delete_key = DeleteKey::Clears,
          .back_out = true};
}

// Characters the console and the printer take as they are; anything else shows as a blank,
// so that a damaged record cannot move the cursor or feed the printer's paper.
std::string shown(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c < ' ' || c > '~') c = ' ';
  }
  return out;
}

class FormEditor {
 public:
  FormEditor(HandOverBlock& block, Machine& machine, const FormTable& table)
      : block_(block),
        machine_(machine),
        console_(machine.console),
        table_(table),
        rates_(rate_fields(table.screen)),
        fields_(form_fields(table, block.machine_type)),
        labels_(label_count(table, block.machine_type)),
        values_(fields_.size()),
        live_(fields_.size(), false) {}

  ProgramName run();

 private:
  const FormField& field(std::size_t i) const { return fields_[i]; }
  bool is_rate(std::size_t i) const {
    return rates_ && ((*rates_)[0] == i || (*rates_)[1] == i);
  }
  std::size_t next_of(std::size_t i) const { return (i + 1) % fields_.size(); }
  std::size_t previous_of(std::size_t i) const { return i == 0 ? fields_.size() - 1 : i - 1; }
  // Columns a field takes on the console: its length, or its stored text when longer.
  int width(std::size_t i) const {
    return std::max(field(i).length, static_cast<int>(values_[i].size()));
  }

  // Console moves by machine type.
  void place_cursor(std::size_t i);
  void to_caret_line(std::size_t i);
  void clear_message_row();
  void show_message(std::string_view text);
  void show_error(std::string_view text);

  void open();
  void show_anew();
  void leave_field(std::size_t i);
  bool step_cover(std::size_t i, Next next);
  bool save(std::size_t i, bool stay);

  std::string form_file() const;
  // Both from the form file when the caller has it read already.
  void read_print_data(const RecordFile* form = nullptr);
  void load(const RecordFile* form = nullptr);
  void draw_values();
  void show_field_value(std::size_t i);
  int remove_carets(std::size_t i);

  // Editing one field, in its steps.
  Next edit(std::size_t i);
  void show_carets(std::size_t i);
  void restore_if_erased(std::size_t i);
  bool refuse_rate(std::size_t i, FieldTyping& typing);
  void end_field(std::size_t i, const std::string& typed);
  void back_out(std::size_t i);
  void print_form();
  std::string write_form(bool with_directory);
  void write_records(RecordFile& file) const;
  void update_directory(RecordFile& directory) const;

  HandOverBlock& block_;
  Machine& machine_;
  Console& console_;
  const FormTable& table_;
  // The fields of the screen's sales tax and discount rate, when it has them.
  const std::optional<std::array<std::size_t, 2>> rates_;
  std::vector<FormField> fields_;
  int labels_;
  // False until the first clear: steered, the set-up left the cursor on the message row.
  bool message_row_reached_ = false;

  std::vector<std::string> values_;
  std::vector<bool> live_;
  int cover_offset_ = 0;
  PageHeaderData print_data_;
  int page_ = 0;
  // Typing in the current field has covered part of its value on the console.
  bool typing_shown_ = false;
};

void FormEditor::place_cursor(std::size_t i) {
  const FormField& f = field(i);
  if (!steered(console_)) {
    go_to(console_, f.row, f.column + 1);
    return;
  }
  // Home, then across the row above the picture and down, over no text of the picture.
  go_to_row(console_, 2);
  home(console_);
  console_.write(blanks(static_cast<std::size_t>(f.column)));
  down(console_, f.row);
}

// From the field's first character to the carets' row under it.
void FormEditor::to_caret_line(std::size_t i) {
  const FormField& f = field(i);
  to_under(console_, f.row, f.column + 1);
}

// Steered, the first clear finds the cursor on the message row, where the set-up left it.
void FormEditor::clear_message_row() {
  const int row = picture_row(console_, kMessageRow);
  if (message_row_reached_) go_to_row(console_, row);
  message_row_reached_ = true;
  blank_field(console_, row, kMessageWidth);
}

void FormEditor::show_message(std::string_view text) {
  clear_message_row();
  console_.write(text.substr(0, kMessageWidth));
}

void FormEditor::show_error(std::string_view text) {
  show_message(text);
  console_.beep();
}

std::string FormEditor::form_file() const {
  return table_.file == FormFile::Master ? master_file(block_) : customer_file(block_);
}

void FormEditor::read_print_data(const RecordFile* form) {
  print_data_ = form != nullptr ? read_page_header_data(machine_.disc, block_, *form)
                                : read_page_header_data(machine_.disc, block_);
  if (!print_data_.account_open) {
    print_data_.customer_name = "STUDIO INIT";
    print_data_.account_text.clear();
  }
}

// Every field from its pieces; fields in one record share one read.
void FormEditor::load(const RecordFile* form) {
  std::optional<RecordFile> own;
  if (form == nullptr) form = &own.emplace(machine_.disc, form_file(), kFormRecordLength);
  const RecordFile& file = *form;
  int last = -1;
  FormRecord record;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const int r = field(i).record + cover_offset_;
    if (r != last) {
      record = read_form_record(file, r);
      last = r;
    }
    values_[i] = record.pieces(field(i).first_piece, field(i).pieces);
    live_[i] = record.status == kLive;
  }
  // The rates shown are the rates in force, whichever screen they were saved from.
  if (const auto& rates = rates_) {
    const StoredRates in_force = rates_in_force(file);
    values_[(*rates)[0]] = in_force.tax;
    values_[(*rates)[1]] = in_force.discount;
    live_[(*rates)[0]] = live_[(*rates)[1]] = in_force.stored;
  }
}

// Stored values over the picture; a field whose record was never written keeps its mask.
void FormEditor::draw_values() {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!live_[i]) continue;
    place_cursor(i);
    console_.write(shown(values_[i]));
  }
}

// The field's value over whatever typing left in its place; the cursor ends on the field.
void FormEditor::show_field_value(std::size_t i) {
  place_cursor(i);
  console_.write(fit(shown(values_[i]), static_cast<std::size_t>(width(i))));
  place_cursor(i);
}

// From the field's first character: take the carets away again. Returns the characters
// written on the caret line.
int FormEditor::remove_carets(std::size_t i) {
  const FormField& f = field(i);
  if (f.kind == Carets::None) return 0;
  to_caret_line(i);
  std::string text;
  if (f.kind == Carets::OverBlank) {
    text = blanks(static_cast<std::size_t>(f.length));
  } else {
    const std::size_t n = next_of(i);
    text = shown(values_[n]) +
           blanks(static_cast<std::size_t>(std::max(0, f.length - field(n).length)));
  }
  console_.write(text);
  return static_cast<int>(text.size());
}

void FormEditor::show_carets(std::size_t i) {
  const FormField& f = field(i);
  place_cursor(i);
  if (f.kind == Carets::None) return;
  write_under(console_, f.row, f.column + 1, repeat('^', static_cast<std::size_t>(f.length)));
}

// Leaving with nothing typed: what the typing erased is shown again.
void FormEditor::restore_if_erased(std::size_t i) {
  if (typing_shown_) show_field_value(i);
  typing_shown_ = false;
}

// A rate the form cannot take: the field shows its value again and waits for another.
bool FormEditor::refuse_rate(std::size_t i, FieldTyping& typing) {
  if (typing.text().empty() || !is_rate(i) || rate_accepted(typing.text())) return false;
  typing_shown_ = true;
  restore_if_erased(i);
  typing.clear();
  show_error(kRateRefused);
  place_cursor(i);
  return true;
}

// CR: what was typed becomes the value, blanked out to the field's width.
void FormEditor::end_field(std::size_t i, const std::string& typed) {
  if (typed.empty()) {
    restore_if_erased(i);
  } else {
    const int w = width(i);
    values_[i] = fit(typed, static_cast<std::size_t>(field(i).length));
    console_.write(blanks(static_cast<std::size_t>(w) - typed.size()));
    left(console_, w);
    typing_shown_ = false;
  }
  remove_carets(i);
}

// Backspace on an empty field, for the field before; a task's date under its carets
// is written again over the carets' place.
void FormEditor::back_out(std::size_t i) {
  const FormField& f = field(i);
  restore_if_erased(i);
  const int written = remove_carets(i);
  if (f.kind != Carets::OverDate) return;
  back_from_under(console_, f.row, f.column + 1, written);
  console_.write(shown(values_[i]));
}

Next FormEditor::edit(std::size_t i) {
  show_carets(i);
  FieldTyping typing(typing_rules(field(i), table_.screen == kAlbumScreen));
  typing_shown_ = false;
  for (;;) {
    const TypingStep step = type_key(console_, typing);
    switch (step.event) {
      case TypingEvent::Taken:
        typing_shown_ = true;
        break;
      case TypingEvent::Command:
        return command_next(step.key);
      case TypingEvent::BackedOut:
        back_out(i);
        return Next::Back;
      case TypingEvent::Ended:
        if (refuse_rate(i, typing)) break;
        end_field(i, typing.text());
        return Next::Forward;
      default:
        break;
    }
  }
}

void FormEditor::print_form() {
  show_message("LISTING OUTPUT TO PRINTER ");
  std::array<std::string, kPrintLines> lines;
  {
    const RecordFile head(machine_.disc, header_file(block_), kHeaderRecordLength);
    for (const LabelRecord& label : read_label_records(head, labels_)) {
      if (label.row < 1 || label.row > kPrintLines) continue;
      std::string& line = lines[static_cast<std::size_t>(label.row - 1)];
      line += fit(shown(label.text), static_cast<std::size_t>(std::max(0, label.width)));
      if (label.field >= 1 && label.field <= static_cast<int>(fields_.size())) {
        line += shown(values_[static_cast<std::size_t>(label.field - 1)]);
      }
    }
  }
  // One page: the form's lines all stand under its heading.
  Printout printout(machine_.printer, print_data_, page_, kPrintLines, {lines[0], {}});
  for (std::size_t r = 1; r < lines.size(); ++r) printout.line_on_this_page(lines[r]);
  const std::string trouble = printout.finish("END OF INPUT DATA", 29).error();
  clear_message_row();
  if (!trouble.empty()) show_error(trouble);
}

// The form's records in increasing order, each whole: status 9 and all sixteen pieces.
void FormEditor::write_records(RecordFile& file) const {
  // The rates go to both of their records, each kept whole but for them.
  std::optional<FormRecord> other_rates;
  if (const auto& rates = rates_) {
    const int other = table_.screen == kStudioScreen ? master::kRates : kStudioFormRates;
    other_rates = read_form_record(file, other);
    set_rate_pieces(*other_rates, {values_[(*rates)[0]], values_[(*rates)[1]]});
    if (other == master::kRates) write_form_record(file, other, *other_rates);
  }
  if (table_.screen == kStudioScreen) {
    const auto lines = identification_records(values_);
    for (std::size_t n = 0; n < lines.size(); ++n) {
      write_form_record(file, master::kIdentification + static_cast<int>(n), lines[n]);
    }
  }
  FormRecord record;
  int current = -1;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const int r = field(i).record + cover_offset_;
    if (r != current) {
      if (current != -1) write_form_record(file, current, record);
      record = FormRecord{};
      current = r;
    }
    record.set_pieces(field(i).first_piece, field(i).pieces, values_[i]);
  }
  if (current != -1) write_form_record(file, current, record);
  if (other_rates && table_.screen != kStudioScreen) {
    write_form_record(file, kStudioFormRates, *other_rates);
  }
}

void FormEditor::update_directory(RecordFile& directory) const {
  const int account = block_.account_number;
  Record entry = decode(kCusdir, directory.read(account).value_or(std::string()));
  entry.status = kLive;
  auto set = [&](int f, std::string_view text) {
    entry.fields[static_cast<std::size_t>(f)].text =
        fit(text, static_cast<std::size_t>(detail::kCusdir[f].width));
  };
  if (table_.screen == 20) {
    set(cusdir::name, values_[5].substr(0, 10));
    set(cusdir::account, values_[0].substr(0, 4));
    set(cusdir::book_date, values_[1].substr(0, 5));
    set(cusdir::new_reorder, values_[2].substr(0, 1));
  } else {
    std::string last_date;
    std::string map;
    for (const std::string& date : values_) {
      const bool done = !all_blank(date);
      if (done) last_date = date;
      map += done ? '*' : ' ';
    }
    set(cusdir::last_date, last_date);
    set(cusdir::task_map, map);
  }
  directory.write(account, encode(kCusdir, entry));
}

// One commit for every file of the save. Empty when the disc took it, otherwise the line
// for the message row; the values stay in memory either way.
std::string FormEditor::write_form(bool with_directory) {
  RecordFile file(machine_.disc, form_file(), kFormRecordLength);
  std::optional<RecordFile> directory;
  if (with_directory && (table_.screen == 19 || table_.screen == 20) &&
      block_.account_number >= 1) {
    directory.emplace(machine_.disc, directory_file(block_), kCusdir.record_length);
    update_directory(*directory);
  }
  write_records(file);
  const Status saved = directory ? close_together({&file, &*directory}) : close_together({&file});
  return saved ? std::string() : "NOT SAVED - " + saved.error();
}

void FormEditor::open() {
  // The form file is read once for the print data and the form.
  const RecordFile form(machine_.disc, form_file(), kFormRecordLength);
  read_print_data(&form);
  clear_message_row();
  console_.write("ACCESSING ACCOUNT FILES ");
  if (table_.file == FormFile::Master) console_.write("ACCESSING MASTER INIT FILE");
  load(&form);
}

// The form read again and shown from its first field.
void FormEditor::show_anew() {
  load();
  clear_message_row();
  draw_values();
}

// The field as it was before the command, its carets gone: the form is written as shown.
void FormEditor::leave_field(std::size_t i) {
  if (typing_shown_) show_field_value(i);
  remove_carets(i);
}

// The album's cover is saved before the next or previous one is shown. False when the disc
// refused the save: the cover stays.
bool FormEditor::step_cover(std::size_t i, Next next) {
  leave_field(i);
  const std::string trouble = write_form(false);
  if (!trouble.empty()) {
    show_error(trouble);
    return false;
  }
  cover_offset_ += next == Next::NextCover ? kCoverStep : -kCoverStep;
  if (cover_offset_ > kMaxCoverOffset || cover_offset_ < 0) cover_offset_ = 0;
  show_anew();
  return true;
}

// The save on a screen of its own. False when the disc refused it: the form is shown again
// as it was, every value still in memory, to try again. Leaving, the save's screen stays.
bool FormEditor::save(std::size_t i, bool stay) {
  leave_field(i);
  const Screen form = console_.screen();
  console_.clear_screen();
  go_to_row_column(console_, 10, 25);  // a row of the cleared screen
  console_.write("DATA INIT/ENTRY FILES BEING SAVED ");
  const std::string trouble = write_form(true);
  if (trouble.empty() && !stay) return true;
  console_.screen() = form;
  if (!trouble.empty()) show_error(trouble);
  return trouble.empty();
}

ProgramName FormEditor::run() {
  open();
  clear_message_row();
  draw_values();
  std::size_t current = 0;
  for (;;) {
    const Next next = edit(current);
    switch (next) {
      case Next::Forward:
        current = next_of(current);
        break;
      case Next::Back:
        current = previous_of(current);
        break;
      case Next::Again:
        if (typing_shown_) show_field_value(current);
        print_form();
        break;
      case Next::NextCover:
      case Next::PreviousCover:
        if (step_cover(current, next)) current = 0;
        break;
      case Next::Save:
      case Next::SaveAndStay:
        if (!save(current, next == Next::SaveAndStay)) break;
        if (next == Next::Save) return ProgramName::ZEMB02;
        read_print_data();
        show_anew();
        current = 0;
        break;
    }
  }
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  clear_queue(block);
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  const FormTable* table = form_table(block.screen_number);
  if (table == nullptr) return ProgramName::ZEMB02;
  FormEditor editor(block, machine, *table);
  return editor.run();
}

}  // namespace zembra::zemb04
