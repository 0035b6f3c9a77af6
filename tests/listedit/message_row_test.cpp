// The message row once the files are read: nothing of "ACCESSING ACCOUNT FILES " stays
// there for an entry prompt's marker to land in.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

struct PromptCase {
  char command;
  const char* prompt;
  int marker_column;
};

TEST(MessageRow, AnEmptyListStartsAddingOnAClearMessageRow) {
  const PromptCase cases[] = {
      {'E', "EDIT WHICH ENTRY? ", 19},
      {'D', "DELETE WHICH ENTRY? ", 21},
      {'I', "INSERT BEFORE WHICH ENTRY? ", 28},
  };
  for (const PromptCase& c : cases) {
    TestMachine m;
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
    EXPECT_FALSE(m.run(zemb03::run));
    EXPECT_EQ(m.trimmed(19), "") << "adding on an empty list";

    TestMachine p;
    open_screen(p, 16);
    p.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
    p.ctrl(c.command);
    EXPECT_FALSE(p.run(zemb03::run));
    EXPECT_EQ(p.text(18, 1, 40), fit(c.prompt, 40)) << c.prompt;
    EXPECT_EQ(p.trimmed(19), blanks(static_cast<std::size_t>(c.marker_column - 1)) + "^^^")
        << c.prompt;
  }
}

}  // namespace
}  // namespace zembra::test
