// The library screen: the box of discs on one screen, a page at a time, in the look of the
// list screens: title, headings, entries, the prompt and message rows, the key legend.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/console.h"
#include "common/cursor.h"
#include "common/keys.h"
#include "common/line_input.h"
#include "common/text.h"
#include "library/library.h"

namespace zembra::library {

namespace {

// Rows 5 to 17 are the body, 13 in all; pages_of and the list of customers found both take their
// page length from these two, while the prompt, message, dashed line and legend stand on the rows
// below.
constexpr int kFirstBodyRow = 5;
constexpr int kLastBodyRow = 17;
constexpr int kPromptRow = 18;
constexpr int kMessageRow = 19;
constexpr int kNameColumn = 5;
constexpr int kLabelColumn = 30;
constexpr int kAccountsPerRow = 3;
// Three entries of 16 from column 30 end at column 77. A two-digit number and its blank take 3 of
// the 16, leaving 13 for the customer name.
constexpr std::size_t kAccountWidth = 16;

// Right-justified; a number wider than the width is kept whole, not cut.
std::string number_text(int n, std::size_t width) {
  std::string t = std::to_string(n);
  if (t.size() < width) t.insert(0, width - t.size(), ' ');
  return t;
}

// The blanks up to the last column but one wipe what a longer earlier text left on the row; a
// longer line is cut there.
void write_row(Console& console, int row, std::string line) {
  line.resize(Screen::kColumns - 1, ' ');
  write_at(console, row, 1, line);
}

// The rows of one disc: name, date, free places and who has it open on the left; the label
// lines and the accounts on the right.
std::vector<std::string> disc_rows(const DiscSummary& s, int number) {
  std::vector<std::string> left = {number_text(number, 3),
                                   "CHANGED " + (s.changed.empty() ? std::string("-") : s.changed)};
  place(left[0], kNameColumn, s.disc.name);
  // Four blanks put the text in column 5, under the disc name.
  left[1].insert(0, kNameColumn - 1, ' ');
  std::vector<std::string> right;
  // A disc with an error shows the reason in place of label and accounts, and no count of free
  // places, since summarize stopped before it had one.
  if (!s.error.empty()) {
    right = {"CANNOT BE READ:", s.error.substr(0, Screen::kColumns - kLabelColumn)};
  } else {
    right = {s.labelled ? s.label1 : "NO LABEL YET", s.labelled ? s.label2 : ""};
    left.push_back(std::string(kNameColumn - 1, ' ') + std::to_string(s.free_places) +
                   (s.free_places == 1 ? " PLACE FREE" : " PLACES FREE"));
    std::string line;
    for (std::size_t i = 0; i < s.accounts.size(); ++i) {
      std::string entry = number_text(s.accounts[i].number, 2) + " " + s.accounts[i].customer;
      // The resize pads a short entry, so that the next one lines up, and cuts a long customer
      // name.
      entry.resize(kAccountWidth, ' ');
      line += entry;
      // A row is put out after three entries or at the last account: 7 accounts give rows of 3, 3
      // and 1.
      if ((i + 1) % kAccountsPerRow == 0 || i + 1 == s.accounts.size()) {
        right.push_back(trim_right(line));
        line.clear();
      }
    }
    if (s.accounts.empty()) right.push_back("NO ACCOUNTS");
  }
  // Told for a disc that cannot be read too, as summarize looks for the holder before it reads any
  // data file.
  if (s.open_elsewhere) {
    std::string who = "IN USE: " + upper_case(s.open_elsewhere->host);
    // Cut to 24 characters, columns 5 to 28, so a blank column stays before the label; "IN USE: "
    // takes 8 of them and the host gets 16.
    who.resize(std::min<std::size_t>(who.size(), kLabelColumn - kNameColumn - 1));
    left.push_back(std::string(kNameColumn - 1, ' ') + who);
  }
  // Left and right are joined row by row, so the block is as high as the longer of the two.
  std::vector<std::string> rows(std::max(left.size(), right.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    if (r < left.size()) rows[r] = left[r];
    if (r < right.size()) place(rows[r], kLabelColumn, right[r]);
  }
  return rows;
}

// The screen's frame: title, headings, the dashed line and the legend.
void draw_frame(Console& console, std::string_view title, std::string_view headings,
                std::string_view underline, const std::vector<std::string>& legend) {
  console.clear_screen_type1();
  write_at(console, 1, 26, title);
  write_at(console, 3, 1, headings);
  write_at(console, 4, 1, underline);
  write_at(console, 20, 1, std::string(Screen::kColumns - 1, '-'));
  for (std::size_t i = 0; i < legend.size(); ++i) {
    write_at(console, 21 + static_cast<int>(i), 1, legend[i]);
  }
}

// An empty text for add or find leaves that key out, as the list of customers found does, where
// neither key works.
std::vector<std::string> legend(std::string_view escape, std::string_view open,
                                std::string_view add, std::string_view find) {
  std::string first(escape);
  place(first, 33, open);
  if (!find.empty()) place(first, 59, find);
  std::string second = "<CTRL-N> VIEW NEXT SCREEN ";
  if (!add.empty()) place(second, 33, add);
  return {first, second, "<CTRL-P> VIEW PREVIOUS SCREEN"};
}

void message(Console& console, std::string_view text, bool beep = true) {
  write_row(console, kMessageRow, std::string(text.substr(0, Screen::kColumns - 1)));
  if (beep) console.beep();
}

// A line typed on the prompt row; ESC gives it up.
std::optional<std::string> ask(Console& console, std::string_view prompt, std::size_t max) {
  // The row is blanked first so that nothing of an earlier prompt or answer stands behind the new
  // one. Giving up returns nothing, which callers tell apart from an empty line.
  write_row(console, kPromptRow, "");
  write_at(console, kPromptRow, 1, prompt);
  return type_line(console, max, true);
}

// The message row: the message waiting to be told (then gone), or the command prompt;
// then the key typed.
std::string command_key(Console& console, std::string& waiting) {
  if (waiting.empty()) {
    write_row(console, kMessageRow, "ENTER COMMAND? ");
    // write_row fills the whole row, so the cursor is put back just after the 15 characters of the
    // prompt.
    go_to(console, kMessageRow, 16);
  } else {
    message(console, waiting);
    // Clearing the caller's string makes a message show once; the next pass brings the command
    // prompt back.
    waiting.clear();
  }
  return console.wait_key();
}

// A number from 1 to count typed with blanks around it, or nothing.
std::optional<int> number_typed(std::string_view text, std::size_t count) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return whole_number(text, 1, static_cast<int>(count));
}

// Pages of whole blocks: the first block of each page.
template <class Height>
std::vector<std::size_t> pages_of(std::size_t count, Height height) {
  // There is a first page even with no blocks, so callers may index the result and subtract 1 from
  // its size.
  std::vector<std::size_t> starts = {0};
  int used = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const int h = height(i);
    // The blank row after a block counts against the next block but not for its own fit. Three
    // blocks of 4 rows: the second ends at 5 + 4 = 9, the third would end at 10 + 4 = 14, over 13,
    // and starts a page. With used at 0 no page is started, so a block too tall for a page does
    // not leave an empty one before it.
    if (used > 0 && used + h > kLastBodyRow - kFirstBodyRow + 1) {
      starts.push_back(i);
      used = 0;
    }
    used += h + 1;  // a blank row after each block
  }
  return starts;
}

bool next_page_key(std::string_view k) {
  // The length is given because the key text begins with a zero byte, which would otherwise end it
  // at once.
  return key::is(k, key::ctrl('N')) || k == std::string_view("\0Q", 2);
}
bool previous_page_key(std::string_view k) {
  return key::is(k, key::ctrl('P')) || k == std::string_view("\0I", 2);
}

// Holds the library as last read: summaries_, rows_ and pages_ are rebuilt together by read_discs
// and share one index, the disc's number on the screen less 1. The constructor's arguments are
// kept as references, so they must outlive the object. An action that fails or is refused leaves
// its reason in message_, which run() shows on its next pass.
class LibraryScreen {
 public:
  LibraryScreen(Console& console, const std::filesystem::path& data, const ScreenSettings& settings,
                const OpenDisc& open)
      : console_(console), data_(data), settings_(settings), open_(open) {}

  // The discs are read on entry and after a disc is made, not at each redraw, so the screen can
  // lag behind what other sessions do. An action that returns nothing leads back to the library;
  // ESC here is what ends the program's choice without a disc.
  std::optional<Opened> run() {
    read_discs();
    for (;;) {
      draw();
      const std::string k = command_key(console_, message_);
      if (key::is(k, key::kEscape)) return std::nullopt;
      if (next_page_key(k) && page_ + 1 < pages_.size()) ++page_;
      if (previous_page_key(k) && page_ > 0) --page_;
      if (key::is(k, key::ctrl('E'))) {
        if (auto opened = open_disc()) return opened;
      }
      if (key::is(k, key::ctrl('A'))) new_disc();
      if (key::is(k, key::ctrl('F'))) {
        if (auto opened = find()) return opened;
      }
    }
  }

 private:
  void read_discs() {
    summaries_.clear();
    for (const DiscEntry& d : discs(data_)) {
      summaries_.push_back(
          summarize(d, settings_.drive, settings_.function, settings_.machine_type));
    }
    rows_.clear();
    for (std::size_t i = 0; i < summaries_.size(); ++i) {
      rows_.push_back(disc_rows(summaries_[i], static_cast<int>(i) + 1));
    }
    pages_ =
        pages_of(rows_.size(), [&](std::size_t i) { return static_cast<int>(rows_[i].size()); });
    // A new reading may give fewer pages than before, so the page shown is held within them.
    page_ = std::min(page_, pages_.size() - 1);
  }

  void draw() {
    draw_frame(console_, "DATA DISC LIBRARY", " NO DISC                     LABEL AND ACCOUNTS",
               " -- ----                     ------------------",
               legend("<ESC>    EXIT PROGRAM", "<CTRL-E> OPEN DISC", "<CTRL-A> ADD DISC",
                      "<CTRL-F> FIND NAME"));
    // Cut to 58 characters to stay clear of the page count at column 62.
    write_at(console_, 2, 1, ("LIBRARY: " + data_.string()).substr(0, 58));
    if (pages_.size() > 1) {
      write_at(console_, 2, 62,
               "SCREEN " + std::to_string(page_ + 1) + " OF " + std::to_string(pages_.size()));
    }
    int row = kFirstBodyRow;
    // A page ends where the next one starts, the last page at the last disc.
    const std::size_t end = page_ + 1 < pages_.size() ? pages_[page_ + 1] : rows_.size();
    for (std::size_t i = pages_[page_]; i < end; ++i) {
      for (const std::string& line : rows_[i]) write_at(console_, row++, 1, line);
      // The blank row that pages_of counted after the block.
      ++row;
    }
    if (rows_.empty()) write_at(console_, kFirstBodyRow, kNameColumn, "NO DISC YET");
  }

  // Nothing comes back for ESC, an empty line or a wrong number, but a message is left just for
  // the wrong number.
  std::optional<DiscEntry> disc_numbered(std::string_view prompt) {
    const auto typed = ask(console_, prompt, 3);
    if (!typed || typed->empty()) return std::nullopt;
    const auto n = number_typed(*typed, summaries_.size());
    if (!n) {
      message_ = "NO DISC OF THAT NUMBER";
      return std::nullopt;
    }
    return summaries_[static_cast<std::size_t>(*n - 1)].disc;
  }

  // The disc is noted as last opened after open_ has succeeded, so a refused disc does not become
  // the default source for a new one.
  std::optional<Opened> open(const DiscEntry& disc, int account) {
    if (const Status opened = open_(disc); !opened) {
      message_ = opened.error();
      return std::nullopt;
    }
    remember_disc(data_, disc.name);
    return Opened{disc, account};
  }

  std::optional<Opened> open_disc() {
    const auto disc = disc_numbered("OPEN WHICH DISC? ");
    if (!disc) return std::nullopt;
    return open(*disc, 0);
  }

  // Nothing is written until make_disc at the end, so ESC at any question leaves the library as it
  // was. An empty name also gives up, while an empty label line is accepted.
  void new_disc() {
    const auto name = ask(console_, "NEW DISC NAME? ", 24);
    if (!name || name->empty()) return;
    // make_disc makes these two checks again; here they spare the operator the label questions for
    // a name that cannot be used.
    if (!valid_disc_name(*name)) {
      message_ = "A DISC NAME: 1 TO 24 OF A-Z 0-9 - _, NOT A B C PRINTER BACKUPS DEFAULT LASTDISC";
      return;
    }
    if (find_disc(data_, *name)) {
      message_ = "THE LIBRARY HAS A DISC OF THAT NAME";
      return;
    }
    const auto line1 = ask(console_, "LABEL LINE 1? ", 50);
    if (!line1) return;
    const auto line2 = ask(console_, "LABEL LINE 2? ", 50);
    if (!line2) return;
    // With no disc to copy from, the source is a folder whose name no disc can have. make_disc
    // passes over drive folders it does not find, so the new disc gets its labelled master file
    // and no tables.
    DiscEntry source{"", data_ / ".none"};
    if (!summaries_.empty()) {
      // The first disc is the default when the remembered one is no longer in the library.
      std::size_t last = 0;
      const std::string remembered = last_disc(data_);
      for (std::size_t i = 0; i < summaries_.size(); ++i) {
        if (summaries_[i].disc.name == remembered) last = i;
      }
      const auto typed =
          ask(console_,
              "COPY THE STUDIO'S TABLES FROM DISC NO. (RETURN: " + std::to_string(last + 1) + " " +
                  summaries_[last].disc.name + ")? ",
              3);
      if (!typed) return;
      std::size_t chosen = last;
      if (!typed->empty()) {
        const auto n = number_typed(*typed, summaries_.size());
        if (!n) {
          message_ = "NO DISC OF THAT NUMBER";
          return;
        }
        chosen = static_cast<std::size_t>(*n - 1);
      }
      source = summaries_[chosen].disc;
    }
    const std::string error =
        make_disc(data_, *name, *line1, *line2, source, settings_.drive, settings_.function);
    if (!error.empty()) {
      message_ = "THE DISC WAS NOT MADE: " + error;
      return;
    }
    // Read again before the page is looked for, since the new disc is sorted in among the others
    // and moves their numbers and pages.
    read_discs();
    // The page the new disc stands on: the last that starts at it or before it.
    for (std::size_t i = 0; i < summaries_.size(); ++i) {
      if (summaries_[i].disc.name != *name) continue;
      // With pages starting at 0, 4 and 8, disc index 5 finds the 8 at position 2, and 1 less is
      // page 1, which holds 4 to 7. The first start is 0, so the result cannot fall below 0.
      const auto after = std::upper_bound(pages_.begin(), pages_.end(), i);
      page_ = static_cast<std::size_t>(after - pages_.begin()) - 1;
    }
    message_ = "DISC " + *name + " MADE WITH THE STUDIO'S TABLES OF " +
               (source.name.empty() ? std::string("NO DISC") : source.name);
  }

  std::optional<Opened> find();

  Console& console_;
  const std::filesystem::path& data_;
  const ScreenSettings& settings_;
  const OpenDisc& open_;
  std::vector<DiscSummary> summaries_;
  std::vector<std::vector<std::string>> rows_;
  std::vector<std::size_t> pages_ = {0};
  std::size_t page_ = 0;
  std::string message_;
};

// The accounts found, a page at a time; choosing one opens its disc on it.
std::optional<Opened> LibraryScreen::find() {
  const auto text = ask(console_, "FIND WHICH NAME? ", 30);
  if (!text) return std::nullopt;
  // This searches the discs' files afresh, not the summaries on the screen.
  const FindResult found = find_customers(data_, *text, settings_.drive, settings_.function);
  std::string note;
  if (!found.skipped.empty()) {
    note = "NOT READ: " + found.skipped.front();
    // Three skipped discs are told as the first one's line and " (+2)".
    if (found.skipped.size() > 1) note += " (+" + std::to_string(found.skipped.size() - 1) + ")";
  }
  if (found.matches.empty()) {
    // Discs not read are told in preference to no match, since the name may stand on one of them.
    message_ = note.empty() ? "NO ACCOUNT NAME CONTAINS " + upper_case(*text) : note;
    return std::nullopt;
  }
  constexpr std::size_t kPerPage = kLastBodyRow - kFirstBodyRow + 1;
  std::size_t first = 0;
  // Kept apart from message_, so that what is told on this list does not appear on the library
  // screen after ESC.
  std::string shown_message = note;
  for (;;) {
    draw_frame(console_, "CUSTOMERS FOUND",
               " NO DISC                     ACCOUNT  CUSTOMER    PURCHASER",
               " -- ----                     -------  --------    ---------",
               legend("<ESC>    RETURN TO LIBRARY", "<CTRL-E> OPEN ACCOUNT", "", ""));
    write_at(console_, 2, 1, upper_case("NAMES CONTAINING: " + *text));
    // The numbers run on over the pages, entry 14 being the first of the second page, and an entry
    // may be chosen from any page.
    for (std::size_t i = first; i < std::min(first + kPerPage, found.matches.size()); ++i) {
      const Match& m = found.matches[i];
      std::string line = number_text(static_cast<int>(i) + 1, 3);
      place(line, kNameColumn, m.disc);
      place(line, kLabelColumn, number_text(m.account, 4));
      place(line, 39, m.customer);
      place(line, 51, m.purchaser);
      write_at(console_, kFirstBodyRow + static_cast<int>(i - first), 1, line);
    }
    const std::string k = command_key(console_, shown_message);
    if (key::is(k, key::kEscape)) return std::nullopt;
    // With 30 matches first goes 0, 13, 26 and stops, as 26 + 13 passes the end; it stays a
    // multiple of 13, so paging back lands on 0.
    if (next_page_key(k) && first + kPerPage < found.matches.size()) first += kPerPage;
    if (previous_page_key(k) && first >= kPerPage) first -= kPerPage;
    if (!key::is(k, key::ctrl('E'))) continue;
    const auto typed = ask(console_, "OPEN WHICH ENTRY? ", 3);
    if (!typed || typed->empty()) continue;
    const auto n = number_typed(*typed, found.matches.size());
    if (!n) {
      shown_message = "NO ENTRY OF THAT NUMBER";
      continue;
    }
    const Match& m = found.matches[static_cast<std::size_t>(*n - 1)];
    // A match holds the disc's name alone, and the disc may have been removed since the search, so
    // its folder is looked up now.
    const auto disc = find_disc(data_, m.disc);
    if (!disc) {
      shown_message = "THE DISC " + m.disc + " IS GONE";
      continue;
    }
    if (auto opened = open(*disc, m.account)) return opened;
    // open() left the refusal in message_; it is moved to this list and cleared there, or the
    // library screen would tell it a second time.
    shown_message = message_;
    message_.clear();
  }
}

}  // namespace

std::optional<Opened> library_screen(Console& console, const std::filesystem::path& data,
                                     const ScreenSettings& settings, const OpenDisc& open) {
  // The console's type is put back after the screen, whether or not a disc was opened. The free
  // places do not depend on the change: they are reckoned from the machine type in settings.
  const int machine_type = console.machine_type();
  // The start program's own screen, drawn the way of machine type 1 on either machine.
  console.set_machine_type(1);
  LibraryScreen screen(console, data, settings, open);
  std::optional<Opened> opened = screen.run();
  console.set_machine_type(machine_type);
  return opened;
}

}  // namespace zembra::library
