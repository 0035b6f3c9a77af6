#pragma once
// Lines for the operator that the shared layer finds while a program works (a data file that
// cannot be read, a data disc that takes no writes); the console shows each on the message
// row before the next key, once. Asked before every key, so an empty board costs a compare.

#include <deque>
#include <string>
#include <utility>

namespace zembra {

class NoticeBoard {
 public:
  void tell(std::string line) { lines_.push_back(std::move(line)); }
  bool empty() const { return lines_.empty(); }
  // The next line not yet shown, or an empty text.
  std::string take() {
    if (lines_.empty()) return {};
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }

 private:
  std::deque<std::string> lines_;
};

}  // namespace zembra
