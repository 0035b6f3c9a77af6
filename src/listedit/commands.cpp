// The command prompt and the commands: paging, add, edit, insert, delete, leaving.
#include "common/cursor.h"
#include "common/key_legend.h"
#include "common/report_screen.h"
#include "listedit/editor.h"

namespace zembra::zemb03 {

namespace {

constexpr char kOutsidePage[] = "      ENTRY OUTSIDE DISPLAY BOUNDS";

std::string not_saved(const std::string& error) {
  return prompt_message("FILES NOT SAVED  -  " + error);
}

Next prompt_next() {
  return Next{};
}
Next command_next(int key) {
  return Next{key, std::nullopt};
}
Next hand_to(ProgramName name) {
  return Next{kShowPrompt, name};
}

// Ask for an entry number on row 18. The answer, or the command key pressed instead.
struct Answer {
  bool command = false;
  int key = 0;
  int number = 0;
};
Answer ask_entry(Editor& ed, const char* question, int column) {
  go_row(ed, kEntryPromptRow);
  ed.console.write(question);
  const FieldResult r = input_field(ed, kEntryNumberCode, kEntryPromptRow, column, "", nullptr);
  if (r.command) return {true, r.key, 0};
  return {false, 0, static_cast<int>(whole_part(r.text))};
}

bool on_page(const Editor& ed, int n) {
  return n >= ed.first && n <= ed.last;
}

// Back to what the editor was doing (after a delete outside the page).
Next resume(Editor& ed) {
  if (ed.mode == Mode::Add) return command_next(key::ctrl('A'));
  if (ed.mode == Mode::Edit) return command_next(kResumeEdit);
  show_page(ed);
  return prompt_next();
}

// The page again and the prompt, in VIEW, with `message` (if any) in place of the prompt.
Next back_to_view(Editor& ed, std::string message) {
  ed.message = std::move(message);
  ed.mode = Mode::View;
  clear_message_row(ed);
  show_page(ed);
  return prompt_next();
}

Next paging(Editor& ed, ListAction way) {
  if (way == ListAction::NextScreen) {
    const int old = ed.first;
    ed.first += 10;
    if (ed.first > ed.count) ed.first = old;
  } else {
    ed.first = std::max(1, ed.first - 10);
  }
  ed.last = ed.first + 9;
  ed.mode = Mode::View;
  if (ed.count < ed.last) ed.last = ed.count;
  clear_message_row(ed);
  show_page(ed);
  return prompt_next();
}

// A completed album index entry leads to the album's pages, saved first.
Next album_chosen(Editor& ed, bool adding) {
  if (adding) {
    const int album = first_free_album(ed);
    if (album == 0) {
      ed.console.beep();
      clear_message_row(ed);
      ed.console.write("ONLY 1 ALBUM ALLOWED PER ACCOUNT");
      ed.console.beep();
      ed.machine.clock.pause(std::chrono::milliseconds(2000));
      clear_message_row(ed);
      return prompt_next();
    }
    ed.entries[static_cast<std::size_t>(ed.current)].cols[4] = fit(decimal_text(album), 3);
    ed.count += 1;
    ed.chosen_album = album;
  } else {
    ed.chosen_album =
        static_cast<int>(whole_part(ed.entries[static_cast<std::size_t>(ed.current)].cols[4]));
  }
  ed.chosen_entry = ed.current;
  return leave(ed, ListAction::LeaveForPages);
}

// An entry being added when an edit or insert came is dropped, and its row with it.
void drop_new_entry_row(Editor& ed) {
  if (ed.mode != Mode::Add) return;
  const int row = ed.row_of(ed.count + 1);
  if (row < ed.kind.first_row || row > ed.kind.first_row + 9) return;
  go_row(ed, row);
  blank_rows(ed, row, row);
}

// Edit entries one after another from current, until a command key.
Next edit_from_current(Editor& ed) {
  ed.mode = Mode::Edit;
  for (;;) {
    ed.row = ed.row_of(ed.current);
    go_row(ed, ed.row);
    ed.console.write(printed_number(ed.current));
    const Typed t = type_entry(ed, ed.current, ed.row, ed.current == ed.last);
    if (!t.complete) return command_next(t.command);
    if (ed.kind.kind == ListName::Albums) return album_chosen(ed, false);
    to_next_row(ed.console);
    ed.current += 1;
    if (ed.current > ed.last) ed.current = ed.first;
  }
}

Next edit(Editor& ed) {
  Answer a;
  for (;;) {
    a = ask_entry(ed, "EDIT WHICH ENTRY? ", 19);
    if (a.command) return command_next(a.key);
    if (on_page(ed, a.number)) break;
    ed.console.write(kOutsidePage);
  }
  if (ed.kind.kind == ListName::Accounts) {
    ed.block.account_number = static_cast<std::int16_t>(a.number);
    return hand_to(ProgramName::ZEMB02);
  }
  drop_new_entry_row(ed);
  ed.current = a.number;
  ed.entries[static_cast<std::size_t>(ed.current)].deleted = false;
  return edit_from_current(ed);
}

Next insert(Editor& ed) {
  if (ed.count >= ed.max_entries) {
    show_full_list(ed);
    return prompt_next();
  }
  Answer a;
  for (;;) {
    a = ask_entry(ed, "INSERT BEFORE WHICH ENTRY? ", 28);
    if (a.command) return command_next(a.key);
    if (on_page(ed, a.number)) break;
    ed.console.write(std::string(kOutsidePage) + " ");
  }
  const int m = a.number;
  // The entries from m on move down: not one an order names.
  if (std::string user = table_user_from(ed, m); !user.empty()) {
    return back_to_view(ed, "IN USE BY ACCOUNT " + user + "  -  NOT INSERTED ");
  }
  drop_new_entry_row(ed);
  for (int i = ed.count; i >= m; --i) {
    ed.entries[static_cast<std::size_t>(i + 1)] = ed.entries[static_cast<std::size_t>(i)];
  }
  ed.count += 1;
  Entry& blank = ed.entries[static_cast<std::size_t>(m)];
  for (auto& col : blank.cols) col = " ";
  // It names nothing until its lookups are typed: left as it is, it saves blank.
  blank.purchaser = blank.size = blank.folio = 0;
  blank.deleted = false;
  ed.current = m;
  ed.mode = Mode::Insert;
  clear_message_row(ed);
  show_page(ed);
  return edit_from_current(ed);
}

// The new account's number is taken at once, its directory entry written blank: left
// without a saved form, the account stays listed and no later CTRL-A hands it out again.
Next new_account(Editor& ed) {
  if (const Status taken = take_account(ed, ed.count + 1); !taken) {
    ed.mode = Mode::View;
    ed.message = not_saved(taken.error());
    return prompt_next();
  }
  ed.block.account_number = static_cast<std::int16_t>(ed.count + 1);
  return hand_to(ProgramName::ZEMB02);
}

Next remove(Editor& ed) {
  const Answer a = ask_entry(ed, "DELETE WHICH ENTRY? ", 21);
  if (a.command) return command_next(a.key);
  if (!on_page(ed, a.number)) {
    ed.console.write(kOutsidePage);
    return resume(ed);
  }
  Entry& doomed = ed.entries[static_cast<std::size_t>(a.number)];
  // The orders hold the table's entry numbers, and the save moves the entries after a
  // deleted one up: neither one still ordered nor one before it is deleted.
  const std::string user = doomed.deleted ? std::string() : table_user_from(ed, a.number);
  if (!user.empty()) return back_to_view(ed, "IN USE BY ACCOUNT " + user + "  -  NOT DELETED ");
  doomed.deleted = true;
  return back_to_view(ed, "");
}

}  // namespace

int command_prompt(Editor& ed) {
  clear_message_row(ed);
  if (ed.message.empty()) {
    ed.console.write("ENTER COMMAND? ");
  } else {
    ed.console.write(ed.message);
    ed.console.beep();
    ed.message.clear();
  }
  const FieldResult r =
      input_field(ed, kCommandCode, kMessageRow, ed.console.screen().cursor_column, "", nullptr);
  if (r.command) return r.key;
  if (ed.mode == Mode::Add) return key::ctrl('A');
  return kResumeEdit;
}

Next add(Editor& ed) {
  ed.mode = Mode::Add;
  if (ed.count == 0) {
    ed.current = 1;
    ed.first = 1;
    ed.last = 0;
    ed.row = ed.kind.first_row;
    go_row(ed, ed.row);
  } else {
    if (ed.count >= ed.max_entries) {
      show_full_list(ed);
      return prompt_next();
    }
    ed.current = ed.count + 1;
    ed.first = std::max(1, ed.current - 9);
    ed.last = std::min(ed.first + 8, ed.count);
    clear_message_row(ed);
    show_page(ed);
    ed.row = ed.row_of(ed.current);
  }
  if (ed.kind.kind == ListName::Accounts) return new_account(ed);
  for (;;) {
    clear_entry_row(ed);
    ed.console.write(printed_number(ed.current));
    ed.entries[static_cast<std::size_t>(ed.current)] = Entry{};
    const Typed t = type_entry(ed, ed.current, ed.row, true);
    if (!t.complete) return command_next(t.command);
    if (ed.kind.kind == ListName::Albums) return album_chosen(ed, true);
    to_next_row(ed.console);
    ed.current += 1;
    ed.count += 1;
    if (ed.count >= ed.max_entries) {
      show_full_list(ed);
      return prompt_next();
    }
    if (ed.count >= 10) {
      ed.first = ed.current - 9;
      ed.last = ed.first + 8;
      show_page(ed);
      ed.row = ed.kind.first_row + 9;
    } else {
      ed.first = 1;
      ed.last = ed.count;
      ed.row += 1;
    }
  }
}

Next leave(Editor& ed, ListAction way) {
  HandOverBlock& b = ed.block;
  if (ed.kind.kind == ListName::Accounts) {
    b.account_number = -1;
    return hand_to(ProgramName::ZEMB02);
  }
  clear_screen_alone(ed.console);
  go_to_row(ed.console, 10);  // a row of the cleared screen, not of the picture
  ed.console.write(blanks(25) + "DATA INIT/ENTRY FILES BEING SAVED ");
  const Status saved = unchanged(ed) ? Status{} : save(ed);
  if (!saved) {
    // Nothing is handed over as if saved: the list stays here, ESC tries again.
    redraw_screen(ed);
    ed.mode = Mode::View;
    ed.last = std::min(ed.count, ed.first + 9);
    show_page(ed);
    ed.message = not_saved(saved.error());
    return prompt_next();
  }
  switch (ed.kind.screen) {
    case 2:
    case 3:
    case 5:
      b.account_number = -1;
      return hand_to(ProgramName::ZEMB02);
    case 14:
      b.screen_number = 23;
      return hand_to(ProgramName::ZEMB01);
    case 23:
      if (way == ListAction::LeaveForPages && ed.chosen_album != 0) {
        b.screen_number = 14;
        b.album_number = static_cast<std::int16_t>(ed.chosen_album);
        b.album_entry = static_cast<std::int16_t>(ed.chosen_entry);
        return hand_to(ProgramName::ZEMB01);
      }
      return hand_to(ProgramName::ZEMB02);
    default:
      return hand_to(ProgramName::ZEMB02);
  }
}

// A command key does what the screen's command table says it does.
Next dispatch(Editor& ed, int command) {
  if (command == kResumeEdit) return edit_from_current(ed);
  const ListCommand* c = list_command(ed.kind.screen, static_cast<char>(command));
  if (c == nullptr) return prompt_next();
  switch (c->action) {
    case ListAction::Leave:
    case ListAction::LeaveForPages:
      return leave(ed, c->action);
    case ListAction::NextScreen:
    case ListAction::PreviousScreen:
      return paging(ed, c->action);
    case ListAction::Add:
      return add(ed);
    case ListAction::Delete:
      return remove(ed);
    case ListAction::Edit:
      return edit(ed);
    case ListAction::Insert:
      return insert(ed);
    case ListAction::List:
      list_to_printer(ed);
      return prompt_next();
    case ListAction::GenericIds:
      generic_proof_set(ed);
      return prompt_next();
  }
  return prompt_next();
}

}  // namespace zembra::zemb03
