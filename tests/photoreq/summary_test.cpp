#include <gtest/gtest.h>

#include <random>

#include "common/sort.h"
#include "photoreq/requirements.h"

namespace zembra::zemb07 {
namespace {

// The lines as the whole sort texts (key text and size name) give them.
std::vector<SummaryLine> by_whole_texts(const std::vector<RequirementEntry>& entries,
                                        const std::vector<std::string>& keys,
                                        const std::vector<std::string>& words) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    texts.push_back(keys[i] + size_word(words, entries[i].size));
  }
  std::vector<SummaryLine> lines;
  for (const int at : report_sort_order(texts)) {
    const auto i = static_cast<std::size_t>(at);
    if (lines.empty() || lines.back().key != keys[i]) lines.push_back({keys[i], {}, 0});
    auto& details = lines.back().details;
    if (details.empty() || details.back().size != entries[i].size) {
      details.push_back({entries[i].size, entries[i].quantity});
    } else {
      details.back().quantity += entries[i].quantity;
    }
    lines.back().proof_number = whole_part(entries[i].proof);
  }
  return lines;
}

void expect_same(const std::vector<SummaryLine>& got, const std::vector<SummaryLine>& want,
                 int round) {
  ASSERT_EQ(got.size(), want.size()) << round;
  for (std::size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k].key, want[k].key) << round << " " << k;
    EXPECT_EQ(got[k].proof_number, want[k].proof_number) << round << " " << k;
    ASSERT_EQ(got[k].details.size(), want[k].details.size()) << round << " " << k;
    for (std::size_t d = 0; d < got[k].details.size(); ++d) {
      EXPECT_EQ(got[k].details[d].size, want[k].details[d].size) << round << " " << k;
      EXPECT_EQ(got[k].details[d].quantity, want[k].details[d].quantity) << round << " " << k;
    }
  }
}

// The summary sorts shorter texts that order as the whole ones do: keys of one length or
// of several, columns shared or not, size names repeated, empty, one the start of another,
// indexes without a name. Equal texts must fall in the very same order, since that decides
// the details and the proof number of a line.
TEST(Summary, OrdersAsTheWholeSortTexts) {
  std::mt19937 random(11);
  const std::string letters = " 0129AHV";
  for (int round = 0; round < 400; ++round) {
    const bool even = round % 4 != 0;
    std::vector<std::string> words(random() % 6);
    for (auto& w : words) {
      const char* choices[] = {"", "5X7", "5X", "5X7", "4X5", "WALLET", "5"};
      w = choices[random() % 7];
    }
    const std::size_t n = random() % 60;
    std::vector<RequirementEntry> entries;
    std::vector<std::string> keys;
    for (std::size_t i = 0; i < n; ++i) {
      std::string key = " 0";
      const std::size_t length = even ? 5 : 2 + random() % 5;
      while (key.size() < length) key += letters[random() % (random() % 2 ? 3 : letters.size())];
      keys.push_back(key.substr(0, length));
      entries.push_back({std::to_string(random() % 20), static_cast<int>(1 + random() % 3),
                         static_cast<int>(random() % (words.size() + 2))});
    }
    expect_same(summarize(entries, keys, words), by_whole_texts(entries, keys, words), round);
  }
}

}  // namespace
}  // namespace zembra::zemb07
