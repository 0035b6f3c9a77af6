// The keys a list screen's prompts take as commands are the keys of its legend, and CTRL-R.
#include <gtest/gtest.h>

#include "common/key_legend.h"
#include "listedit_test_support.h"

namespace zembra {
namespace {

using test::TestMachine;

constexpr int kListScreens[] = {2, 3, 5, 11, 12, 13, 14, 15, 16, 22, 23};

struct Prompt {
  char key;
  std::string_view text;
  int column;  // of the answer, whose marker stands on the row below
};
constexpr Prompt kEditPrompt{key::ctrl('E'), "EDIT WHICH ENTRY?", 19};
constexpr Prompt kDeletePrompt{key::ctrl('D'), "DELETE WHICH ENTRY?", 21};

// Whether the entry-number question `p` still waits after key `k`: the question and its
// marker stand as they were.
bool still_asked(int screen, const Prompt& p, char k) {
  TestMachine m;
  test::open_screen(m, screen);
  // The order lists ask for a proof directory first.
  m.put_file("B:IDE05.ZEM", test::list_bytes(kIde, test::proofs(1)));
  // An empty account directory makes its first account at once.
  if (screen == 22) {
    m.put_file("B:CUSDIR.ZEM",
               test::list_bytes(kCusdir, {test::record(kCusdir, {{"CUST1"}, {"1001"}, {"N"}})}));
  }
  m.key(std::string(1, p.key)).key(std::string(1, k));
  m.run(zemb03::run);
  return m.trimmed(18) == p.text && m.text(19, p.column, 3) == "^^^";
}

TEST(CommandKeys, EveryControlKeyAtAnEntryQuestion) {
  for (const int screen : kListScreens) {
    // The question's own key is taken: it opened the question.
    const Prompt& p = list_command(screen, key::ctrl('D')) ? kDeletePrompt : kEditPrompt;
    for (int k = 1; k < 32; ++k) {
      const char key = static_cast<char>(k);
      // CR is no command: an empty one ends the question where the screen adds entries.
      if (key == p.key || key == key::kReturn) continue;
      SCOPED_TRACE(testing::Message() << "screen " << screen << " key " << k);
      EXPECT_EQ(still_asked(screen, p, key), list_command(screen, key) == nullptr);
    }
  }
}

}  // namespace
}  // namespace zembra
