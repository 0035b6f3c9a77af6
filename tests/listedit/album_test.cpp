// Album pages (screen 14), the album index (screen 23), and gift folios ending early.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// A page record is 17 bytes: one leading status byte, a two-byte size index, two one-letter fields
// and four proof numbers of three characters each (1 + 2 + 2 + 12). Offsets into the page file in
// these tests are multiples of it.
constexpr int kAprLength = 17;

// Builds a page whose size is a 1-based position in the photo size table, with 0 for no size.
// Proofs that are not given become empty text, so the record has its seven fields whatever the
// length of proof_texts.
Record page(int size, const std::vector<std::string>& proof_texts) {
  std::vector<Field> f = {{"", static_cast<std::int16_t>(size)}, {"F"}, {"O"}};
  for (int i = 0; i < 4; ++i) {
    f.push_back(
        {i < static_cast<int>(proof_texts.size()) ? proof_texts[static_cast<std::size_t>(i)] : ""});
  }
  return record(kApr, f);
}

// Starts each test on page 1 of album 1, with three photo sizes (5X7 is 1, 4X5 is 2, 8X10 is 3),
// twenty proofs and an index entry whose page count and contents are still blank. There is no page
// file yet, so a test that wants loaded pages has to put one before it calls run.
struct AlbumPages : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 14);
    m.block.album_number = 1;
    m.block.album_entry = 1;
    m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("4X5"), fint("8X10")}));
    m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(20)));
    m.put_file("B:ADE05.ZEM",
               list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 1"}, {""}, {""}})}));
  }
  // Reads page r, counted from 1 at the start of the file, so it finds album 1's pages; album 2
  // starts at record 101.
  std::string saved(int r) const { return record_at(m.file("B:APR05.ZEM"), kAprLength, r); }
};

TEST_F(AlbumPages, TwoPrintsAskForTwoProofsAndBlankTheRest) {
  m.type("2\r5X7\rF\rO\r7\r8\r");
  m.run(zemb03::run);
  // The four proof columns start at 38, 46, 54 and 62 and are three wide, so 27 characters from
  // column 38 end with the last of them. Proofs 7 and 8 fill the first two and the other two stay
  // blank.
  EXPECT_EQ(m.text(8, 38, 27), "7       8       " + blanks(11));
  // Entry 2 is typed on the next row.
  EXPECT_EQ(m.screen.cursor_row, 9);
  EXPECT_EQ(m.screen.cursor_column, 7);
  m.esc();
}

TEST_F(AlbumPages, ZeroPrintsSkipEverythingAfterTheFirstColumn) {
  m.type("0\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 23);
  // With no prints the page stores size index 0 and blanks, but it is still a live record.
  EXPECT_EQ(saved(1), encode(kApr, record(kApr, {{"", 0}, {" "}, {" "}, {""}, {""}, {""}, {""}})));
  // The page count sits after the status byte, the purchaser index (2), the album size (10) and
  // the album number (3), hence offset 16. A page without prints counts as a page.
  EXPECT_EQ(record_at(m.file("B:ADE05.ZEM"), 64, 1).substr(16, 3), " 1 ");
}

TEST_F(AlbumPages, FourPrintsAndHigherTypeAllFourProofs) {
  // Seven prints are handled as four: after three proofs the cursor waits at column 62, the fourth
  // proof column, instead of moving to the next entry.
  m.type("7\r5X7\rF\rO\r1\r2\r3\r");
  m.run(zemb03::run);
  EXPECT_EQ(m.screen.cursor_column, 62);
}

TEST_F(AlbumPages, LoadedPagesCountTheirPrints) {
  // The number of prints is not stored in a page but counted from its proofs when loaded. The
  // first page has two proofs and shows 2; the second has size 3 but no proofs, so it shows 0 and
  // its size column is blank.
  m.put_file("B:APR05.ZEM", list_bytes(kApr, {page(1, {"1", "2"}), page(3, {})}));
  m.run(zemb03::run);
  EXPECT_EQ(m.text(8, 7, 1), "2");
  EXPECT_EQ(m.text(8, 12, 10), "5X7       ");
  EXPECT_EQ(m.text(9, 7, 1), "0");
  EXPECT_EQ(m.text(9, 12, 10), blanks(10));
}

TEST_F(AlbumPages, AlbumTwoIsWrittenFromRecord101AndItsIndexEntryUpdated) {
  std::vector<Record> pages = {page(1, {"1", "2"})};
  for (int k = 2; k <= 11; ++k) pages.push_back(page(0, {}));
  const std::string album1 = list_bytes(kApr, {page(2, {"5"})});
  // The one-page list takes two records, the page and its end record. Another 98 records of zeros
  // fill album 1's block to 100, which puts album 2's first page at record 101.
  std::string file = album1 + std::string(static_cast<std::size_t>((100 - 2) * kAprLength), '\0');
  file += list_bytes(kApr, pages);
  m.put_file("B:APR05.ZEM", file);
  m.block.album_number = 2;
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 2"}, {""}, {""}})}));
  // Album 2's eleven pages are records 101 to 111 and its end record is 112. The added page takes
  // 112 and the end record moves on to 113.
  m.ctrl('A').type("4\r8X10\rD\rP\r1\r2\r3\r4\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 23);
  const std::string after = m.file("B:APR05.ZEM");
  // Saving album 2 must leave the block before it byte for byte as it was.
  EXPECT_EQ(after.substr(0, 2 * kAprLength), album1);
  EXPECT_EQ(record_at(after, kAprLength, 101), encode(kApr, pages[0]));
  // The saved size is 3 because 8X10 is the third entry of the size table; the print count of 4
  // shows only in the four filled proofs.
  EXPECT_EQ(record_at(after, kAprLength, 112),
            encode(kApr, record(kApr, {{"", 3}, {"D"}, {"P"}, {"1"}, {"2"}, {"3"}, {"4"}})));
  EXPECT_EQ(static_cast<unsigned char>(record_at(after, kAprLength, 113)[0]), kEndRecord);
  const Record index = decode(kAde, record_at(m.file("B:ADE05.ZEM"), 64, 1));
  // All twelve pages are counted, including the ten without prints, while the contents line sums
  // up only the pages that have some: two prints of 5X7 and four of 8X10.
  EXPECT_EQ(index.fields[ade::page_count].text, " 12");
  EXPECT_EQ(index.fields[ade::contents].text, fit(" 2-5X7, 4-8X10,", 45));
  EXPECT_EQ(index.fields[ade::album_size].text, "10X10     ");
}

TEST_F(AlbumPages, CtrlRLeavesAsEsc) {
  m.ctrl('R');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 23);
}

// An empty proof directory sends the user to screen 11 before any page can be typed. The album
// number has to survive the detour, and no page file may be created on the way.
TEST_F(AlbumPages, NoProofDirectoryLeadsToItsAutomaticSetUp) {
  m.put_file("B:IDE05.ZEM", "");
  m.block.album_number = 3;
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 11);
  EXPECT_EQ(m.block.album_number, 3);
  EXPECT_EQ(m.trimmed(19), "PROOF DIRECTORY NOT DEFINED  -  AUTO SETUP");
  EXPECT_EQ(m.screen.beeps, 1);
  EXPECT_FALSE(m.disc.exists("B:APR05.ZEM"));
}

TEST(AutoSetUp, EveryScreenThatNeedsProofNumbers) {
  // The machine has no data files here, so a missing proof directory is treated like the empty one
  // above.
  for (int screen : {13, 14, 15}) {
    TestMachine m;
    open_screen(m, screen);
    EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01) << screen;
    EXPECT_EQ(m.block.screen_number, 11) << screen;
  }
}

// Starts on an index without entries, so typing begins a new album without CTRL-A. The page file
// already has a live page in block 1, although no index entry names that album.
struct AlbumIndex : ::testing::Test {
  TestMachine m;
  void SetUp() override {
    open_screen(m, 23);
    m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
    // Album 1's block is in use.
    m.put_file("B:APR05.ZEM", list_bytes(kApr, {page(1, {"1"})}));
  }
};

// The free block is found from the page file, not from the index: the index is empty, yet block 1
// counts as taken and the album gets number 2. Its entry is saved before the pages are opened,
// with page count and contents blank.
TEST_F(AlbumIndex, NewAlbumTakesTheLowestFreeBlockAndOpensItsPages) {
  m.type("SMITH\r10X10\r");
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 14);
  EXPECT_EQ(m.block.album_number, 2);
  EXPECT_EQ(m.block.album_entry, 1);
  EXPECT_EQ(m.file("B:ADE05.ZEM"),
            list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 2"}, {""}, {""}})}));
}

TEST_F(AlbumIndex, NoFreeBlockRefusesTheAlbum) {
  std::string file;
  // Fills six blocks of 100 records, each with one live page, its end record and zeros, so that no
  // album number is left.
  for (int a = 1; a <= 6; ++a) {
    std::string block = list_bytes(kApr, {page(1, {"1"})});
    block.resize(100 * kAprLength, '\0');
    file += block;
  }
  m.put_file("B:APR05.ZEM", file);
  m.type("SMITH\r10X10\r");
  // An empty result means that the program did not hand over to another one and still waits for
  // keys, here back at the command prompt with nothing saved.
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
  EXPECT_EQ(m.screen.beeps, 2);
  EXPECT_GT(m.clock.paused.count(), 0);
  EXPECT_FALSE(m.disc.exists("B:ADE05.ZEM"));
}

TEST_F(AlbumIndex, EditedAlbumKeepsItsNumber) {
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 4"}, {" 3"}, {"X"}})}));
  // This number differs from the entry's on purpose: the 4 expected below can then only come from
  // the edited index entry.
  m.block.album_number = 6;
  m.ctrl('E').type("1\r\r8X8\r");
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB01);
  EXPECT_EQ(m.block.screen_number, 14);
  EXPECT_EQ(m.block.album_number, 4);
  const Record r = decode(kAde, m.file("B:ADE05.ZEM"));
  EXPECT_EQ(r.fields[ade::album_size].text, "8X8       ");
  EXPECT_EQ(r.fields[ade::page_count].text, " 3 ");
}

TEST_F(AlbumIndex, DeletedAlbumFreesItsBlock) {
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 1"}, {" 1"}, {""}})}));
  m.ctrl('D').type("1\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  // The block is freed by an end record in its first position, which makes the album empty.
  EXPECT_EQ(static_cast<unsigned char>(m.file("B:APR05.ZEM")[0]), kEndRecord);
  EXPECT_EQ(static_cast<unsigned char>(m.file("B:ADE05.ZEM")[0]), kEndRecord);
}

TEST_F(AlbumIndex, CtrlRWithoutAChosenAlbumBehavesAsEsc) {
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 1"}, {" 1"}, {""}})}));
  // Album 1 exists but was not chosen, so its pages are not opened by default and the program
  // leaves for ZEMB02.
  m.ctrl('R');
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
}

TEST_F(AlbumIndex, InsertIsIgnored) {
  m.put_file("B:ADE05.ZEM",
             list_bytes(kAde, {record(kAde, {{"", 1}, {"10X10"}, {" 1"}, {" 1"}, {""}})}));
  m.ctrl('I');
  m.run(zemb03::run);
  // Row 18 is where a command asks for an entry number; it stays empty because no question was
  // opened.
  EXPECT_EQ(m.trimmed(18), "");
  EXPECT_EQ(m.trimmed(19), "ENTER COMMAND?");
}

TEST(GiftFolios, EntryEndsAfterItsNumberOfPrints) {
  TestMachine m;
  open_screen(m, 15);
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7")}));
  m.put_file("B:GINT.ZEM",
             list_bytes(kGint, {record(kGint, {{"DUO"}, {"10"}, {"5"}, {"2"}, {"8X10"}, {"D"}})}));
  m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(9)));
  // The 1 after L is the number of prints, which is not stored, so the entry ends after proof 9.
  // In the second entry four CRs repeat the columns above, and 0 prints ends it there.
  m.type("SMITH\rDUO\r1\rL\r1\r5X7\rO\r9\r").type("\r\r\r\r0\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  const std::string file = m.file("B:GDE05.ZEM");
  EXPECT_EQ(
      record_at(file, 23, 1),
      encode(
          kGde,
          record(kGde, {{"", 1}, {"", 1}, {"1"}, {"L"}, {"", 1}, {"O"}, {"9"}, {""}, {""}, {""}})));
  const Record second = decode(kGde, record_at(file, 23, 2));
  // The columns skipped by 0 prints are saved blank, not copied from the entry above.
  EXPECT_EQ(second.fields[gde::style].text, " ");
  EXPECT_EQ(second.fields[gde::proof1].text, "   ");
}

}  // namespace
}  // namespace zembra::test
