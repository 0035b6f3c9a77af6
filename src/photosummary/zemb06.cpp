// ZEMB06: the separate photograph order summary, one purchaser a screen, printed whole.

#include <algorithm>
#include <array>
#include <chrono>

#include "common/pager.h"
#include "common/printout.h"
#include "photosummary/order_summary.h"
#include "photosummary/photosummary.h"

namespace zembra::zemb06 {

namespace {

constexpr int kMessageWidth = 50;
constexpr int kPurchaserRow = 3;
constexpr int kFirstRow = 7;
constexpr int kLastRow = 18;
// Ten lines from row 7 end at row 16, so rows 17 and 18 are blank below even the longest
// purchaser.
constexpr int kLinesShown = 10;
constexpr int kLinesBeforeNewPage = 55;

// A row of blanks, for the rows a purchaser leaves empty.
constexpr std::array<char, 79> kBlankRow = [] {
  std::array<char, 79> row{};
  row.fill(' ');
  return row;
}();
// The view refers to a constant of static lifetime and stays valid after the call.
constexpr std::string_view blank_row() {
  return {kBlankRow.data(), kBlankRow.size()};
}

// The items of a line share size and quantity text, so the first item speaks for the whole line.
std::string screen_row(const OrderGroups& summary, const ProofLine& line) {
  const OrderItem& first = summary.item(line.first);
  std::string row;
  row = first.size_text;
  place(row, 27, first.quantity_text);
  place(row, 32, summary.proofs(line));
  // A full width of 79 lets the row overwrite whatever the purchaser shown before left there.
  row.resize(79, ' ');
  return row;
}

void show_purchaser(Console& console, const OrderGroups& summary, const PurchaserGroup& group) {
  clear_message_line(console, kMessageWidth);
  const int purchaser_row = picture_row(console, kPurchaserRow);
  go_to_row(console, purchaser_row);
  // The row is blanked before the name is written; otherwise the end of a longer name shown
  // earlier would remain behind a shorter one.
  console.write(blank_row());
  to_row_start(console, purchaser_row);
  console.write("PURCHASER:  ");
  console.write(group.name);

  // Further lines of the purchaser are in the printed listing only.
  const int shown = std::min(kLinesShown, static_cast<int>(group.line_count));
  show_rows(console, {kFirstRow, RowReach::ByLineEnds}, shown, [&](int i) {
    return screen_row(summary, summary.line(group, static_cast<std::size_t>(i)));
  });
  // The rows below them blanked down to the message line, where the prompt goes.
  static_assert(kLastRow + 1 == kMessageRow);
  // With 3 lines shown this blanks rows 10 to 18, with 10 lines rows 17 and 18.
  blank_rows(console, kFirstRow + shown, kLastRow, static_cast<int>(blank_row().size()));
  console.write("ENTER COMMAND?");
}

PrintoutHeading page_heading() {
  PrintoutHeading heading;
  place(heading.title, 20, "SEPARATE PHOTOGRAPH ORDER SUMMARY");
  heading.lines = {
      "PURCHASER    SIZE                QTY   ------------------PROOF #---------------",
      "---------    ----                ---   ----------------------------------------"};
  heading.name_label = "* CUST: ";
  return heading;
}

// One print job; groups are never split by the paging. Returns the printer's complaint.
std::string print_listing(Printer& printer, const PageHeaderData& header,
                          const OrderGroups& summary, int& page_counter) {
  const std::vector<PurchaserGroup>& groups = summary.groups();
  Printout printout(printer, header, page_counter, kLinesBeforeNewPage, page_heading());
  for (std::size_t g = 0; g < groups.size(); ++g) {
    // The page is checked only here, before a group's first line. The lines inside a group use
    // line_on_this_page, so a long group may run past the 55 lines instead of being split.
    printout.new_page_if_full();
    const PurchaserGroup& group = groups[g];
    for (std::size_t i = 0; i < group.line_count; ++i) {
      const ProofLine& line = summary.line(group, i);
      const OrderItem& first = summary.item(line.first);
      std::string text;
      // The name stands on the group's first line only; on further lines place() starts from an
      // empty text.
      if (i == 0) text = group.name;
      place(text, 14, first.size_text);
      place(text, 35, first.quantity_text);
      place(text, 40, summary.proofs(line));
      printout.line_on_this_page(text);
    }
    // The last group's empty line is the end line's.
    if (g + 1 < groups.size()) {
      // A blank line, a rule and a blank line part this group from the next.
      printout.line_on_this_page();
      printout.line_on_this_page(repeat('-', 79));
      printout.line_on_this_page();
    }
  }
  // Both callers take an empty text as success and show any other text to the operator.
  return printout.finish("END OF SUMMARY", 30).error();
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  // One counter serves every listing of this run, so it is passed on by reference and not set back
  // between two CTRL-L commands.
  int page_counter = 0;
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  Console& console = machine.console;
  // A queued run shows no progress messages and no pages: it prints the listing once and returns.
  const bool queued = block.queue_item > 1;

  const PageHeaderData header = read_page_header_data(machine.disc, block);
  if (!queued) {
    show_account_line(console, header);
    show_message(console, kMessageWidth, "ACCESSING ACCOUNT FILES ");
  }
  const OrderItems items(machine.disc, block);
  // Leaving here when there are no purchases means that the summary below has at least one group,
  // and so a first page to show.
  if (items.empty()) {
    return tell_no_data(block, machine.clock, queued,
                        [&](std::string_view text) { console.write(text); });
  }
  if (!queued) show_message(console, kMessageWidth, "SORTING ");
  // The summary refers to items, so items is declared first and destroyed last.
  const OrderGroups summary(items);
  const std::vector<PurchaserGroup>& groups = summary.groups();

  if (queued) {
    const std::string failure = print_listing(machine.printer, header, summary, page_counter);
    // A failed print job is only reported; the run still goes on to ZEMB02.
    if (!failure.empty()) tell_operator(console, kQueueNoticeRow, failure);
    return ProgramName::ZEMB02;
  }

  const auto m = groups.size();
  // Page k is group k, so with 3 purchasers pages 0 to 2 exist.
  Pager pager([&](std::size_t k) { return k < m; });
  pager.run(
      console, [&](std::size_t k) { show_purchaser(console, summary, groups[k]); },
      [&](const std::string& k) {
        // CTRL-L is the one command handled here; other keys passed in change nothing.
        if (!key::is(k, key::ctrl('L'))) return;
        show_message(console, kMessageWidth, "LISTING OUTPUT TO PRINTER ");
        const std::string failure = print_listing(machine.printer, header, summary, page_counter);
        if (!failure.empty()) tell_operator(console, message_row(console), failure);
        // Brings the prompt back over the printing message, whether the listing succeeded or not.
        show_message(console, kMessageWidth, "ENTER COMMAND?");
      });
  return ProgramName::ZEMB02;
}

}  // namespace zembra::zemb06
