// zembra print: the printout queue without a terminal. The start program fills in the
// hand-over block as for a session (the date on the pages), the account is opened, and
// each chosen item runs as the queue starts it: its report program straight away, with
// the item's screen number and the queue's three fields, on a console no terminal shows.

#include <algorithm>
#include <stdexcept>

#include "common/text.h"
#include "menu/menu.h"
#include "start/printers.h"
#include "start/real_clock.h"
#include "start/system.h"
#include "tools/tool_parts.h"

namespace zembra::tools {
namespace {

using zemb02::queue_reports;

// Keys of a batch: a report may wait for one key after a message (a job that did not go
// out); more than a few means it asks the operator something, which a batch never does.
class BatchKeys : public KeySource {
 public:
  std::string poll_key() override {
    if (++given_ > kMostKeys) throw std::runtime_error("the report asked for the operator");
    return std::string(1, key::kEscape);
  }
  void next_item() { given_ = 0; }

 private:
  static constexpr int kMostKeys = 4;
  int given_ = 0;
};

// The destination, and what became of each job.
class TellingPrinter : public Printer {
 public:
  explicit TellingPrinter(Printer& destination) : destination_(destination) {}
  void begin_job() override { destination_.begin_job(); }
  void write(std::string_view bytes) override { destination_.write(bytes); }
  Status end_job() override {
    Status done = destination_.end_job();
    if (!done) failures.push_back(done.error());
    return done;
  }
  std::vector<std::string> failures;

 private:
  Printer& destination_;
};

// The item a word of --reports names: its queue number or its name (case and blanks
// ignored); 0 when none.
int item_named(std::string_view word) {
  const auto reports = queue_reports();
  const int last = zemb02::kFirstQueueItem + static_cast<int>(reports.size()) - 1;
  if (const auto number = whole_number(word, zemb02::kFirstQueueItem, last)) return *number;
  const std::string wanted = folded(word);
  for (std::size_t i = 0; i < reports.size(); ++i) {
    if (folded(reports[i].label) == wanted) return zemb02::kFirstQueueItem + static_cast<int>(i);
  }
  return 0;
}

// The items of --reports in the queue's order (its menu order), each once.
std::optional<std::vector<int>> chosen_items(Call& call) {
  if (!call.args().has("--reports")) {
    call.fail("missing --reports LIST");
    return std::nullopt;
  }
  const std::string list = call.args().value("--reports");
  std::vector<int> items;
  if (folded(list) == "ALL") {
    for (std::size_t i = 0; i < queue_reports().size(); ++i) {
      items.push_back(zemb02::kFirstQueueItem + static_cast<int>(i));
    }
    return items;
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = list.find(',', start);
    std::string word = list.substr(start, comma == std::string::npos ? comma : comma - start);
    const auto first = word.find_first_not_of(' ');
    word = first == std::string::npos ? ""
                                      : word.substr(first, word.find_last_not_of(' ') + 1 - first);
    const int item = item_named(word);
    if (item == 0) {
      call.fail("no report \"" + word + "\" in the printout queue (items 2 to 15, or their names)");
      return std::nullopt;
    }
    items.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  std::sort(items.begin(), items.end());
  items.erase(std::unique(items.begin(), items.end()), items.end());
  return items;
}

const zemb02::QueueReport& report_of(int item) {
  return queue_reports()[static_cast<std::size_t>(item - zemb02::kFirstQueueItem)];
}

// Runs one item as the queue starts it, up to the hand-over back to the menu program.
// False when the report found no data.
bool run_item(HandOverBlock& block, Machine& machine, int item, const std::vector<int>& batch) {
  int pending = 0;
  int all = 0;
  for (int i : batch) {
    all += zemb02::queue_bit(i);
    if (i > item) pending += zemb02::queue_bit(i);
  }
  block.screen_number = report_of(item).screen;
  block.queue_item = static_cast<std::int16_t>(item);
  block.queue_pending = static_cast<std::int16_t>(pending);
  block.queue_batch = static_cast<std::int16_t>(all);
  // The programs of a session, the hand-over back to the menu program ending the run.
  ProgramTable programs = all_programs();
  programs[static_cast<std::size_t>(ProgramName::ZEMB02)] = [](HandOverBlock&, Machine&) {
    return ProgramName::OperatingSystem;
  };
  run_programs(block, machine, report_of(item).program, programs);
  return block.queue_item > 0;
}

}  // namespace

int run_print(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const auto items = chosen_items(call);
  if (!items) return kBadInput;
  const auto account = call.account();
  if (!account) return kBadInput;
  const auto wait = call.wait();
  if (!wait) return kBadInput;
  const auto entry = call.disc(*place);
  if (!entry) return kBadInput;

  const auto drive = call.drive(*place, *entry);
  if (!drive) return kBadInput;
  Disc disc(entry->root);
  HandOverBlock block = account_block(*place, *account);
  if (const std::string missing = account_missing(disc, block); !missing.empty()) {
    return call.fail(missing);
  }
  Result<std::unique_ptr<Destination>> made = make_printer(place->printer, place->library);
  if (!made) return call.fail(made.error());
  const std::unique_ptr<Printer> destination = std::move(made.value());
  // The queue writes its work file and the start program the date: as in a session, the
  // drive is held meanwhile.
  const auto lock = take_lock<library::DriveLock>(call, *drive, entry->name, *wait);
  if (!lock.held()) return call.fail(lock_refused(entry->name, lock.error(), lock.holder()));

  TellingPrinter printer(*destination);
  BatchKeys keys;
  Screen screen;
  Console console(screen, keys);
  RealClock clock(console);
  Machine machine(console, disc, printer, clock);
  StartSettings settings;
  settings.data_drive = place->drive;
  settings.function_number = place->function;
  settings.date = place->date;
  const StartResult start = start_program(block, machine, settings);
  if (!start.error.empty()) return call.fail("cannot write the data disc: " + start.error);
  block.account_number = static_cast<std::int16_t>(*account);

  int status = kDone;
  for (int item : *items) {
    keys.next_item();
    call.step("printing " + std::string(report_of(item).label));
    const std::size_t failures = printer.failures.size();
    bool had_data = false;
    try {
      had_data = run_item(block, machine, item, *items);
    } catch (const std::exception& e) {
      return call.fail(std::string(report_of(item).label) + ": " + e.what(), kNotPrinted);
    }
    if (!had_data) {
      call.tell(std::string(report_of(item).label) + ": no data for this report");
      if (status == kDone) status = kPartly;
    }
    for (std::size_t f = failures; f < printer.failures.size(); ++f) {
      call.tell(std::string(report_of(item).label) + ": " + printer.failures[f]);
      status = kNotPrinted;
    }
  }
  return status;
}

}  // namespace zembra::tools
