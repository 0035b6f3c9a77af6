#pragma once
// Runs a subcommand in this process, as `zembra NAME ARGS...` would, and gives its exit
// status, output and messages.

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "tools/tools.h"

namespace zembra::tools::test {

using zembra::test::file_bytes;
using zembra::test::put_bytes;

struct Ran {
  int status = -1;
  std::string out;
  std::string err;
};

inline Ran tool(const std::vector<std::string>& args) {
  std::ostringstream out;
  std::ostringstream err;
  Io io{out, err, false};
  const Environment nowhere{};
  Ran r;
  r.status = run(args, nowhere, io);
  r.out = out.str();
  r.err = err.str();
  return r;
}

// Every file under a folder by its path from there, with its bytes; lock files left out
// (they say who held a drive, not what is on it).
inline std::map<std::string, std::string> tree(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    if (!e.is_regular_file() || e.path().filename() == "LOCK") continue;
    files[std::filesystem::relative(e.path(), root).string()] = file_bytes(e.path());
  }
  return files;
}

}  // namespace zembra::tools::test
