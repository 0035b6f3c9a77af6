// A list whose file cannot be read: the screen says so after loading, and ESC does not
// write the empty list over the file. A list file grown to gigabytes shows its entries and
// keeps them.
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
  EXPECT_EQ(m.trimmed(19), "FILES NOT SAVED  -  B:MDE05.ZEM: Permission denied (CA");
}

TEST(OversizedList, ShowsItsEntriesAndSavesThemWithTheNewOne) {
  TestMachine m;
  open_screen(m, 16);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  const std::string list = list_bytes(kMde, mdes(3));
  m.put_file("B:MDE05.ZEM", list);
  std::filesystem::resize_file(*m.disc.path_of("B:MDE05.ZEM"), (std::uintmax_t{1} << 31) + 5);
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const auto saved = read_list(m.disc, "B:MDE05.ZEM", kMde, 1, 50);
  ASSERT_EQ(saved.size(), 4U);
  EXPECT_EQ(m.file("B:MDE05.ZEM").substr(0, 3 * 49), list.substr(0, 3 * 49));
  EXPECT_EQ(saved[3].fields[mde::purchaser].index, 2);
}

}  // namespace
}  // namespace zembra::test
