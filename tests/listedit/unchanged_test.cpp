// Leaving a list that was not changed writes nothing: with every write of the disc made to
// fail, ESC still hands over, and every file keeps its bytes.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Checks that the list editor writes when something changed and leaves the disc alone otherwise.
// The fixture fills these seven files and the tests queue keys ending in ESC. For the unchanged
// cases the first write is set to fail, so a needless save shows up as a missing hand-over as well
// as in the bytes. The changed cases run without a fault and must end with a different list file.
const char* const kFiles[] = {"B:NDE05.ZEM", "B:FINT.ZEM",  "B:IDE05.ZEM", "B:FDE05.ZEM",
                              "B:MDE05.ZEM", "B:APR05.ZEM", "B:ADE05.ZEM"};

// Gives each file at least one entry, so the same disc serves every screen. The album number and
// entry are set for the album pages screen, which one of the cases opens.
void fixture(TestMachine& m, int screen) {
  open_screen(m, screen);
  m.block.album_number = 1;
  m.block.album_entry = 1;
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("BRIDE"), nde("GROOM")}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10")}));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(12)));
  m.put_file("B:FDE05.ZEM", list_bytes(kFde, {fde(1, 1, "F", "1", "3"), fde(2, 2, "D", "2", "4")}));
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(12)));
  m.put_file("B:APR05.ZEM",
             list_bytes(kApr, {record(kApr, {{"", 1}, {"F"}, {"O"}, {"1"}, {"2"}, {""}, {""}})}));
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {"  1"}, {"  1"}, {" 2-5X7,"}})}));
}

struct LeaveCase {
  const char* name;
  int screen;
  std::string keys;  // before the ESC
  // The program that ESC hands over to. It differs by screen: album pages go to ZEMB01, the other
  // cases to ZEMB02.
  ProgramName next;
};
class Unchanged : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(Unchanged, EscWritesNothing) {
  const LeaveCase c = GetParam();
  TestMachine m;
  fixture(m, c.screen);
  std::vector<std::string> before;
  for (const char* f : kFiles) before.push_back(m.file(f));
  // One failing write is enough here: an attempted save would stop the hand-over, as the
  // FailedSave tests show.
  m.faults().fail_write = 1;
  m.type(c.keys).esc();
  EXPECT_EQ(m.run(zemb03::run), c.next);
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(m.file(kFiles[i]), before[i]) << i;
}

// The editing cases are the delicate ones. Five bare returns after CTRL-E 1 accept the old values,
// an ESC in the middle of an add drops the new entry, and CTRL-E on a deleted entry takes the
// delete back. The literals are split after a hex escape because \x01 would otherwise swallow the
// B of BRIDE and become 0x1B, which is ESC.
INSTANTIATE_TEST_SUITE_P(Lists, Unchanged,
                         ::testing::Values(LeaveCase{"AtOnce", 16, "", ProgramName::ZEMB02},
                                           LeaveCase{"AfterPagingAndListing", 16, "\x0e\x10\x0c",
                                                     ProgramName::ZEMB02},
                                           LeaveCase{"AfterAnEditThatKeptEverything", 13,
                                                     "\x05"
                                                     "1\r\r\r\r\r\r",
                                                     ProgramName::ZEMB02},
                                           LeaveCase{"AfterAnAbandonedAdd", 16,
                                                     "\x01"
                                                     "BRIDE\rD\r",
                                                     ProgramName::ZEMB02},
                                           LeaveCase{"DeleteTakenBack", 13,
                                                     "\x04"
                                                     "2\r\x05"
                                                     "2\r",
                                                     ProgramName::ZEMB02},
                                           LeaveCase{"SizeTable", 3, "", ProgramName::ZEMB02},
                                           LeaveCase{"AlbumPages", 14, "", ProgramName::ZEMB01}),
                         [](const auto& c) { return std::string(c.param.name); });

// An empty list left at once is not made on the disc.
TEST(UnchangedEmpty, NoFileIsMade) {
  // No file is put on the disc first, so finding either one afterwards would mean the editor had
  // made it.
  TestMachine m;
  open_screen(m, 16);
  m.faults().fail_write = 1;
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_FALSE(m.disc.exists("B:MDE05.ZEM"));
  EXPECT_FALSE(m.disc.exists("B:NDE05.ZEM"));
}

// Any change is still saved: a delete, an edit, an entry added.
struct ChangeCase {
  const char* name;
  std::string keys;
};
class Changed : public ::testing::TestWithParam<ChangeCase> {};

// It is enough that the list's bytes differ; what exactly was saved is not checked here.
TEST_P(Changed, EscSaves) {
  TestMachine m;
  fixture(m, 16);
  const std::string list = m.file("B:MDE05.ZEM");
  m.type(GetParam().keys).esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_NE(m.file("B:MDE05.ZEM"), list);
}

// The edit passes the first field with a bare return and changes the next one. The insert has no
// values typed after its number, yet it still counts as a change when ESC is pressed.
INSTANTIATE_TEST_SUITE_P(Lists, Changed,
                         ::testing::Values(ChangeCase{"Delete",
                                                      "\x04"
                                                      "3\r"},
                                           ChangeCase{"Edit",
                                                      "\x05"
                                                      "2\r\rNEWDAY\r"},
                                           ChangeCase{"Add",
                                                      "\x01"
                                                      "BRIDE\rD\rCASH\rP\r5\rOK\r"},
                                           ChangeCase{"Insert", "\t2\r"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zembra::test
