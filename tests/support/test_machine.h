#pragma once
// A machine for tests: scripted keys, a temporary data disc, a captured printer and a
// clock that never waits. When the script runs out the run ends (ScriptEnded), so a test
// never hangs.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/common.h"
#include "support/fault_file_system.h"

namespace zembra::test {

struct ScriptEnded : std::runtime_error {
  ScriptEnded() : std::runtime_error("key script ended") {}
};

class ScriptedKeys : public KeySource {
 public:
  std::string poll_key() override;
  void push(std::string key) { keys_.push_back(std::move(key)); }
  std::size_t left() const { return keys_.size() - next_; }

 private:
  std::vector<std::string> keys_;
  std::size_t next_ = 0;
};

class CapturePrinter : public Printer {
 public:
  void begin_job() override;
  void write(std::string_view bytes) override;
  Status end_job() override;
  std::vector<std::string> jobs;  // finished jobs
  std::string current;
  bool in_job = false;
  std::string all() const;  // every finished job, one after another
};

class FakeClock : public Clock {
 public:
  std::string today() override { return date; }
  void pause(std::chrono::milliseconds length) override { paused += length; }
  std::string date = "12/22/2026";
  std::chrono::milliseconds paused{0};
};

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TestMachine {
 public:
  TestMachine();

  // Keys: every character of text is one key; key() pushes one key text as it is.
  TestMachine& type(std::string_view text);
  TestMachine& key(std::string k);
  TestMachine& ctrl(char letter) { return key(std::string(1, key::ctrl(letter))); }
  TestMachine& enter() { return key("\r"); }
  TestMachine& esc() { return key("\x1b"); }

  // Run one program, or the trampoline, until it hands over or the script ends
  // (nothing returned then).
  std::optional<ProgramName> run(ProgramFn program);

  std::string row(int r) const { return screen.row_text(r); }
  std::string text(int r, int c, int length) const { return screen.text(r, c, length); }
  // Row text without trailing blanks.
  std::string trimmed(int r) const;

  // Data files by their system name ("B:FDE05.ZEM").
  void put_file(const std::string& name, const std::string& bytes);
  std::string file(const std::string& name) const { return disc.read_all(name); }

  // Faults, kills and power cuts of the data disc a test arms.
  FaultPlan& faults() { return fs.faults(); }

  TempDir dir;
  Screen screen;
  ScriptedKeys keys;
  FaultFileSystem fs;
  Disc disc;
  CapturePrinter printer;
  FakeClock clock;
  Console console;
  Machine machine;
  HandOverBlock block;  // machine type 1, drive B:, colours 7, 0, 0
};

// The lines of a print job, split at CR LF; the text after the last CR LF is the last line.
std::vector<std::string> job_lines(const std::string& job);

// A record of a layout from field texts and indexes, live.
Record record(const Layout& layout, std::vector<Field> fields, std::uint8_t status = kLive);
// A list file's bytes: the records in order, then an end record.
std::string list_bytes(const Layout& layout, const std::vector<Record>& records);

}  // namespace zembra::test
