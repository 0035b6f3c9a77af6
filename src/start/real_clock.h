#pragma once
// The real clock: today's date from the system, and a pause that shows the screen first
// and then sleeps (the message paused on must be seen).

#include "common/clock.h"
#include "common/console.h"

namespace zembra {

class RealClock : public Clock {
 public:
  explicit RealClock(Console& console) : console_(console) {}
  std::string today() override;
  void pause(std::chrono::milliseconds length) override;

 private:
  Console& console_;
};

}  // namespace zembra
