// ZEMB07: the photographs an order requires, shown ten summary lines a page, printed,
// made into negative labels, or counted for the colour lab invoices and net profit
// summaries of ZEMB05.

#include <algorithm>
#include <chrono>
#include <iterator>

#include "common/pager.h"
#include "photoreq/labels.h"
#include "photoreq/listing.h"
#include "photoreq/photoreq.h"
#include "photoreq/print_counts.h"
#include "photoreq/requirements.h"

namespace zembra::zemb07 {

namespace {

constexpr int kMessageWidth = 40;
constexpr int kFirstRow = 7;
constexpr int kLinesPerPage = 10;

void show_total(Console& console, int m) {
  clear_message_line(console, kMessageWidth);
  // Along the message line from its start, where the clearing leaves the cursor.
  go_to(console, message_row(console), 45);
  console.write("TOTAL NO. OF PROOFS IN ORDER =" + printed_number(m));
}

// Lines first to first + 9 (1-based) on rows 7 to 16, then the command prompt.
void show_page(Console& console, const Summary& summary, int first) {
  const int m = static_cast<int>(summary.size());
  show_rows(console, {kFirstRow, RowReach::ByLineEnds}, kLinesPerPage, [&](int r) {
    const int n = first + r;
    // Whole rows of 79, so that nothing of the page before stays beside a shorter line.
    std::string row = n <= m ? summary_row(summary.line(static_cast<std::size_t>(n - 1)), n)
                             : empty_summary_row();
    row.resize(79, ' ');
    return row;
  });
  console.line_end();
  console.line_end();
  show_message(console, kMessageWidth, "ENTER COMMAND?");
}

ProgramName hand_counts_over(HandOverBlock& block, Machine& machine,
                             const std::vector<SummaryLine>& lines, bool queued) {
  const int screen = block.screen_number;
  RecordFile work(machine.disc, work_file(block), splits_categories(screen) ? 9 : 6);
  write_print_counts(work, screen, count_prints(screen, lines));
  const Status saved = work.close();
  if (saved) return ProgramName::ZEMB05;
  // ZEMB05 must not print from counts that never reached the disc.
  tell_operator(machine.console, queued ? kQueueNoticeRow : message_row(machine.console),
                "PRINT COUNTS NOT WRITTEN: " + saved.error());
  if (queued) mark_no_data(block);
  return ProgramName::ZEMB02;
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  if (!start_guard(block, machine)) return ProgramName::OperatingSystem;
  Console& console = machine.console;
  const int screen = block.screen_number;
  const bool queued = block.queue_item > 1;

  const PageHeaderData header = read_page_header_data(machine.disc, block);
  if (!queued) {
    show_account_line(console, header);
    show_message(console, kMessageWidth, "ACCESSING ACCOUNT FILES ");
  }
  const std::vector<std::string> size_words = read_size_words(machine.disc, block);
  Gathered gathered = gather(machine.disc, block);
  if (gathered.incomplete) {
    // In a queue run the menu stays whole: the message goes below it.
    constexpr std::string_view kTooMany =
        "ERROR  -  MORE THAN 500 ENTRIES...INCOMPLETE ORDER REPORT";
    if (queued) {
      go_to_row(console, kQueueNoticeRow);
      console.write(kTooMany);
    } else {
      show_message(console, kMessageWidth, kTooMany);
    }
    machine.clock.pause(kReadingTime);
  }

  const ProofDirectory directory(machine.disc, block);
  // The lab counts bill only what is ordered: an entry of no quantity counts nothing.
  if (counts_prints(screen)) {
    std::erase_if(gathered.entries, [](const RequirementEntry& e) { return e.quantity <= 0; });
  }
  const std::vector<RequirementEntry>& entries = gathered.entries;
  // A net profit summary has the account's products and folios to show without prints.
  if (entries.empty() && splits_categories(screen)) {
    return hand_counts_over(block, machine, {}, queued);
  }
  if (entries.empty()) {
    return tell_no_data(block, machine.clock, queued,
                        [&](std::string_view text) { console.write(text); });
  }
  if (!queued) show_message(console, kMessageWidth, "SORTING ");

  const KeyTexts keys(screen, entries, directory);
  const Summary summary(entries, keys, size_words);

  if (counts_prints(screen)) return hand_counts_over(block, machine, summary.lines(), queued);

  int page_counter = 0;
  const ListingContext listing{screen, &header, &size_words};
  if (queued) {
    const std::string failure =
        print_listing(machine.printer, listing, summary.lines(), page_counter);
    if (!failure.empty()) tell_operator(console, kQueueNoticeRow, failure);
    return ProgramName::ZEMB02;
  }

  // The screen shows its lines as it reaches them; the listing and the labels take them
  // all, made once.
  std::vector<SummaryLine> lines;
  const auto all_lines = [&]() -> const std::vector<SummaryLine>& {
    if (lines.empty()) lines = summary.lines();
    return lines;
  };
  const int m = static_cast<int>(summary.size());
  const auto first_line = [](std::size_t page) {
    return 1 + kLinesPerPage * static_cast<int>(page);
  };
  show_total(console, m);
  const LabelContext labels{&lines, &directory, &header, &size_words};
  Pager pager([&](std::size_t page) { return first_line(page) <= m; });
  pager.run(
      console, [&](std::size_t page) { show_page(console, summary, first_line(page)); },
      [&](const std::string& k) {
        if (key::is(k, key::ctrl('L'))) {
          show_message(console, kMessageWidth, "LISTING OUTPUT TO PRINTER ");
          const std::string failure =
              print_listing(machine.printer, listing, all_lines(), page_counter);
          if (!failure.empty()) tell_operator(console, message_row(console), failure);
          show_message(console, kMessageWidth, "ENTER COMMAND?");
        } else if (key::is(k, key::ctrl('G'))) {
          all_lines();  // the labels read them through labels.lines
          make_negative_labels(machine, labels);
          show_message(console, kMessageWidth, "ENTER COMMAND?");
        }
      });
  return ProgramName::ZEMB02;
}

}  // namespace zembra::zemb07
