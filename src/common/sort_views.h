#pragma once
// The report sort (sort.h) over texts held as views, for a report that keeps its sort
// texts in one block instead of a string each: the same steps and the same comparisons,
// so the same order for the same texts.

#include <string_view>
#include <vector>

namespace zembra {

// Positions (0-based) of texts in ascending order, as report_sort_order gives them.
std::vector<int> report_sort_order_of_views(const std::vector<std::string_view>& texts);

// Texts appended one after another to one block, then viewed: one heap block for all.
class SortTexts {
 public:
  explicit SortTexts(std::size_t count, std::size_t bytes_each);
  // Start the next text; append to it with add().
  void next() { starts_.push_back(block_.size()); }
  void add(std::string_view part) { block_.insert(block_.end(), part.begin(), part.end()); }
  // The views, valid while this object lives and takes no more text.
  std::vector<std::string_view> views() const;

 private:
  std::vector<char> block_;
  std::vector<std::size_t> starts_;
};

}  // namespace zembra
