#include <gtest/gtest.h>

#include <string>

#include "common/key_legend.h"
#include "common/keys.h"

namespace zembra {
namespace {

constexpr int kListScreens[] = {2, 3, 5, 11, 12, 13, 14, 15, 16, 22, 23};

// The key as the legend names it.
std::string key_name(char key) {
  if (key == key::kEscape) return "<ESC>";
  return std::string("<CTRL-") + static_cast<char>(key + '@') + ">";
}

// Every key name the drawn legend shows ("<ESC>", "<CTRL-X>"), read back from its text.
std::string named_keys(const std::vector<std::string>& lines) {
  std::string keys;
  for (const std::string& line : lines) {
    for (std::size_t at = line.find('<'); at != std::string::npos; at = line.find('<', at + 1)) {
      if (line.compare(at, 5, "<ESC>") == 0) keys += key::kEscape;
      if (line.compare(at, 6, "<CTRL-") == 0 && at + 7 < line.size() && line[at + 7] == '>') {
        keys += key::ctrl(line[at + 6]);
      }
    }
  }
  return keys;
}

TEST(ListCommands, LegendAndAcceptedKeysAgree) {
  for (const int screen : kListScreens) {
    SCOPED_TRACE(screen);
    const auto lines = key_legend(LegendKind::List, screen);
    ASSERT_EQ(lines.size(), 3U);
    // Every key the legend names is one the screen takes, for the action its text says.
    for (const char k : named_keys(lines)) {
      const ListCommand* c = list_command(screen, k);
      ASSERT_NE(c, nullptr) << key_name(k);
      EXPECT_EQ(c->legend.substr(0, key_name(k).size()), key_name(k));
      const auto line = lines[static_cast<std::size_t>(c->line)];
      EXPECT_EQ(line.compare(static_cast<std::size_t>(c->column - 1), c->legend.size(), c->legend),
                0)
          << line;
    }
    // Every key the screen takes is in its legend, but CTRL-R, which leaves as ESC does.
    const std::string shown = named_keys(lines);
    for (int k = 0; k < 128; ++k) {
      const char key = static_cast<char>(k);
      if (list_command(screen, key) == nullptr || key == key::ctrl('R')) continue;
      EXPECT_NE(shown.find(key), std::string::npos) << key_name(key);
    }
    ASSERT_NE(list_command(screen, key::ctrl('R')), nullptr);
    EXPECT_TRUE(list_command(screen, key::ctrl('R'))->legend.empty());
  }
}

TEST(ListCommands, WhatEachListKindOffers) {
  struct Offer {
    int screen;
    std::string_view keys;  // ^D, ^I, ^G in this order, '-' where not offered
  };
  const Offer offers[] = {
      {2, "DI-"}, {11, "DIG"}, {14, "DI-"}, {22, "---"}, {23, "D--"},
  };
  for (const Offer& o : offers) {
    SCOPED_TRACE(o.screen);
    const std::string_view letters = "DIG";
    for (std::size_t n = 0; n < letters.size(); ++n) {
      const bool offered = list_command(o.screen, key::ctrl(letters[n])) != nullptr;
      EXPECT_EQ(offered, o.keys[n] != '-') << letters[n];
    }
  }
  EXPECT_EQ(list_command(22, key::ctrl('A'))->action, ListAction::Add);
  EXPECT_EQ(list_command(23, key::ctrl('R'))->action, ListAction::LeaveForPages);
  EXPECT_EQ(list_command(11, key::ctrl('G'))->action, ListAction::GenericIds);
  EXPECT_EQ(list_command(2, 'A'), nullptr);
}

}  // namespace
}  // namespace zembra
