/*
 * Keeps one terminal line up to date by overwriting it, with shown_ telling the next step or clear
 * how many characters to blank out.
 */
#include "tools/progress.h"

namespace zembra::tools {

Progress::Progress(std::ostream& err, bool terminal, std::string_view command, Now now)
    : err_(err), terminal_(terminal), command_(command), now_(std::move(now)), start_(now_()) {}

Progress::~Progress() {
  clear();
}

void Progress::step(std::string_view what) {
  if (!terminal_ || now_() - start_ < kMoment) return;
  std::string line = "zembra " + command_ + ": " + std::string(what);
  if (line.size() > 79) line.resize(79);
  // Taken before the padding: after 30 characters, a line of 20 is written 30 wide, but shown_
  // becomes 20.
  const std::size_t length = line.size();
  // Blanks over what a longer line left.
  if (length < shown_) line.append(shown_ - length, ' ');
  err_ << '\r' << line << std::flush;
  shown_ = length;
}

void Progress::clear() {
  if (shown_ == 0) return;
  err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
  shown_ = 0;
}

}  // namespace zembra::tools
