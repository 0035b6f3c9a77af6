// The menu program ZEMB02: the hub every other program returns to. Each start reads the
// disc label, sets the colours and then goes on with a printout batch, or shows the home
// menu: the account data entry selection menu while an account is open, else the main
// menu.

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/cursor.h"
#include "menu/menu.h"
#include "menu/menu_parts.h"

namespace zembra::zemb02 {
namespace {

// What a chosen item makes run do. Screen, Tutorial and Exit end run with the next program's name;
// PrintoutMenu ends it only when a report is to start; the others change the menu to show and stay
// in the loop.
enum class Action {
  Screen,         // set screen_number and hand over to ZEMB01
  Tutorial,       // ZEMB00
  InitMenu,       // initialization selection menu
  AccountMenu,    // account data entry selection menu
  PurchaserMenu,  // purchaser sales summary selection menu
  ProductMenu,    // account product sales summary selection menu
  PrintoutMenu,   // multiple summary printout selection menu
  DiscLabel,      // data disc label entry
  CloseAccount,   // account_number = -1, then the main menu
  Exit,           // back to the operating system
};

// The screen number is read only for Action::Screen; the other items carry 0 there and it never
// reaches the block.
struct MenuItem {
  std::string_view label;
  Action action;
  std::int16_t screen;  // screen_table entry, for Action::Screen
};

// The item count in menu must equal items.size(): run_menu is given only the count, while
// draw_items and run go by items, so a larger count would let a choice index past the end.
struct MenuTable {
  SelectionMenu menu;
  std::string_view title;  // row 1, column 23 (the main menu has its own heading)
  std::span<const MenuItem> items;
};

constexpr MenuItem kMainItems[] = {
    {"SYSTEM FAMILIARIZATION", Action::Tutorial, 0},
    {"DISPLAY CURRENT ACCOUNTS", Action::Screen, 22},
    {"INITIALIZE STUDIO DATA", Action::InitMenu, 0},
    {"SETUP DATA DISC LABEL", Action::DiscLabel, 0},
    {"EXIT PROGRAM TO MS-DOS", Action::Exit, 0},
};
constexpr std::string_view kExitLabelType2 = "EXIT PROGRAM TO CP/M";

// Leaving this menu goes through CloseAccount, so it also sets account_number to -1 and does more
// than change the menu.
constexpr MenuItem kInitItems[] = {
    {"RETURN TO MAIN MENU", Action::CloseAccount, 0},
    {"PHOTOGRAPHS", Action::Screen, 3},
    {"GIFT FOLIOS", Action::Screen, 5},
    {"PACKAGE/MISC/STUDIO EXPENSES", Action::Screen, 2},
    {"TASK TIMELINE LABEL IDENTIFIERS", Action::Screen, 10},
    {"COLOR LAB 1 IDENTIFICATION", Action::Screen, 7},
    {"COLOR LAB 2 IDENTIFICATION", Action::Screen, 8},
    {"INVOICE COMMENTS/TAX-DISCOUNT RATES", Action::Screen, 4},
};

// Eleven items from row 3 at a spacing of 2 reach row 23 (3 + 10 * 2), so another item would need
// a new top row or spacing.
constexpr MenuItem kAccountItems[] = {
    {"SUMMARIZE CUSTOMER ORDER", Action::PurchaserMenu, 0},
    {"EXIT ACCOUNT", Action::CloseAccount, 0},
    {"CUSTOMER STATUS TIMELINE UPDATES", Action::Screen, 19},
    {"CUSTOMER FACT SHEET", Action::Screen, 20},
    {"ROLL/FRAME NO., PROOF NO. DIRECTORY", Action::Screen, 11},
    {"SEPARATE PHOTOGRAPH PURCHASE", Action::Screen, 13},
    {"ALBUM PURCHASE", Action::Screen, 23},
    {"COVER DESIGN FOR ABOVE ALBUM PURCHASE", Action::Screen, 21},
    {"GIFT FOLIO PURCHASE", Action::Screen, 15},
    {"PACKAGE-MISC PURCHASE/STUDIO EXPENSES", Action::Screen, 12},
    {"CREDITS/PAYMENTS", Action::Screen, 16},
};

// No item here leads straight back to the data entry menu; the way there is the first item, then
// the first item of the product menu.
constexpr MenuItem kPurchaserItems[] = {
    {"ACCOUNT PRODUCT SALES SELECTION MENU", Action::ProductMenu, 0},
    {"MULTIPLE SUMMARY PRINTOUT SELECTION MENU", Action::PrintoutMenu, 0},
    {"INDIVIDUAL ORDER SALES INVOICE", Action::Screen, 41},
    {"TOTAL ORDER SALES INVOICE", Action::Screen, 42},
    {"SEPARATE PHOTOGRAPH ORDER SUMMARY", Action::Screen, 36},
    {"ALBUM PRINT FORMAT ANALYSIS", Action::Screen, 28},
    {"GIFT FOLIO PRINT FORMAT ANALYSIS", Action::Screen, 29},
    {"PROOF ID DIRECTORY DUPLICATION SEARCH", Action::Screen, 33},
    {"SCRATCH PAD NOTES", Action::Screen, 18},
};

constexpr MenuItem kProductItems[] = {
    {"RETURN TO DATA ENTRY SELECTION MENU", Action::AccountMenu, 0},
    {"PHOTOGRAPH SALES (PROOF ID SORTED)", Action::Screen, 26},
    {"PHOTOGRAPH SALES (ROLL/FRAME SORTED)", Action::Screen, 27},
    {"GIFT FOLIO REQUIREMENTS", Action::Screen, 31},
    {"ALBUM PAGE INSERT REQUIREMENTS", Action::Screen, 30},
    {"PAPER FOLDER REQUIREMENTS", Action::Screen, 32},
    {"COLOR LAB 1 INVOICE", Action::Screen, 39},
    {"COLOR LAB 2 INVOICE", Action::Screen, 40},
    {"NET PROFIT SUMMARY (COLOR LAB 1)", Action::Screen, 37},
    {"NET PROFIT SUMMARY (COLOR LAB 2)", Action::Screen, 38},
};

// By menu_id - 1.
constexpr std::array<MenuTable, 5> kMenus = {{
    {{1, 5, 8, 2, kSelectorColumn}, "", kMainItems},
    {{2, 8, 5, 2, kSelectorColumn}, "INITIALIZATION SELECTION MENU", kInitItems},
    {{3, 11, 3, 2, kSelectorColumn}, "ACCOUNT DATA ENTRY SELECTION MENU", kAccountItems},
    {{4, 9, 5, 2, kSelectorColumn}, "PURCHASER SALES SUMMARY SELECTION MENU", kPurchaserItems},
    {{5, 10, 5, 2, kSelectorColumn}, "ACCOUNT PRODUCT SALES SUMMARY SELECTION MENU", kProductItems},
}};

// These numbers are both the menu_id and the position in kMenus plus one, so reordering kMenus
// means changing them too.
constexpr int kMainMenu = 1;
constexpr int kInitMenu = 2;
constexpr int kAccountMenu = 3;
constexpr int kPurchaserMenu = 4;
constexpr int kProductMenu = 5;

// Takes 1 to 5 and does not check it.
const MenuTable& table(int menu_id) {
  return kMenus[static_cast<std::size_t>(menu_id - 1)];
}

// Written from column 25, the bracket leaves the box's inside at column 26, which is
// kSelectorColumn.
std::string item_line(std::string_view label) {
  return "[ ]   " + std::string(label);
}

void draw_items(Console& console, const MenuTable& t) {
  for (std::size_t k = 0; k < t.items.size(); ++k) {
    std::string_view label = t.items[k].label;
    // The exit item is found by its action, not by its position, so the main menu can be reordered
    // without losing the CP/M wording on machine type 2.
    if (t.menu.menu_id == kMainMenu && t.items[k].action == Action::Exit &&
        console.machine_type() == 2) {
      label = kExitLabelType2;
    }
    const int row = t.menu.top_row + static_cast<int>(k) * t.menu.item_spacing;
    write_at(console, row, kBoxColumn, item_line(label));
  }
}

void draw_menu(Console& console, int menu_id, const zemb02::DiscLabel& label) {
  const MenuTable& t = table(menu_id);
  console.clear_screen();
  if (menu_id == kMainMenu) {
    write_at(console, 3, 19, "M E R I D A N E      Version 1.23");
    write_at(console, 5, 21, "Software for Professional Photographers");
    draw_items(console, t);
    write_at(console, 19, 10, "DATA DISC LABEL:  " + label.line1);
    write_at(console, 20, 28, label.line2);
  } else {
    write_at(console, 1, 23, t.title);
    draw_items(console, t);
  }
  write_key_line(console, kMenuKeys);
}

}  // namespace

// Runs menus until a choice names the program to hand over to. The optional menu is the whole
// state of the loop: a value is the menu to draw next, and nothing means going through the start
// sequence, on entry and after a new label.
ProgramName run(HandOverBlock& block, Machine& machine) {
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  Console& console = machine.console;
  block.album_number = 1;

  zemb02::DiscLabel label;
  std::optional<int> menu;  // the menu to show; nothing: the start sequence
  for (;;) {
    if (!menu) {
      label = read_disc_label(block, machine);
      console.set_colours(colour_number(block.foreground_colour),
                          colour_number(block.background_colour),
                          colour_number(block.border_colour));
      // A report came back from a batch. This has to come before any menu is drawn, because
      // continue_batch writes its status onto the printout menu still on the screen. When the
      // operator goes back instead of starting a report, the purchaser menu follows.
      if (block.queue_item != 0) {
        if (auto next = continue_batch(block, console)) return *next;
        menu = kPurchaserMenu;
        continue;
      }
      // A closed account is -1, so it fails this test and leads to the main menu.
      menu = block.account_number > 0 ? kAccountMenu : kMainMenu;
    }

    // Both ways out of the printout menu without a report end up here. continue_batch can leave
    // queue_item set to the last item, and a value left there would make the next start take the
    // batch branch again.
    if (*menu == kPurchaserMenu) clear_queue(block);
    draw_menu(console, *menu, label);
    const MenuTable& t = table(*menu);
    const std::optional<int> chosen = run_menu(t.menu, console);
    // Help leads to the main menu from whichever menu asked for it, but account_number stays as it
    // was, so a later start still opens the account menu.
    if (!chosen) {
      show_help_pages(console, block);
      menu = kMainMenu;
      continue;
    }
    // run_menu counts items from 1, the table from 0.
    const MenuItem& item = t.items[static_cast<std::size_t>(*chosen - 1)];
    switch (item.action) {
      case Action::Screen:
        block.screen_number = item.screen;
        return ProgramName::ZEMB01;
      case Action::Tutorial:
        return ProgramName::ZEMB00;
      case Action::Exit:
        return ProgramName::OperatingSystem;
      case Action::InitMenu:
        menu = kInitMenu;
        break;
      case Action::AccountMenu:
        menu = kAccountMenu;
        break;
      case Action::PurchaserMenu:
        menu = kPurchaserMenu;
        break;
      case Action::ProductMenu:
        menu = kProductMenu;
        break;
      case Action::PrintoutMenu:
        // By the time a program is returned, printout_menu has stored the screen number and the
        // queue in the block.
        if (auto next = printout_menu(block, console)) return *next;
        menu = kPurchaserMenu;
        break;
      case Action::DiscLabel:
        enter_disc_label(block, machine);
        // Going through the start sequence again reads the label back from the disc, so the main
        // menu shows the new text and not the old copy held in label.
        menu.reset();
        break;
      case Action::CloseAccount:
        block.account_number = -1;
        menu = kMainMenu;
        break;
    }
  }
}

}  // namespace zembra::zemb02
