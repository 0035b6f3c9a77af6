// The progress line: only on a terminal, only after a moment, rewritten in place and
// cleared before anything else is said.

#include "tools/progress.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zembra::tools {
namespace {

using Clock = std::chrono::steady_clock;

TEST(Progress, ShowsOnATerminalAfterAMomentAndIsClearedAtTheEnd) {
  Clock::time_point now{};
  const auto fake = [&] { return now; };
  const struct {
    bool terminal;
    std::chrono::milliseconds after;
    std::string shown;
  } cases[] = {
      {false, std::chrono::seconds(5), ""},
      {true, std::chrono::milliseconds(100), ""},
      {true, std::chrono::seconds(1),
       "\rzembra backup: reading disc weddings\rzembra backup: writing" + std::string(14, ' ') +
           "\r" + std::string(22, ' ') + "\r"},
  };
  for (const auto& c : cases) {
    std::ostringstream err;
    now = {};
    {
      Progress p(err, c.terminal, "backup", fake);
      now += c.after;
      p.step("reading disc weddings");
      p.step("writing");
    }
    EXPECT_EQ(err.str(), c.shown) << c.terminal << " " << c.after.count();
  }
}

}  // namespace
}  // namespace zembra::tools
