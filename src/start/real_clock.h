#pragma once
// The real clock: today's date from the system, and a pause that shows the screen first
// and then waits (the message paused on must be seen) until its time is up or a key
// ends it; the key is used for nothing else. A signal that ends the session ends it.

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
