#pragma once
// The key legend under the dashed line of a numbered screen. The set-up program draws it; the
// list editor draws it again when a save that failed has cleared the screen. A list screen's
// legend and the keys its command prompt takes come from one table.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zembra {

enum class LegendKind { List, Form, Summary };

// One text per line, not cut at the right: one line for a form screen, three for the others.
std::vector<std::string> key_legend(LegendKind kind, int screen);

// What a command of a list screen does.
enum class ListAction : std::uint8_t {
  Leave,           // save and return to the menu
  LeaveForPages,   // save and go on to the chosen album's pages
  NextScreen,      // ten entries on
  PreviousScreen,  // ten entries back
  Add,
  Delete,
  Edit,
  Insert,
  List,        // the list to the printer
  GenericIds,  // the generic proof set
};

struct ListCommand {
  char key;
  ListAction action;
  std::string_view legend;  // empty for a key the legend does not name
  int line;                 // legend line, from 0
  int column;               // from 1
};

// The commands of list screen `screen`, in legend order, the unnamed ones last.
std::span<const ListCommand> list_commands(int screen);
// The keys of those commands, in the same order.
std::string list_command_keys(int screen);
// The command `key` gives on list screen `screen`, or nothing.
const ListCommand* list_command(int screen, char key);

}  // namespace zembra
