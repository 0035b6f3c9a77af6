// ZEMB03, the column editor: start-up, then commands until the user leaves.
#include <string_view>
#include <utility>

#include "common/account_limit.h"
#include "listedit/editor.h"
#include "listedit/listedit.h"

namespace zembra::zemb03 {

namespace {

void read_header_texts(Editor& ed) {
  ed.header = read_page_header_data(ed.machine.disc, ed.block);
  if (!ed.header.account_open) {
    ed.header.customer_name = "STUDIO INIT";
    ed.header.account_text = "N/A";
  }
  ed.header.customer_name = fit(ed.header.customer_name, 15);
  ed.header.account_text = fit(ed.header.account_text, 5);
}

constexpr std::string_view kAutoSetupMessage = "PROOF DIRECTORY NOT DEFINED  -  AUTO SETUP ";

// Proof numbers need a proof directory: without one the user is sent to make it.
ProgramName auto_setup(Editor& ed) {
  ed.console.beep();
  clear_message_row(ed);
  ed.console.write(kAutoSetupMessage);
  ed.block.screen_number = 11;
  ed.block.proof_auto_setup = true;
  return ProgramName::ZEMB01;
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  const bool after_auto_setup = std::exchange(block.proof_auto_setup, false);
  clear_queue(block);
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  const ListKind* kind = kind_for_screen(block.screen_number);
  if (kind == nullptr) return ProgramName::ZEMB02;

  Editor ed(block, machine, *kind);
  ed.max_entries = kind->kind == ListName::Accounts ? account_limit(block) : kind->max_entries;
  read_header_texts(ed);
  show_status_line(ed);
  {
    const RecordFile head(machine.disc, header_file(block), kHeaderRecordLength);
    ed.header_lines = read_header_lines(head);
    for (auto& line : ed.header_lines) line = line.substr(0, 79);
  }
  clear_message_row(ed);
  machine.console.write("ACCESSING ACCOUNT FILES ");
  load_lookups(ed);
  if (kind->proofs && ed.proof_count == 0) return auto_setup(ed);
  if (kind->kind != ListName::AlbumPages) block.album_number = 1;
  load_list(ed);
  prime_ditto(ed, ed.count);

  ed.first = 1;
  ed.current = 1;
  Next next;
  if (ed.count > 0) {
    ed.last = std::min(10, ed.count);
    ed.mode = Mode::View;
    show_page(ed);
  } else {
    ed.last = 0;
    // The files are read: the message row is the prompts' and markers' again.
    clear_message_row(ed);
    // The set-up cleared the screen: the reason stands on the proof screen till a key.
    if (after_auto_setup) machine.console.write(kAutoSetupMessage);
    next = add(ed);
  }
  while (!next.leave) {
    const int command = next.command == kShowPrompt ? command_prompt(ed) : next.command;
    next = dispatch(ed, command);
  }
  return *next.leave;
}

}  // namespace zembra::zemb03
