// Finding a customer in every disc of the library: the customer directory's names and
// every account's purchaser list, read straight from the files, never through a session.

#include <cctype>

#include "common/disc.h"
#include "common/file_names.h"
#include "common/handover.h"
#include "common/list_files.h"
#include "common/record_view.h"
#include "common/records.h"
#include "common/text.h"
#include "library/library.h"
#include "library/library_parts.h"

namespace zembra::library {

namespace {

// Only the name is folded here, so wanted must arrive folded already, as find_customers passes it.
// An empty wanted is found in every name.
bool contains(std::string_view name, const std::string& wanted) {
  return folded(name).find(wanted) != std::string::npos;
}

}  // namespace

// Asks about a read that has already happened, so both callers read first and call this afterwards
// with the same disc and name.
Status read_status(const Disc& disc, const std::string& name) {
  const std::string why = disc.read_failure(name);
  return why.empty() ? Status() : Status::failure(name + ": " + why);
}

Result<std::string> read_data_file(const Disc& disc, const std::string& name) {
  if (!disc.path_of(name)) return Status::failure("no file name " + name);
  // The bytes alone cannot tell an empty file from a failed read, so the failure is asked for
  // separately before they are returned.
  std::string bytes = disc.read_all(name);
  if (Status read = read_status(disc, name); !read) return read;
  return bytes;
}

HandOverBlock block_for(char drive, int function, int account) {
  HandOverBlock block;
  const char d = static_cast<char>(std::toupper(static_cast<unsigned char>(drive)));
  // Drives count from 1: 'a' and 'A' give 1, 'C' gives 3. Any other character falls back to 2, the
  // same as 'B'.
  block.data_drive = static_cast<std::int16_t>(d >= 'A' && d <= 'C' ? d - 'A' + 1 : 2);
  block.function_number = static_cast<std::int16_t>(function);
  block.account_number = static_cast<std::int16_t>(account);
  return block;
}

Result<std::vector<DirectoryEntry>> read_directory(const Disc& disc, char drive, int function) {
  const std::string name = directory_file(block_for(drive, function, 0));
  const Result<std::string> read = read_data_file(disc, name);
  if (!read) return read.status();
  const std::string& bytes = read.value();
  const auto length = static_cast<std::size_t>(kCusdir.record_length);
  // A partial last record would hand RecordView a slice shorter than its layout. An empty file
  // passes and gives an empty directory.
  if (bytes.size() % length != 0) {
    return Status::failure(name + " is damaged: " + std::to_string(bytes.size()) +
                           " bytes are not whole records");
  }
  std::vector<DirectoryEntry> entries;
  for (std::size_t at = 0; at < bytes.size(); at += length) {
    const RecordView r(kCusdir, std::string_view(bytes).substr(at, length));
    if (r.status() != kLive) continue;
    // The account number is the record's place in the file, counted from 1, and skipped records
    // still count: if the second record is not live, the third starts at 2 * length and stays
    // account 3.
    entries.push_back({static_cast<int>(at / length) + 1, trim_right(r.text(cusdir::name))});
  }
  return entries;
}

Result<std::vector<std::string>> read_purchasers(Disc& disc, char drive, int function,
                                                 int account) {
  const std::string name = account_file(block_for(drive, function, account), kNde.stem);
  std::vector<std::string> names = read_names(disc, name, kNde, kMaxPurchasers);
  if (Status read = read_status(disc, name); !read) return read;
  for (std::string& n : names) n = trim_right(n);
  return names;
}

FindResult find_customers(const std::filesystem::path& data, std::string_view text, char drive,
                          int function) {
  return find_customers(discs(data), text, drive, function);
}

// A disc counts whole or not at all: its matches gather in found and join the result only once
// every purchaser list was read. A failing disc goes to skipped with its reason, and the search
// moves on to the next.
FindResult find_customers(const std::vector<DiscEntry>& discs, std::string_view text, char drive,
                          int function) {
  FindResult result;
  const std::string wanted = folded(text);
  for (const DiscEntry& d : discs) {
    Disc disc(d.root);
    const auto directory = read_directory(disc, drive, function);
    if (!directory) {
      result.skipped.push_back(d.name + ": " + directory.error());
      continue;
    }
    std::string error;
    std::vector<Match> found;
    for (const DirectoryEntry& entry : directory.value()) {
      // Read even when the customer's name already matches, so one unreadable list skips the disc
      // in either case.
      const auto purchasers = read_purchasers(disc, drive, function, entry.account);
      if (!purchasers) {
        error = purchasers.error();
        break;
      }
      Match m{d.name, entry.account, entry.customer, {}};
      // The purchaser is named when it is why the account matched.
      bool matched = contains(entry.customer, wanted);
      for (const std::string& p : purchasers.value()) {
        // When the customer's own name matched, this never holds and purchaser stays empty.
        // Otherwise the first matching purchaser is kept.
        if (!matched && contains(p, wanted)) {
          m.purchaser = p;
          matched = true;
          break;
        }
      }
      if (matched) found.push_back(std::move(m));
    }
    // Drops the matches found before the failing account. The test works because a failure from
    // read_purchasers always carries the file name, so its text is never empty.
    if (!error.empty()) {
      result.skipped.push_back(d.name + ": " + error);
      continue;
    }
    result.matches.insert(result.matches.end(), found.begin(), found.end());
  }
  return result;
}

}  // namespace zembra::library
