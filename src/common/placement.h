#pragma once
// Placing the cursor on a freshly drawn screen, on either machine. Machine type 1 (and 0)
// positions the cursor directly; machine type 2 has no such operation, so the cursor is
// brought there the KAYPRO way from where it stands: the home byte 30 when the place lies
// before the cursor, a carriage return and line feeds down to the row, then blanks along
// the row. Those blanks overwrite the cells they pass, so on type 2 the texts of a screen
// are placed in reading order.

#include <string_view>

#include "common/console.h"

namespace zembra {

void go_to(Console& console, int row, int column);
void write_at(Console& console, int row, int column, std::string_view text);

}  // namespace zembra
