// ZEMB06: the separate photograph order summary, one purchaser a screen, printed whole.

#include <algorithm>
#include <array>
#include <chrono>

#include "photosummary/order_summary.h"
#include "photosummary/photosummary.h"

namespace zembra::zemb06 {

namespace {

constexpr int kMessageWidth = 50;
constexpr int kPurchaserRow = 3;
constexpr int kFirstRow = 7;
constexpr int kLastRow = 18;
constexpr int kLinesShown = 10;
constexpr int kLinesBeforeNewPage = 55;

// A row of blanks, for the rows a purchaser leaves empty.
constexpr std::array<char, 79> kBlankRow = [] {
  std::array<char, 79> row{};
  row.fill(' ');
  return row;
}();
constexpr std::string_view blank_row() {
  return {kBlankRow.data(), kBlankRow.size()};
}

std::string screen_row(const OrderGroups& summary, const ProofLine& line) {
  const OrderItem& first = summary.item(line.first);
  std::string row;
  row.reserve(80);  // the whole row in one heap block
  row = first.size_text;
  place(row, 27, first.quantity_text);
  place(row, 32, summary.proofs(line));
  row.resize(79, ' ');
  return row;
}

void show_purchaser(Console& console, const OrderGroups& summary, const PurchaserGroup& group) {
  const bool kaypro = console.machine_type() == 2;
  clear_message_line(console, kMessageWidth);
  if (kaypro) {
    go_to_row(console, picture_row(console, kPurchaserRow));
    console.write(blank_row());
    console.write('\r');
  } else {
    console.move_to(kPurchaserRow, 1);
    console.write(blank_row());
    console.move_to(kPurchaserRow, 1);
  }
  console.write("PURCHASER:  ");
  console.write(group.name);

  // Further lines of the purchaser are in the printed listing only.
  const int shown = std::min(kLinesShown, static_cast<int>(group.line_count));
  if (kaypro) go_to_row(console, picture_row(console, kFirstRow));
  for (int i = 0; i < shown; ++i) {
    const std::string row = screen_row(summary, summary.line(group, static_cast<std::size_t>(i)));
    if (kaypro) {
      console.write_line(row);
    } else {
      console.move_to(kFirstRow + i, 1);
      console.write(row);
    }
  }
  for (int r = kFirstRow + shown; r <= kLastRow; ++r) {
    if (kaypro) {
      console.write(blank_row());
      console.write('\r');
      console.line_end();
    } else {
      console.move_to(r, 1);
      console.write(blank_row());
    }
  }
  if (!kaypro) console.move_to(kMessageRow, 1);
  console.write("ENTER COMMAND?");
}

void print_page_header(PrintJob& job, const PageHeaderData& header, int& page_counter) {
  std::string title;
  place(title, 20, "SEPARATE PHOTOGRAPH ORDER SUMMARY");
  job.line(title);
  ++page_counter;
  job.line();
  print_header_box(job, header, page_counter, "* CUST: ");
  job.line();
  job.line("PURCHASER    SIZE                QTY   ------------------PROOF #---------------");
  job.line("---------    ----                ---   ----------------------------------------");
}

// One print job; groups are never split by the paging. Returns the printer's complaint.
std::string print_listing(Printer& printer, const PageHeaderData& header,
                          const OrderGroups& summary, int& page_counter) {
  const std::vector<PurchaserGroup>& groups = summary.groups();
  PrintJob job(printer);
  print_page_header(job, header, page_counter);
  int counter = 12;
  for (std::size_t g = 0; g < groups.size(); ++g) {
    if (counter > kLinesBeforeNewPage) {
      job.form_feed();
      print_page_header(job, header, page_counter);
      counter = 12;
    }
    const PurchaserGroup& group = groups[g];
    for (std::size_t i = 0; i < group.line_count; ++i) {
      const ProofLine& line = summary.line(group, i);
      const OrderItem& first = summary.item(line.first);
      std::string text;
      text.reserve(80);  // the whole line in one heap block
      if (i == 0) text = group.name;
      place(text, 14, first.size_text);
      place(text, 35, first.quantity_text);
      place(text, 40, summary.proofs(line));
      job.line(text);
      ++counter;
    }
    job.line();
    if (g + 1 < groups.size()) {
      job.line(repeat('-', 79));
      job.line();
    } else {
      job.line(repeat('-', 30) + "  END OF SUMMARY  " + repeat('-', 30));
      job.form_feed();
      job.line();
    }
    counter += 3;
  }
  return job.finish().error();
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  int page_counter = 0;
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  Console& console = machine.console;
  const bool queued = block.queue_item > 1;

  const PageHeaderData header = read_page_header_data(machine.disc, block);
  if (!queued) {
    show_account_line(console, header);
    show_message(console, kMessageWidth, "ACCESSING ACCOUNT FILES ");
  }
  const OrderItems items(machine.disc, block);
  if (items.empty()) {
    if (queued) {
      block.queue_item = static_cast<std::int16_t>(-block.queue_item);
    } else {
      console.write("NO DATA INPUT FOR THIS FUNCTION ");
      // Long enough to read before the menu comes back.
      machine.clock.pause(std::chrono::milliseconds(2000));
    }
    return ProgramName::ZEMB02;
  }
  if (!queued) show_message(console, kMessageWidth, "SORTING ");
  const OrderGroups summary(items);
  const std::vector<PurchaserGroup>& groups = summary.groups();

  if (queued) {
    const std::string failure = print_listing(machine.printer, header, summary, page_counter);
    if (!failure.empty()) tell_operator(console, kQueueNoticeRow, failure);
    return ProgramName::ZEMB02;
  }

  const int m = static_cast<int>(groups.size());
  int shown = 0;
  show_purchaser(console, summary, groups[0]);
  for (;;) {
    const std::string k = console.wait_key();
    if (key::is(k, key::kEscape)) return ProgramName::ZEMB02;
    if (key::is(k, key::ctrl('N'))) {
      if (shown + 1 < m) ++shown;
      show_purchaser(console, summary, groups[static_cast<std::size_t>(shown)]);
    } else if (key::is(k, key::ctrl('P'))) {
      if (shown > 0) --shown;
      show_purchaser(console, summary, groups[static_cast<std::size_t>(shown)]);
    } else if (key::is(k, key::ctrl('L'))) {
      show_message(console, kMessageWidth, "LISTING OUTPUT TO PRINTER ");
      const std::string failure = print_listing(machine.printer, header, summary, page_counter);
      if (!failure.empty()) tell_operator(console, message_row(console), failure);
      show_message(console, kMessageWidth, "ENTER COMMAND?");
    }
  }
}

}  // namespace zembra::zemb06
