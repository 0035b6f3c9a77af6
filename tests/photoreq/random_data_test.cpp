/*
 * Runs six screens on data files of random bytes, 60 rounds each, and requires a hand-over to
 * ZEMB02 or ZEMB05 every time. The seed is fixed, so a failing round and screen can be repeated.
 */
#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "photoreq/photoreq.h"

namespace zembra::zemb07 {
namespace {

// Data files of random bytes, with enough live records to be read: every screen still
// ends in a hand-over, whatever the files hold.
TEST(RandomData, EveryScreenEndsInAHandOver) {
  std::mt19937 random(26);
  const std::pair<const char*, int> files[] = {{"B:GDE05.ZEM", 23}, {"B:FDE05.ZEM", 11},
                                               {"B:ADE05.ZEM", 64}, {"B:APR05.ZEM", 17},
                                               {"B:IDE05.ZEM", 29}, {"B:FINT.ZEM", 47}};
  const char alphabet[] = "0123456789 .-PBDFOVHSpbdfovhs\x09\xff";
  for (int round = 0; round < 60; ++round) {
    for (const int screen : {26, 27, 37, 38, 39, 40}) {
      test::TestMachine m;
      test::open_account(m, screen);
      for (const auto& [name, length] : files) {
        // Zero to 11 whole records, so a file may exist and be empty.
        std::string bytes(static_cast<std::size_t>(length) * (random() % 12), ' ');
        for (std::size_t i = 0; i < bytes.size(); ++i) {
          // A zero first byte marks a free record; about four in five are live.
          bytes[i] = i % static_cast<std::size_t>(length) == 0
                         ? (random() % 5 == 0 ? '\x00' : '\x09')
                         : alphabet[random() % (sizeof alphabet - 1)];
        }
        m.put_file(name, bytes);
      }
      // The closing Esc matters: a key script that runs out gives no next program.
      m.ctrl('L').ctrl('N').ctrl('P').ctrl('G').type("NY2").type("1").enter().esc();
      const auto next = m.run(run);
      ASSERT_TRUE(next.has_value()) << round << " " << screen;
      EXPECT_TRUE(*next == ProgramName::ZEMB02 || *next == ProgramName::ZEMB05);
    }
  }
}

}  // namespace
}  // namespace zembra::zemb07
