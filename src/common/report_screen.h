#pragma once
// What the report programs share on the screen: the message line of row 19 (on the picture,
// so one row lower on machine type 2), the account line of row 24, and the print size names as the
// reports show them (first word of each name).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clock.h"
#include "common/console.h"
#include "common/cursor.h"
#include "common/disc.h"
#include "common/handover.h"
#include "common/page_header.h"
#include "common/program.h"

namespace zembra {

inline constexpr int kMessageRow = 19;
inline constexpr int kAccountRow = 24;
// A free row of the multiple summary printout menu, for what a queued report must tell.
inline constexpr int kQueueNoticeRow = 23;

// The message line, where the report programs write their messages and prompts.
inline int message_row(const Console& console) {
  return picture_row(console, kMessageRow);
}

// Blank the first width columns of the message line and leave the cursor at its start.
// Type 2 blanks the line the cursor stands on: a carriage return, the blanks, a return.
void clear_message_line(Console& console, int width);
void show_message(Console& console, int width, std::string_view text);

// The account line on row 24, on both machines; type 2 then goes to the message line, which
// it clears where the cursor stands.
void show_account_line(Console& console, const PageHeaderData& data);

// Something the operator must know (a print job that did not go out, a work file not
// written): the text on the row, cut to 79 characters, with "  -  PRESS ANY KEY" when it
// fits, then a key; then the row shows again what it showed before.
void tell_operator(Console& console, int row, std::string_view text);

// How long a message stands before the screen moves on by itself (a key ends it sooner).
inline constexpr std::chrono::milliseconds kReadingTime{2000};
// A report that has nothing for the account: a queued run marks its item for the printout
// menu ("NO DATA"); on its own, show writes "NO DATA INPUT FOR THIS FUNCTION " where the
// program has it, and it stands long enough to be read before the menu comes back.
ProgramName tell_no_data(HandOverBlock& block, Clock& clock, bool queued,
                         const std::function<void(std::string_view)>& show);
// The queued item's mark for the printout menu: its report had nothing to print.
inline void mark_no_data(HandOverBlock& block) {
  block.queue_item = static_cast<std::int16_t>(-block.queue_item);
}

// Print size names 1 to 15 from FINT, stopping at the first record not in use, each cut
// before its first blank.
std::vector<std::string> read_size_words(Disc& disc, const HandOverBlock& block);
// The name of a print size index; empty for an index without a name.
std::string size_word(const std::vector<std::string>& words, int index);

}  // namespace zembra
