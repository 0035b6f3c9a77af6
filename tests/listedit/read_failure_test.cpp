// A list whose file cannot be read: the screen says so after loading, and ESC does not
// write the empty list over the file.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

struct Unreadable : ::testing::Test {
  TestMachine m;
  std::string list;
  void SetUp() override {
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
    m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(3)));
    list = m.file("B:MDE05.ZEM");
    m.faults().only = "MDE05.ZEM";
    m.faults().fail_open = 1;
  }
};

TEST_F(Unreadable, TheScreenSaysSoAfterLoading) {
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);  // waiting for the first key
  EXPECT_EQ(m.trimmed(24), "FILE CANNOT BE READ  B:MDE05.ZEM: Permission denied");
}

TEST_F(Unreadable, EscDoesNotWriteOverTheFile) {
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc();
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);  // no hand-over: the save was refused
  EXPECT_EQ(m.file("B:MDE05.ZEM"), list);
  EXPECT_EQ(m.trimmed(19).substr(0, 58),
            "FILES NOT SAVED  -  B:MDE05.ZEM CANNOT BE READ: Permission");
}

}  // namespace
}  // namespace zembra::test
