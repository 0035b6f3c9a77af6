// A list saved with its purchaser list, and album pages with the album index: whatever step
// of the save the power goes at or fails, the two files stay of one side of it.
#include "support/save_steps.h"

#include "listedit_test_support.h"

namespace zembra::test {
namespace {

TEST(SaveSteps, AListAndItsPurchaserList) {
  expect_one_side_at_every_step({{"B:MDE05.ZEM", "B:NDE05.ZEM"},
                                 [](TestMachine& m) {
                                   open_screen(m, 16);
                                   m.put_file("B:NDE05.ZEM", list_bytes(kNde, {nde("SMITH")}));
                                   m.put_file("B:MDE05.ZEM", list_bytes(kMde, mdes(3)));
                                   m.ctrl('A').type("JONES\rD4\rCASH\rP\r9\rNEW\r").esc();
                                 },
                                 zemb03::run});
}

TEST(SaveSteps, AlbumPagesAndTheAlbumIndex) {
  // The smallest album: one print size, eight proofs, an index entry with no pages yet.
  expect_one_side_at_every_step(
      {{"B:APR05.ZEM", "B:ADE05.ZEM"},
       [](TestMachine& m) {
         open_screen(m, 14);
         m.block.album_number = 1;
         m.block.album_entry = 1;
         m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("8X10")}));
         m.put_file("B:IDE05.ZEM", list_bytes(kIde, proofs(8)));
         const Record entry = record(kAde, {{"", 1}, {"10X10"}, {" 1"}, {""}, {""}});
         m.put_file("B:ADE05.ZEM", list_bytes(kAde, {entry}));
         m.type("2\r8X10\rF\rO\r7\r8\r").esc();
       },
       zemb03::run});
}

}  // namespace
}  // namespace zembra::test
