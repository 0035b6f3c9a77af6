// The account directory (screen 22): choosing and creating accounts, nothing saved.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

Record account(const std::string& name) {
  return record(kCusdir, {{name}, {"1001"}, {"N"}, {"01/02"}, {"03/04"}, {"**"}, {""}, {""}, {""}});
}
std::string accounts(int n) {
  std::vector<Record> r;
  for (int k = 1; k <= n; ++k) r.push_back(account("CUST" + std::to_string(k)));
  return list_bytes(kCusdir, r);
}

TEST(Directory, EmptyDirectoryCreatesTheFirstAccountAtOnce) {
  TestMachine m;
  open_screen(m, 22, -1);
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 1);
  // Its number is taken: the directory is no longer empty, CTRL-A gives the next one.
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 2);
}

TEST(Directory, ShowsTheEntries) {
  TestMachine m;
  open_screen(m, 22, -1);
  m.put_file("B:CUSDIR.ZEM", accounts(2));
  m.run(zemb03::run);
  std::string row = " 2 ";
  place(row, 6, "CUST2     ");
  place(row, 18, "1001");
  place(row, 27, "N");
  place(row, 33, "01/02");
  place(row, 42, "03/04");
  place(row, 50, "**");
  EXPECT_EQ(m.trimmed(8), row);
}

TEST(Directory, EditChoosesAnAccount) {
  TestMachine m;
  open_screen(m, 22, -1);
  m.put_file("B:CUSDIR.ZEM", accounts(3));
  m.ctrl('E').type("5\r2\r");
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 2);
}

TEST(Directory, AddCreatesTheNextAccount) {
  TestMachine m;
  open_screen(m, 22, -1);
  m.put_file("B:CUSDIR.ZEM", accounts(3));
  m.ctrl('D').ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 4);
}

TEST(Directory, EscLeavesWithoutAnAccountAndSavesNothing) {
  TestMachine m;
  open_screen(m, 22, 3);
  m.put_file("B:CUSDIR.ZEM", accounts(2));
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, -1);
  EXPECT_EQ(m.file("B:CUSDIR.ZEM"), accounts(2));
  EXPECT_EQ(m.trimmed(10), "");
}

// CTRL-A takes the new account's number at once: its entry is written live and blank, so
// a second CTRL-A takes the next number, even when the first account saved no form.
TEST(Directory, ANewAccountNumberIsTakenOnce) {
  TestMachine m;
  open_screen(m, 22, -1);
  m.put_file("B:CUSDIR.ZEM", accounts(1));
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 2);
  const std::string blank_entry = "\x09" + blanks(65);
  EXPECT_EQ(m.file("B:CUSDIR.ZEM"), encode(kCusdir, account("CUST1")) + blank_entry);
  m.block.account_number = -1;
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.block.account_number, 3);
  EXPECT_EQ(m.trimmed(8), " 2");  // listed, blank until its fact sheet is saved
  EXPECT_EQ(m.file("B:CUSDIR.ZEM").substr(2 * 66), blank_entry);
}

TEST(Directory, ANumberTheDiscDidNotTakeIsNotHandedOut) {
  TestMachine m;
  open_screen(m, 22, -1);
  m.put_file("B:CUSDIR.ZEM", accounts(1));
  m.faults().fail_write = 1;
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.block.account_number, -1);
  EXPECT_EQ(m.text(19, 1, 20), "FILES NOT SAVED  -  ");
  EXPECT_EQ(m.file("B:CUSDIR.ZEM"), accounts(1));
}

struct Limit {
  int machine_type;
  int drive;
  int limit;
};
class DirectoryLimit : public ::testing::TestWithParam<Limit> {};

TEST_P(DirectoryLimit, FullDirectoryRefusesANewAccount) {
  const Limit l = GetParam();
  TestMachine m;
  m.block.machine_type = static_cast<std::int16_t>(l.machine_type);
  m.block.data_drive = static_cast<std::int16_t>(l.drive);
  open_screen(m, 22, -1);
  const std::string drive = l.drive == 3 ? "C:" : "B:";
  m.put_file(drive + "CUSDIR.ZEM", accounts(l.limit + 1));
  m.ctrl('A');
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.screen.beeps, 1);
  // The message says where more accounts are (a row lower with the picture on type 2).
  EXPECT_EQ(m.trimmed(l.machine_type == 2 ? 19 : 18),
            "MAX. ENTRY COUNT REACHED  -  MORE ACCOUNTS ON A NEW DISC: ZEMBRA --LIBRARY");
  // One fewer account in the directory: the new account is handed on.
  TestMachine n;
  n.block.machine_type = static_cast<std::int16_t>(l.machine_type);
  n.block.data_drive = static_cast<std::int16_t>(l.drive);
  open_screen(n, 22, -1);
  n.put_file(drive + "CUSDIR.ZEM", accounts(l.limit - 1));
  n.ctrl('A');
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(n.block.account_number, l.limit);
}

INSTANTIATE_TEST_SUITE_P(Machines, DirectoryLimit,
                         ::testing::Values(Limit{1, 2, 4}, Limit{2, 2, 15}, Limit{1, 3, 10},
                                           Limit{2, 3, 10}));

}  // namespace
}  // namespace zembra::test
