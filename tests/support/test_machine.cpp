/*
 * Runs a program against scripted keys, a disc in a temporary folder and a printer that keeps its
 * jobs. A test queues keys and files, calls run, then looks at the screen, disc and jobs. Running
 * out of keys throws ScriptEnded, which run turns into an empty result.
 */
#include "support/test_machine.h"

#include <stdlib.h>

#include <fstream>

namespace zembra::test {

std::string ScriptedKeys::poll_key() {
  if (next_ >= keys_.size()) throw ScriptEnded();
  return keys_[next_++];
}

void CapturePrinter::begin_job() {
  current.clear();
  in_job = true;
}
void CapturePrinter::write(std::string_view bytes) {
  current += bytes;
}
Status CapturePrinter::end_job() {
  jobs.push_back(current);
  current.clear();
  in_job = false;
  return {};
}
std::string CapturePrinter::all() const {
  std::string out;
  for (const auto& j : jobs) out += j;
  return out;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zembra-test-XXXXXX").string();
  // mkdtemp writes the real name over the six X's, so the pattern must be a writable string.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp");
  path_ = pattern;
}
TempDir::~TempDir() {
  // With an error code, a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

TestMachine::TestMachine()
    : disc(dir.path(), fs), console(screen, keys), machine(console, disc, printer, clock) {
  block.machine_type = 1;
  block.data_drive = 2;
  block.foreground_colour = 7;
  block.background_colour = 0;
  block.border_colour = 0;
}

TestMachine& TestMachine::type(std::string_view text) {
  for (char c : text) keys.push(std::string(1, c));
  return *this;
}

TestMachine& TestMachine::key(std::string k) {
  keys.push(std::move(k));
  return *this;
}

std::optional<ProgramName> TestMachine::run(ProgramFn program) {
  // Taken over at each run, so a test may change the block beforehand.
  console.set_machine_type(block.machine_type);
  try {
    return program(block, machine);
  } catch (const ScriptEnded&) {
    return std::nullopt;
  }
}

std::string TestMachine::trimmed(int r) const {
  return trim_right(row(r));
}

void TestMachine::put_file(const std::string& name, const std::string& bytes) {
  const auto path = disc.path_of(name);
  if (!path) throw std::runtime_error("bad name " + name);
  std::filesystem::create_directories(path->parent_path());
  std::ofstream(*path, std::ios::binary) << bytes;
}

std::vector<std::string> job_lines(const std::string& job) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = job.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(job.substr(at, end - at));
  }
  // "A\r\n" gives "A" and an empty last line.
  lines.push_back(job.substr(at));
  return lines;
}

Record record(const Layout& layout, std::vector<Field> fields, std::uint8_t status) {
  Record r;
  r.status = status;
  r.fields = std::move(fields);
  // Fields left out become default ones; fields beyond the layout are dropped.
  r.fields.resize(layout.fields.size());
  return r;
}

std::string list_bytes(const Layout& layout, const std::vector<Record>& records) {
  std::string out;
  for (const auto& r : records) out += encode(layout, r);
  return out + end_record(layout);
}

}  // namespace zembra::test
