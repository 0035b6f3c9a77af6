// Saving is all or nothing; a failed save keeps the list and the screen.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Makes the save of a list fail and checks that neither the files on the disc nor the list on the
// screen suffers. The fixture puts a one-name purchaser list and three entries on the disc and
// sets a fault from its bool parameter: a full disc, or a failing first write. Each test queues
// keys and lets run use them up; an empty result means the editor is still in view, a program name
// means it handed over. The tests without the fixture show that the same save goes through on a
// second try.
struct FailedSave : ::testing::TestWithParam<bool> {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 16);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
    m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(3)));
    if (GetParam()) {
      m.faults().disc_full = true;
    } else {
      m.faults().fail_write = 1;
    }
  }
};

TEST_P(FailedSave, StaysInViewWithTheListInMemory) {
  const std::string names = m.file("B:NDE05.ZEM");
  const std::string list = m.file("B:MDE05.ZEM");
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc();
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);  // no hand-over
  EXPECT_EQ(m.file("B:NDE05.ZEM"), names);
  EXPECT_EQ(m.file("B:MDE05.ZEM"), list);
  EXPECT_EQ(m.text(19, 1, 17), "FILES NOT SAVED  ");
  EXPECT_GE(m.screen.beeps, 1);
  EXPECT_EQ(m.trimmed(1), "TEST LIST");
  // Three entries came from the disc, so the fourth exists in memory alone and must still be on
  // show.
  EXPECT_EQ(m.text(9, 1, 3), " 4 ");
  EXPECT_EQ(m.text(9, 6, 5), "JONES");
  EXPECT_EQ(m.text(24, 3, 7), "ACCT#: ");
  // The rest of the picture is drawn again.
  EXPECT_EQ(m.text(20, 1, 79), repeat('-', 79));
  EXPECT_EQ(m.text(21, 1, 23), "<ESC>    RETURN TO MENU");
  EXPECT_EQ(m.text(23, 59, 21), "<CTRL-I> INSERT ENTRY");
}

TEST_P(FailedSave, TheMessageFitsTheRowAndTheNextPromptLeavesNoTailOfIt) {
  // The failure message has 15 letters and the prompt 14, so without clearing the row the prompt
  // would be followed by a stray D.
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc().ctrl('N');
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST_P(FailedSave, TheMessageStaysWithinTheClearedColumns) {
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc();
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.text(19, 1, 17), "FILES NOT SAVED  ");
  EXPECT_EQ(m.text(19, 56, 24), std::string(24, ' ')) << m.row(19);
}

INSTANTIATE_TEST_SUITE_P(Faults, FailedSave, ::testing::Bool());

TEST(FailedSaveRetry, EscAfterTheFailureSaves) {
  TestMachine m;
  open_screen(m, 16);
  m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
  m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(3)));
  m.faults().fail_write = 1;  // only the first write fails
  // The first ESC meets the failing write, the second saves the list still held in memory.
  m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc().esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:NDE05.ZEM"), list_bytes(kNde, {nde("SMITH"), nde("JONES")}));
  const auto saved = read_list(m.disc, "B:MDE05.ZEM", kMde, 1, 50);
  ASSERT_EQ(saved.size(), 4U);
  // JONES was added behind SMITH, and entry numbers count from 1, so the new entry refers to name
  // 2.
  EXPECT_EQ(saved[3].fields[mde::purchaser].index, 2);
}

TEST(FailedSaveAlbum, AlbumIndexEntryIsNotHandedOverAsSaved) {
  TestMachine m;
  open_screen(m, 23);
  m.faults().fail_write = 1;
  m.type("SMITH\r10X10\r");
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_FALSE(m.disc.exists("B:ADE05.ZEM"));
  // A second machine starts from the same state, so the retry is seen apart from the run that
  // stops at the failure.
  TestMachine n;
  open_screen(n, 23);
  n.faults().fail_write = 1;
  n.type("SMITH\r10X10\r").ctrl('R');  // the retry goes on to the album's pages
  EXPECT_EQ(n.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(n.block.screen_number, 14);
  EXPECT_EQ(n.block.album_number, 1);
  EXPECT_EQ(n.block.album_entry, 1);
  EXPECT_TRUE(n.disc.exists("B:ADE05.ZEM"));
}

}  // namespace
}  // namespace zembra::test
