/*
 * Runs the order summary on random disc contents and requires that next, print, previous and Esc
 * still lead to ZEMB02 in all 200 rounds; the fixed seed makes a failing round repeatable.
 */
#include <gtest/gtest.h>

#include <random>

#include "fixtures.h"
#include "photosummary/photosummary.h"

namespace zembra::zemb06 {
namespace {

TEST(RandomData, EndsInAHandOver) {
  std::mt19937 random(36);
  const std::pair<const char*, int> files[] = {
      {"B:FDE05.ZEM", 11}, {"B:NDE05.ZEM", 11}, {"B:IDE05.ZEM", 29}, {"B:FINT.ZEM", 47}};
  const char alphabet[] = "0123456789 .-PDFVHSpdfvhs\x09\xff";
  for (int round = 0; round < 200; ++round) {
    test::TestMachine m;
    test::open_account(m);
    for (const auto& [name, length] : files) {
      // The count is 0 to 29 records, so a file may also be empty; these bytes replace the orderly
      // lists of open_account.
      std::string bytes(static_cast<std::size_t>(length) * (random() % 30), ' ');
      for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = i % static_cast<std::size_t>(length) == 0
                       ? (random() % 8 == 0 ? '\x00' : '\x09')
                       : alphabet[random() % (sizeof alphabet - 1)];
      }
      m.put_file(name, bytes);
    }
    m.ctrl('N').ctrl('L').ctrl('P').esc();
    EXPECT_EQ(m.run(run), ProgramName::ZEMB02) << round;
  }
}

}  // namespace
}  // namespace zembra::zemb06
