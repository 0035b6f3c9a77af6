#pragma once
// The column editor's state for one run and the pieces that work on it.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common.h"
#include "common/key_legend.h"
#include "common/record_view.h"
#include "common/report_screen.h"
#include "listedit/kinds.h"

namespace zembra::zemb03 {

enum class Mode { View, Add, Edit, Insert };

inline constexpr int kMaxEntries = 265;
inline constexpr char kDeletedText[] = "* * *  D E L E T E D  * * *";
inline constexpr int kEntryPromptRow = 18;
// A message shown at the command prompt ends before column 56: clearing the message row
// blanks 55 columns, so nothing of it stays beside the next prompt. The printer's messages
// are made to fit it.
inline constexpr std::size_t kPromptMessageWidth = kPrinterMessageWidth;
// The text as the command prompt shows it: what fits, then one blank.
inline std::string prompt_message(std::string_view text) {
  return trim_right(fit(text, kPromptMessageWidth)) + " ";
}

struct Entry {
  std::array<std::string, 11> cols{};
  std::int16_t purchaser = 0;
  std::int16_t size = 0;
  std::int16_t folio = 0;
  bool deleted = false;
  int record = 0;  // the record it was read from; 0 for an entry typed in this run
};

// The entries by number. Entries 1 to the loaded count are made from their records the
// first time they are asked for, so that a long list shows its first page without making
// every entry; every other entry starts blank. Entries stay where they are: a reference to
// one holds while the table lives.
class EntryTable {
 public:
  using Fill = std::function<void(const RecordView& record, Entry& entry)>;
  // records: the list's live run, entry n made from record n by fill.
  void load(RecordList records, Fill fill);
  Entry& operator[](std::size_t number) { return slot(number); }
  const Entry& operator[](std::size_t number) const { return slot(number); }
  // The stored bytes of an entry not yet asked for: nothing has changed it.
  std::optional<std::string_view> untouched(std::size_t number) const;
  // The number of entries read, and the bytes entry `number` (1 to that) was made from.
  std::size_t loaded() const { return records_.size(); }
  std::string_view stored(std::size_t number) const { return records_[number - 1].bytes(); }

 private:
  Entry& slot(std::size_t number) const;
  static constexpr std::size_t kSlots = kMaxEntries + 2;
  RecordList records_;
  // Made when first asked for; filling an entry does not change what the editor holds.
  mutable std::array<std::unique_ptr<Entry>, kSlots> slots_;
  mutable std::array<bool, kSlots> pending_{};
  Fill fill_;
};

// What follows a command: a command key, the command prompt, or a hand-over.
inline constexpr int kShowPrompt = 0;
inline constexpr int kResumeEdit = 256;
struct Next {
  int command = kShowPrompt;
  std::optional<ProgramName> leave{};
};

struct Editor {
  Editor(HandOverBlock& b, Machine& m, const ListKind& k)
      : block(b),
        machine(m),
        console(m.console),
        kind(k),
        command_keys(list_command_keys(k.screen)) {}
  HandOverBlock& block;
  Machine& machine;
  Console& console;
  const ListKind& kind;
  // The keys that end a field as commands on this screen: those of its legend, and CTRL-R.
  const std::string command_keys;
  int max_entries = 0;

  PageHeaderData header;
  std::array<std::string, 8> header_lines;  // from the screen header file, 79 characters

  std::vector<std::string> purchasers;
  std::size_t loaded_purchasers = 0;  // names read from the file; typed ones follow
  std::vector<std::string> sizes;
  std::vector<std::string> folios;
  int proof_count = 0;

  EntryTable entries;
  int count = 0;
  int first = 1;
  int last = 0;
  int current = 1;
  int row = 0;
  Mode mode = Mode::View;
  std::array<std::string, 10> ditto{};  // slots 1 to 9

  int page_number = 0;
  int chosen_album = 0;  // album whose pages follow (album index)
  int chosen_entry = 0;
  std::string message;  // shown once in place of the command prompt

  int row_of(int entry) const { return kind.first_row + entry - first; }
};

// Screen operations by machine type (terminal.cpp). Rows are the picture's rows, counted
// as on machine type 1.
void go_row(Editor& ed, int row);
void clear_message_row(Editor& ed);
void clear_entry_row(Editor& ed);
void blank_rows(Editor& ed, int from, int to);
void show_status_line(Editor& ed);
void write_blanks_to(Editor& ed, int column);
void left(Editor& ed, int times);
std::string entry_line(const Editor& ed, int entry);
void show_page(Editor& ed);
void show_full_list(Editor& ed);

// Field input (field_input.cpp).
struct FieldResult {
  bool command = false;
  int key = 0;
  std::string text;
  bool kept = false;  // CR on an empty field while editing: the stored value stays
};
FieldResult input_field(Editor& ed, int code, int row, int column, const std::string& current,
                        const std::string* below);
void show_invalid(Editor& ed, int row, int column, int width, const std::string& text, bool letter);

// Typing one entry (entry_typing.cpp): true when complete, else the command key.
struct Typed {
  bool complete = false;
  int command = 0;
};
Typed type_entry(Editor& ed, int number, int row, bool below_empty);

// Lists and lookups (lists.cpp).
void load_lookups(Editor& ed);
void load_list(Editor& ed);
void prime_ditto(Editor& ed, int entry);
// Whether a lookup column's text is the name its entry's stored index shows.
bool shows_its_index(const Editor& ed, const Entry& e, Check check, const std::string& text);
// Whether the list and its purchasers are still what was read: then nothing is saved.
bool unchanged(const Editor& ed);
[[nodiscard]] Status save(Editor& ed);
int first_free_album(Editor& ed);
// A new account's directory entry, live and blank until its forms are saved.
[[nodiscard]] Status take_account(Editor& ed, int account);

// The lowest-numbered account ("2 SMITH") that orders studio table entry `from` or one
// after it, or nothing (table_use.cpp): a delete or an insert there would move an entry
// its orders name.
std::string table_user_from(Editor& ed, int from);

// Commands (commands.cpp).
int command_prompt(Editor& ed);
Next dispatch(Editor& ed, int command);
Next add(Editor& ed);
Next leave(Editor& ed, ListAction way);

// The picture ZEMB01 drew, again, after a save that failed had cleared it (redraw.cpp).
void redraw_screen(Editor& ed);

// Listing (listing.cpp) and generic proof set (proof_set.cpp).
void list_to_printer(Editor& ed);
void generic_proof_set(Editor& ed);

}  // namespace zembra::zemb03
