// The multiple summary printout selection menu. The whole state of a running batch is in
// the hand-over block: the item printing now (queue_item), the items still to print
// (queue_pending) and the whole batch (queue_batch); the menu itself stays on the screen
// while each report prints.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/cursor.h"
#include "menu/menu.h"
#include "menu/menu_parts.h"

namespace zembra::zemb02 {
namespace {

constexpr int kReturnItem = 1;
constexpr int kFirstReport = 2;
constexpr int kLastReport = 15;
constexpr int kExecuteItem = 16;
constexpr int kStatusColumn = 10;
constexpr int kStatusWidth = 16;

// queue_screen_table and queue_program_table, items 2 to 15.
constexpr std::array<QueueReport, 14> kReports = {{
    {"INDIVIDUAL ORDER SALES INVOICE", 41, ProgramName::ZEMB05},
    {"TOTAL ORDER SALES INVOICE", 42, ProgramName::ZEMB05},
    {"SEPARATE PHOTOGRAPH ORDER SUMMARY", 36, ProgramName::ZEMB06},
    {"ALBUM PRINT FORMAT ANALYSIS", 28, ProgramName::ZEMB08},
    {"GIFT FOLIO PRINT FORMAT ANALYSIS", 29, ProgramName::ZEMB08},
    {"PHOTOGRAPH SALES (PROOF ID SORTED)", 26, ProgramName::ZEMB07},
    {"PHOTOGRAPH SALES (ROLL/FRAME SORTED)", 27, ProgramName::ZEMB07},
    {"GIFT FOLIO REQUIREMENTS", 31, ProgramName::ZEMB09},
    {"ALBUM PAGE REQUIREMENTS", 30, ProgramName::ZEMB09},
    {"PAPER FOLDER REQUIREMENTS", 32, ProgramName::ZEMB09},
    {"COLOR LAB 1 INVOICE", 39, ProgramName::ZEMB07},
    {"COLOR LAB 2 INVOICE", 40, ProgramName::ZEMB07},
    {"NET PROFIT SUMMARY (COLOR LAB 1)", 37, ProgramName::ZEMB07},
    {"NET PROFIT SUMMARY (COLOR LAB 2)", 38, ProgramName::ZEMB07},
}};

const QueueReport& report(int item) {
  return kReports[static_cast<std::size_t>(item - 2)];
}

bool is_report(int item) {
  return item >= kFirstReport && item <= kLastReport;
}

// Item i of a set is the value 2 to the power (15 - i).
int bit(int item) {
  return 1 << (kLastReport - item);
}

int item_row(int item) {
  if (item == kReturnItem) return 4;
  if (item == kExecuteItem) return 21;
  return item + 4;
}

using Marks = std::array<bool, kExecuteItem + 1>;  // by item number; 0 unused

void draw_menu(Console& console) {
  console.clear_screen();
  write_at(console, 1, 23, "MULTIPLE SUMMARY PRINTOUT SELECTION MENU");
  write_at(console, 4, kStatusColumn, "STATUS");
  write_at(console, 4, kBoxColumn, "[ ]  RETURN TO SALES SUMMARY MENU");
  write_at(console, 5, kStatusColumn, "------");
  for (int item = kFirstReport; item <= kLastReport; ++item) {
    write_at(console, item_row(item), kBoxColumn, "[ ]  " + std::string(report(item).label));
  }
  write_at(console, item_row(kExecuteItem), kBoxColumn, "[ ]  EXECUTE SELECTED PRINTOUTS");
  write_key_line(console, "X MARKS OR CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE");
}

void go_to_status(Console& console, int item) {
  go_to_row_column(console, item_row(item), kStatusColumn);
}

void blank_status_column(Console& console) {
  const std::string blank(kStatusWidth, ' ');
  for (int item = kFirstReport; item <= kLastReport; ++item) {
    go_to_row(console, item_row(item));
    console.write(blank);
  }
}

ProgramName start_item(HandOverBlock& block, Console& console, int item) {
  go_to_status(console, item);
  console.write("PRINTING");
  block.screen_number = report(item).screen;
  block.queue_item = static_cast<std::int16_t>(item);
  return report(item).program;
}

// The preselection mark, leaving the cursor on it like the selector.
void write_selector_mark(Console& console) {
  console.write('P');
  console.back_step();
}

enum class Choice { Return, Execute };

// The menu's own driver: uneven rows, the selector always placed absolutely, "P" marks,
// no help.
Choice drive(Console& console, Marks& marks) {
  int item = kReturnItem;
  place_selector(console, item_row(item));
  auto move_down = [&] {
    if (item == kExecuteItem) {
      item = kReturnItem;
    } else {
      if (marks[static_cast<std::size_t>(item)]) write_selector_mark(console);
      ++item;
    }
    place_selector(console, item_row(item));
  };
  for (;;) {
    const std::string k = console.wait_key();
    if (moves_down(k)) {
      erase_selector(console);
      move_down();
    } else if (moves_up(k)) {
      erase_selector(console);
      if (item == kReturnItem) {
        item = kExecuteItem;
      } else {
        if (marks[static_cast<std::size_t>(item)]) write_selector_mark(console);
        --item;
      }
      place_selector(console, item_row(item));
    } else if (key::is(k, 'X') || key::is(k, 'x')) {
      erase_selector(console);
      if (item == kReturnItem) return Choice::Return;
      if (item == kExecuteItem) return Choice::Execute;
      marks[static_cast<std::size_t>(item)] = !marks[static_cast<std::size_t>(item)];
      move_down();
    }
  }
}

// Drives the menu now on the screen until a report is to start (its program) or the
// operator goes back (nothing).
std::optional<ProgramName> drive_and_execute(HandOverBlock& block, Console& console, Marks marks) {
  for (;;) {
    if (drive(console, marks) == Choice::Return) return std::nullopt;
    if (block.queue_batch != 0) blank_status_column(console);
    int first = 0;
    int pending = 0;
    for (int item = kFirstReport; item <= kLastReport; ++item) {
      if (!marks[static_cast<std::size_t>(item)]) continue;
      if (first == 0) {
        first = item;
      } else {
        pending += bit(item);
      }
    }
    if (first == 0) {
      // Nothing preselected: the menu afresh.
      marks = {};
      block.queue_item = 0;
      draw_menu(console);
      continue;
    }
    block.queue_pending = static_cast<std::int16_t>(pending);
    block.queue_batch = static_cast<std::int16_t>(pending + bit(first));
    return start_item(block, console, first);
  }
}

}  // namespace

std::span<const QueueReport> queue_reports() {
  return kReports;
}

int queue_bit(int item) {
  return bit(item);
}

std::optional<ProgramName> printout_menu(HandOverBlock& block, Console& console) {
  block.queue_item = 0;
  draw_menu(console);
  return drive_and_execute(block, console, Marks{});
}

std::optional<ProgramName> continue_batch(HandOverBlock& block, Console& console) {
  const bool no_data = block.queue_item < 0;
  const int item = no_data ? -static_cast<int>(block.queue_item) : block.queue_item;
  if (!is_report(item)) return printout_menu(block, console);
  block.queue_item = static_cast<std::int16_t>(item);
  go_to_status(console, item);
  console.write(no_data ? "NO DATA   " : "DONE      ");
  if (block.queue_pending == 0) {
    // The batch is over: its items are preselected again, as their marks still show.
    Marks marks{};
    for (int i = kFirstReport; i <= kLastReport; ++i) {
      marks[static_cast<std::size_t>(i)] = (block.queue_batch & bit(i)) != 0;
    }
    return drive_and_execute(block, console, marks);
  }
  for (int next = item + 1; next <= kLastReport; ++next) {
    if ((block.queue_pending & bit(next)) == 0) continue;
    block.queue_pending = static_cast<std::int16_t>(block.queue_pending & ~bit(next));
    return start_item(block, console, next);
  }
  return printout_menu(block, console);
}

}  // namespace zembra::zemb02
