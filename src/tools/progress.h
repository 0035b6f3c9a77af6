#pragma once
// The progress line of a subcommand that runs for more than a moment: shown on standard
// error only when it is a terminal, rewritten in place, cleared at the end.

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace zembra::tools {

class Progress {
 public:
  using Now = std::function<std::chrono::steady_clock::time_point()>;
  Progress(std::ostream& err, bool terminal, std::string_view command,
           Now now = std::chrono::steady_clock::now);
  ~Progress();
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // What is being done now; shown once the run has taken longer than a moment.
  void step(std::string_view what);
  // Clears the line, so that a message can follow.
  void clear();

  static constexpr std::chrono::milliseconds kMoment{500};

 private:
  std::ostream& err_;
  bool terminal_;
  std::string command_;
  Now now_;
  std::chrono::steady_clock::time_point start_;
  std::size_t shown_ = 0;  // the length of the line on the terminal
};

}  // namespace zembra::tools
