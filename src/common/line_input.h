#pragma once
// Line input with echo, for the few yes/no and number questions: printable keys are
// echoed and kept, backspace removes the last one, carriage return ends the line.

#include <optional>
#include <string>

#include "common/console.h"

namespace zembra {

std::string read_line(Console& console, std::size_t max_length = 40);

// A line typed where the cursor stands: characters (up to max_length) echoed and kept,
// backspace removes the last one by the console's back step, carriage return ends the line;
// with escape, ESC gives the line up (nothing). Control keys and keys without a character
// are never kept.
std::optional<std::string> type_line(Console& console, std::size_t max_length, bool escape);

}  // namespace zembra
