// zembra export: an account's lists and invoice figures for the accountant, as CSV files
// (RFC 4180: a header row, CR LF line ends, quotes where a field needs them) or one JSON
// document. Nothing is written to the disc.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <system_error>

#include "common/fd_io.h"
#include "tools/export_tables.h"
#include "tools/tool_parts.h"

namespace zembra::tools {
namespace {

std::string csv_field(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// A text a spreadsheet would take for a formula ("=", "+", "-", "@" first) is kept a text
// by a leading apostrophe: a name typed in a session never runs in the accountant's sheet.
std::string spreadsheet_safe(const Cell& cell) {
  std::string text = cell_text(cell);
  if (cell.kind == Cell::Kind::Text && !text.empty() &&
      std::string_view("=+-@").find(text[0]) != std::string_view::npos) {
    text.insert(0, "'");
  }
  return text;
}

std::string csv_of(const Table& table) {
  std::string csv;
  auto line = [&](const auto& fields, auto text_of) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
      if (i > 0) csv += ',';
      csv += csv_field(text_of(fields[i]));
    }
    csv += "\r\n";
  };
  line(table.columns, [](const std::string& c) { return c; });
  for (const auto& row : table.rows) line(row, spreadsheet_safe);
  return csv;
}

nlohmann::json json_of(const std::vector<Table>& tables) {
  nlohmann::json doc = nlohmann::json::object();
  for (const Table& table : tables) {
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& row : table.rows) {
      nlohmann::json object = nlohmann::json::object();
      for (std::size_t i = 0; i < row.size(); ++i) {
        const Cell& cell = row[i];
        nlohmann::json& value = object[table.columns[i]];
        if (cell.kind == Cell::Kind::Whole) {
          value = cell.value;
        } else if (cell.kind == Cell::Kind::Amount) {
          // The number the CSV's decimal text stands for.
          value = static_cast<double>(cell.value) / 100.0;
        } else {
          value = cell_text(cell);
        }
      }
      rows.push_back(std::move(object));
    }
    // The account is one object; every other table a list.
    if (table.name == "account" && rows.size() == 1) {
      doc[table.name] = rows.front();
    } else {
      doc[table.name] = std::move(rows);
    }
  }
  return doc;
}

// The file wholly written or not at all: a temporary file beside it, renamed into place.
std::string put_file(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path part =
      path.parent_path() / ("." + path.filename().string() + ".part-" + std::to_string(::getpid()));
  const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return "cannot write " + path.string() + ": " + std::strerror(errno);
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(part.c_str(), path.c_str()) == 0;
  if (!ok) {
    const std::string why = std::strerror(errno);
    ::unlink(part.c_str());
    return "cannot write " + path.string() + ": " + why;
  }
  return {};
}

}  // namespace

int run_export(Call& call) {
  const auto place = call.place();
  if (!place) return kBadInput;
  const auto account = call.account();
  if (!account) return kBadInput;
  const auto wait = call.wait();
  if (!wait) return kBadInput;
  const std::string format = call.args().has("--format") ? call.args().value("--format") : "csv";
  if (format != "csv" && format != "json") {
    return call.fail("bad value for --format: \"" + format + "\" (csv or json)");
  }
  const auto entry = call.disc(*place);
  if (!entry) return kBadInput;
  const auto drive = call.drive(*place, *entry);
  if (!drive) return kBadInput;
  Disc disc(entry->root);
  const HandOverBlock block = account_block(*place, *account);
  std::vector<Table> tables;
  {
    // Read while the drive is held, so that no session's save is half seen.
    const auto lock = take_lock<library::DriveLock>(call, *drive, entry->name, *wait);
    if (!lock.held()) return call.fail(lock_refused(entry->name, lock.error(), lock.holder()));
    if (const std::string missing = account_missing(disc, block); !missing.empty()) {
      return call.fail(missing);
    }
    call.step("reading account " + std::to_string(*account));
    tables = account_tables(disc, block, entry->name);
  }
  const std::filesystem::path to = call.args().has("--to") ? call.args().value("--to") : ".";
  std::error_code ec;
  std::filesystem::create_directories(to, ec);
  if (ec || !std::filesystem::is_directory(to)) {
    return call.fail("cannot write into " + to.string() + ": " +
                     (ec ? ec.message() : "not a folder"));
  }
  const std::string stem = entry->name + "-" + account_part(*account);
  std::vector<std::pair<std::filesystem::path, std::string>> files;
  if (format == "json") {
    files.emplace_back(to / (stem + ".json"), json_of(tables).dump(2) + "\n");
  } else {
    for (const Table& table : tables) {
      files.emplace_back(to / (stem + "-" + table.name + ".csv"), csv_of(table));
    }
  }
  for (const auto& [path, bytes] : files) {
    if (const std::string failure = put_file(path, bytes); !failure.empty()) {
      return call.fail(failure);
    }
    call.out() << path.string() << "\n";
  }
  return kDone;
}

}  // namespace zembra::tools
