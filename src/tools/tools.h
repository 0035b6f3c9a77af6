#pragma once
// The subcommands: zembra find, backup, restore, export and print work on the disc library
// without a terminal. Messages go to standard error, one line each.

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "start/options.h"

namespace zembra::tools {

// Whether a first argument names a subcommand.
bool is_subcommand(std::string_view word);

// Where a subcommand writes: its output, its messages, and whether the messages go to a
// terminal (a progress line is shown only there).
struct Io {
  std::ostream& out;
  std::ostream& err;
  bool err_is_terminal = false;
};

// Runs the subcommand args[0] with the rest of args; the exit status.
int run(const std::vector<std::string>& args, const Environment& env, Io& io);
// The same on the process's standard output and error.
int run(const std::vector<std::string>& args, const Environment& env);

}  // namespace zembra::tools
