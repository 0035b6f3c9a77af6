#pragma once
// A line for the operator that the shared layer finds while a program works (a data file
// that cannot be read, a data disc that takes no writes) and the console shows on the
// message row before the next key, once.

#include <string>

namespace zembra {

class NoticeSource {
 public:
  virtual ~NoticeSource() = default;
  // The next line not yet shown, or an empty text.
  virtual std::string take_notice() = 0;
};

}  // namespace zembra
