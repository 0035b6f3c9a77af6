#include "start/real_clock.h"

#include <cerrno>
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
  console_.flush();
  if (length.count() <= 0) return;
  timespec left{static_cast<std::time_t>(length.count() / 1000),
                static_cast<long>((length.count() % 1000) * 1000000)};
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

}  // namespace zembra
