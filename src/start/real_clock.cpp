#include "start/real_clock.h"

#include <cstdio>
#include <ctime>

namespace zembra {

std::string RealClock::today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[48];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", local.tm_mon + 1, local.tm_mday,
                local.tm_year + 1900);
  return text;
}

void RealClock::pause(std::chrono::milliseconds length) {
  // The message paused on is shown first; a key ends the pause and goes no further.
  console_.flush();
  using Steady = std::chrono::steady_clock;
  const Steady::time_point end = Steady::now() + length;
  for (auto left = length; left.count() > 0;
       left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now())) {
    if (!console_.poll_key_within(left).empty()) return;
  }
}

}  // namespace zembra
