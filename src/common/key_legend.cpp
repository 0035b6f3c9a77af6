/*
 * Makes the legend texts of numbered screens and answers which keys a list screen takes. For list
 * screens list_commands picks a table by screen number, and the legend, the key string and the
 * lookup by key are all drawn from it, so a row added to a table changes all three together. Form
 * and summary legends do not use the tables: they are fixed texts, varied for a few screen
 * numbers.
 */
#include "common/key_legend.h"

#include <array>

#include "common/keys.h"
#include "common/text.h"

namespace zembra {

namespace {

constexpr std::string_view kReturn = "<ESC>    RETURN TO MENU";
constexpr std::string_view kNext = "<CTRL-N> VIEW NEXT SCREEN ";
constexpr std::string_view kPrevious = "<CTRL-P> VIEW PREVIOUS SCREEN ";
constexpr std::string_view kListToPrinter = "<CTRL-L>  LIST OUTPUT TO PRINTER";

constexpr ListCommand kLeave{key::kEscape, ListAction::Leave, kReturn, 0, 1};
// ctrl keeps the low five bits of the letter, so 'N' (78) becomes 14, the code a terminal sends
// for CTRL-N.
constexpr ListCommand kNextScreen{key::ctrl('N'), ListAction::NextScreen, kNext, 1, 1};
constexpr ListCommand kPreviousScreen{key::ctrl('P'), ListAction::PreviousScreen, kPrevious, 2, 1};
constexpr ListCommand kListOutput{key::ctrl('L'), ListAction::List, "<CTRL-L>  LIST OUTPUT", 0, 59};
// CTRL-R leaves as ESC does; from the album index it goes on to the album's pages.
constexpr ListCommand kLeaveForPages{key::ctrl('R'), ListAction::LeaveForPages, "", -1, 0};

// Commands on entries stand at column 33 and further ones at column 59, beside the general ones at
// column 1. A new command needs a line and column that no other row of the same table uses.
constexpr ListCommand kAddEntry{key::ctrl('A'), ListAction::Add, "<CTRL-A> ADD ENTRY", 0, 33};
constexpr ListCommand kDeleteEntry{key::ctrl('D'), ListAction::Delete, "<CTRL-D> DELETE ENTRY", 1,
                                   33};
constexpr ListCommand kEditEntry{key::ctrl('E'), ListAction::Edit, "<CTRL-E> EDIT ENTRY", 2, 33};
// CTRL-I is code 9, the same as key::kTab, so the Tab key also gives Insert on screens whose table
// has this row.
constexpr ListCommand kInsertEntry{key::ctrl('I'), ListAction::Insert, "<CTRL-I> INSERT ENTRY", 2,
                                   59};

// The account directory: accounts are added and edited, never deleted or inserted.
constexpr std::array kAccountCommands = {
    kLeave,          ListCommand{key::ctrl('A'), ListAction::Add, "<CTRL-A> ADD ACCOUNT", 0, 33},
    kListOutput,     kNextScreen,
    kPreviousScreen, ListCommand{key::ctrl('E'), ListAction::Edit, "<CTRL-E> EDIT ACCOUNT", 2, 33},
    kLeaveForPages,
};
// The album index: no entry is inserted before another.
constexpr std::array kAlbumCommands = {
    kLeave,       kAddEntry,       kListOutput, kNextScreen,
    kDeleteEntry, kPreviousScreen, kEditEntry,  kLeaveForPages,
};
// The proof identifications, which also make the generic proof set.
constexpr std::array kProofCommands = {
    kLeave,
    kAddEntry,
    kListOutput,
    kNextScreen,
    kDeleteEntry,
    ListCommand{key::ctrl('G'), ListAction::GenericIds, "<CTRL-G>  GENERIC IDS", 1, 59},
    kPreviousScreen,
    kEditEntry,
    kInsertEntry,
    kLeaveForPages,
};
// The table for list screens without one of their own.
constexpr std::array kEntryCommands = {
    kLeave,          kAddEntry,  kListOutput,  kNextScreen,    kDeleteEntry,
    kPreviousScreen, kEditEntry, kInsertEntry, kLeaveForPages,
};

std::vector<std::string> form_legend(int screen) {
  if (screen == 21) {
    return {"<ESC> RETURN    <CTRL-N> NEXT COVER    <CTRL-P> PREVIOUS COVER    <CTRL-L> LIST"};
  }
  std::string line(kReturn);
  place(line, 48, kListToPrinter);
  return {line};
}

std::vector<std::string> summary_legend(int screen) {
  std::string first(kReturn);
  place(first, 48, kListToPrinter);
  std::string second(kNext);
  // Only these two summary screens get the label command in their legend.
  if (screen == 26 || screen == 27) place(second, 48, "<CTRL-G>  GENERATE  NEG.  LABELS");
  return {first, second, std::string(kPrevious)};
}

std::vector<std::string> list_legend(int screen) {
  // Three lines match the line numbers 0 to 2 in the tables; a larger number there would index
  // past the end.
  std::vector<std::string> lines(3);
  for (const ListCommand& c : list_commands(screen)) {
    // The test for an empty text must come before the indexing, because kLeaveForPages has line
    // -1.
    if (!c.legend.empty()) place(lines[static_cast<std::size_t>(c.line)], c.column, c.legend);
  }
  return lines;
}

}  // namespace

// The tables have static storage, so the span, and pointers to its rows, stay valid for the whole
// run. A number without a case gets kEntryCommands; it is not refused.
std::span<const ListCommand> list_commands(int screen) {
  switch (screen) {
    case 22:
      return kAccountCommands;
    case 23:
      return kAlbumCommands;
    case 11:
      return kProofCommands;
    default:
      return kEntryCommands;
  }
}

std::string list_command_keys(int screen) {
  std::string keys;
  for (const ListCommand& c : list_commands(screen)) keys += c.key;
  return keys;
}

const ListCommand* list_command(int screen, char key) {
  for (const ListCommand& c : list_commands(screen)) {
    if (c.key == key) return &c;
  }
  // A key the screen does not take ends here, so callers must test for null before using the
  // result.
  return nullptr;
}

std::vector<std::string> key_legend(LegendKind kind, int screen) {
  switch (kind) {
    case LegendKind::Form:
      return form_legend(screen);
    case LegendKind::Summary:
      return summary_legend(screen);
    case LegendKind::List:
      return list_legend(screen);
  }
  // Reached only if kind holds a value outside the enumeration.
  return {};
}

}  // namespace zembra
