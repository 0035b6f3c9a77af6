// ZEMB04, the form editor: loads one form's fields from their pieces, lets the user step
// through them, prints the form under the boxed page header and writes it back on ESC.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/pricing.h"
#include "formedit/form_tables.h"
#include "formedit/formedit.h"
#include "formedit/rate_fields.h"
#include "formedit/studio_form.h"

namespace zembra::zemb04 {
namespace {

constexpr char kCtrlL = key::ctrl('L');
constexpr char kCtrlN = key::ctrl('N');
constexpr char kCtrlP = key::ctrl('P');
constexpr char kCtrlR = key::ctrl('R');
constexpr int kMessageWidth = 60;
constexpr int kPrintLines = 21;
constexpr int kAlbumScreen = 21;
// One album cover per account: the cover offset never leaves 0.
constexpr int kMaxCoverOffset = 0;
constexpr int kCoverStep = 3;

// What a field's editing ended with.
enum class Next { Forward, Back, Again, Save, SaveAndStay, NextCover, PreviousCover };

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
        fields_(form_fields(table, block.machine_type)),
        labels_(label_count(table, block.machine_type)),
        kaypro_(block.machine_type == 2),
        values_(fields_.size()),
        live_(fields_.size(), false) {}

  ProgramName run();

 private:
  const FormField& field(std::size_t i) const { return fields_[i]; }
  bool is_rate(std::size_t i) const {
    const auto rates = rate_fields(table_.screen);
    return rates && ((*rates)[0] == i || (*rates)[1] == i);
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
  void cursor_left(int count);
  void clear_message_row();
  void show_message(std::string_view text);
  void show_error(std::string_view text);

  std::string form_file() const;
  // Both from the form file when the caller has it read already.
  void read_print_data(const RecordFile* form = nullptr);
  void load(const RecordFile* form = nullptr);
  void draw_values();
  void show_field_value(std::size_t i);
  int remove_carets(std::size_t i);

  Next edit(std::size_t i);
  void print_form();
  std::string write_form(bool with_directory);
  void write_records(RecordFile& file) const;
  void update_directory(RecordFile& directory) const;

  HandOverBlock& block_;
  Machine& machine_;
  Console& console_;
  const FormTable& table_;
  std::vector<FormField> fields_;
  int labels_;
  bool kaypro_;
  // Machine type 2: false until the first clear, for which the set-up left the cursor on
  // the message row.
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
  if (!kaypro_) {
    console_.move_to(f.row, f.column + 1);
    return;
  }
  // Home, then across and down: the picture stands one row lower on this machine.
  console_.write("\x1e\r\n\x1e");
  console_.write(blanks(static_cast<std::size_t>(f.column)));
  console_.write(std::string(static_cast<std::size_t>(f.row), key::kLineFeed));
}

void FormEditor::to_caret_line(std::size_t i) {
  const FormField& f = field(i);
  if (kaypro_) {
    console_.write(key::kLineFeed);
  } else {
    console_.move_to(f.row + 1, f.column + 1);
  }
}

void FormEditor::cursor_left(int count) {
  for (int n = 0; n < count; ++n) console_.back_step();
}

void FormEditor::clear_message_row() {
  const std::string row = blanks(kMessageWidth);
  if (!kaypro_) {
    console_.move_to(21, 1);
    console_.write(row);
    console_.move_to(21, 1);
    return;
  }
  if (message_row_reached_) console_.write("\x1e\r\n" + std::string(20, key::kLineFeed));
  message_row_reached_ = true;
  console_.write("\r" + row + "\r");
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
  if (const auto rates = rate_fields(table_.screen)) {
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
  if (f.kind == 3) return 0;
  to_caret_line(i);
  std::string text;
  if (f.kind == 1) {
    text = blanks(static_cast<std::size_t>(f.length));
  } else {
    const std::size_t n = next_of(i);
    text = shown(values_[n]) +
           blanks(static_cast<std::size_t>(std::max(0, f.length - field(n).length)));
  }
  console_.write(text);
  return static_cast<int>(text.size());
}

Next FormEditor::edit(std::size_t i) {
  const FormField& f = field(i);
  place_cursor(i);
  if (f.kind != 3) {
    to_caret_line(i);
    console_.write(repeat('^', static_cast<std::size_t>(f.length)));
    if (kaypro_) {
      console_.write('\v');
      cursor_left(f.length);
    } else {
      console_.move_to(f.row, f.column + 1);
    }
  }
  std::string typed;
  bool point = false;
  int after_point = 0;
  typing_shown_ = false;

  // Leaving with nothing typed: what the typing erased is shown again.
  auto restore_if_erased = [&] {
    if (typing_shown_) show_field_value(i);
    typing_shown_ = false;
  };

  for (;;) {
    const std::string k = console_.wait_key();
    if (k.size() != 1) continue;
    const char c = k[0];
    switch (c) {
      case key::kEscape:
        return Next::Save;
      case kCtrlR:
        return Next::SaveAndStay;
      case kCtrlL:
        return Next::Again;  // the caller prints, then the field starts anew
      case kCtrlN:
      case kCtrlP:
        if (table_.screen != kAlbumScreen) break;
        return c == kCtrlN ? Next::NextCover : Next::PreviousCover;
      case key::kReturn: {
        if (!typed.empty() && is_rate(i) && !rate_accepted(typed)) {
          // Refused: the field shows its value again and waits for a rate it can take.
          typing_shown_ = true;
          restore_if_erased();
          typed.clear();
          point = false;
          after_point = 0;
          show_error(kRateRefused);
          place_cursor(i);
          break;
        }
        if (typed.empty()) {
          restore_if_erased();
        } else {
          const int w = width(i);
          values_[i] = fit(typed, static_cast<std::size_t>(f.length));
          console_.write(blanks(static_cast<std::size_t>(w) - typed.size()));
          cursor_left(w);
          typing_shown_ = false;
        }
        remove_carets(i);
        return Next::Forward;
      }
      case key::kBackspace: {
        if (typed.empty()) {
          restore_if_erased();
          const int written = remove_carets(i);
          if (f.kind == 4) {
            if (kaypro_) {
              cursor_left(written);
              console_.write('\v');
            } else {
              console_.move_to(f.row, f.column + 1);
            }
            console_.write(shown(values_[i]));
          }
          return Next::Back;
        }
        const char dropped = typed.back();
        typed.pop_back();
        if (f.type == 2) {
          if (dropped == '.') {
            point = false;
            after_point = 0;
          } else if (point) {
            --after_point;
          }
        }
        console_.back_step();
        console_.write(' ');
        console_.back_step();
        break;
      }
      case key::kDelete:
        for (std::size_t n = 0; n < typed.size(); ++n) {
          console_.back_step();
          console_.write(' ');
          console_.back_step();
        }
        typed.clear();
        point = false;
        after_point = 0;
        break;
      default: {
        if (typed.size() >= static_cast<std::size_t>(f.length)) break;
        bool take = false;
        const bool digit = c >= '0' && c <= '9';
        switch (f.type) {
          case 1:
            take = digit;
            break;
          case 2:
            if (c == '.') {
              take = !point;
              if (take) point = true;
            } else if (digit) {
              take = !point || after_point < 2;
              if (take && point) ++after_point;
            }
            break;
          default:
            take = c >= ' ' && c <= '~';
            break;
        }
        if (!take) break;
        typed += c;
        console_.write(c);
        typing_shown_ = true;
        break;
      }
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
  PrintJob job(machine_.printer);
  job.line(lines[0]);
  job.line();
  print_header_box(job, print_data_, ++page_);
  job.line();
  for (std::size_t r = 1; r < lines.size(); ++r) job.line(lines[r]);
  job.line();
  job.line(repeat('-', 29) + "  END OF INPUT DATA  " + repeat('-', 29));
  job.form_feed();
  job.line();
  const std::string trouble = job.finish().error();
  clear_message_row();
  if (!trouble.empty()) show_error(trouble);
}

// The form's records in increasing order, each whole: status 9 and all sixteen pieces.
void FormEditor::write_records(RecordFile& file) const {
  // The rates go to both of their records, each kept whole but for them.
  std::optional<FormRecord> other_rates;
  if (const auto rates = rate_fields(table_.screen)) {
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

ProgramName FormEditor::run() {
  {
    // The form file is read once for the print data and the form.
    const RecordFile form(machine_.disc, form_file(), kFormRecordLength);
    read_print_data(&form);
    clear_message_row();
    console_.write("ACCESSING ACCOUNT FILES ");
    if (table_.file == FormFile::Master) console_.write("ACCESSING MASTER INIT FILE");
    load(&form);
  }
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
      case Next::PreviousCover: {
        if (typing_shown_) show_field_value(current);
        remove_carets(current);
        const std::string trouble = write_form(false);
        if (!trouble.empty()) {
          show_error(trouble);
          break;
        }
        cover_offset_ += next == Next::NextCover ? kCoverStep : -kCoverStep;
        if (cover_offset_ > kMaxCoverOffset || cover_offset_ < 0) cover_offset_ = 0;
        load();
        clear_message_row();
        draw_values();
        current = 0;
        break;
      }
      case Next::Save:
      case Next::SaveAndStay: {
        if (typing_shown_) show_field_value(current);
        remove_carets(current);
        const Screen form = console_.screen();
        console_.clear_screen();
        if (kaypro_) {
          console_.write("\x1e\r\n" + std::string(8, key::kLineFeed) + blanks(24));
        } else {
          console_.move_to(10, 25);
        }
        console_.write("DATA INIT/ENTRY FILES BEING SAVED ");
        const std::string trouble = write_form(true);
        if (!trouble.empty()) {
          // Back to the form as it was, every value still in memory, to try again.
          console_.screen() = form;
          show_error(trouble);
          break;
        }
        if (next == Next::Save) return ProgramName::ZEMB02;
        console_.screen() = form;
        read_print_data();
        load();
        clear_message_row();
        draw_values();
        current = 0;
        break;
      }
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
