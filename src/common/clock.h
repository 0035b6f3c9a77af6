#pragma once
// Time as the programs need it: today's date and a short pause for a message.

#include <chrono>
#include <string>

namespace zembra {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string today() = 0;  // MM/DD/YYYY
  virtual void pause(std::chrono::milliseconds length) = 0;
};

}  // namespace zembra
