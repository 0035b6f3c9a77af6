#pragma once
// Line input with echo, for the few yes/no and number questions: printable keys are
// echoed and kept, backspace removes the last one, carriage return ends the line.

#include <string>

#include "common/console.h"

namespace zembra {

std::string read_line(Console& console, std::size_t max_length = 40);

}  // namespace zembra
