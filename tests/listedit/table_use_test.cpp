// A print size, product or folio that an account on the disc still uses is not deleted
// from its studio table: the orders hold its entry number.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

// Checks that a studio table cannot be changed in a way that leaves an account's order pointing at
// another entry. Orders hold the number of a table entry, not its name, so deleting or inserting
// at or before a used number is as harmful as deleting the entry itself. The builders below make
// records, studio lays out two accounts and three tables of three entries, and each test adds
// account files before it queues keys. Row 19 is then read for the refusal, and the table on the
// disc is compared after ESC, when a change would have been saved.
Record customer(const std::string& name) {
  return record(kCusdir, {{name}, {"1001"}, {"N"}, {""}, {""}, {""}, {""}, {""}, {""}});
}
Record product(const std::string& code) {
  return record(kPint, {{code}, {"9"}, {"9"}, {"1"}, {"1"}, {"ITEM"}});
}
Record folio(const std::string& name) {
  return record(kGint, {{name}, {"9"}, {"2"}, {"3"}, {"5X7"}, {"FOLIO"}});
}
// Folio and size go in as entry numbers with an empty text. The casts are needed because braces do
// not accept an int variable for a 16-bit field.
Record gift(int folio_index, int size) {
  return record(kGde, {{"", 1},
                       {"", static_cast<std::int16_t>(folio_index)},
                       {"1"},
                       {"L"},
                       {"", static_cast<std::int16_t>(size)},
                       {"O"},
                       {"1"},
                       {""},
                       {""},
                       {""}});
}

// Accounts 1 BRIDE and 2 SMITH; three sizes, three products, three folios.
void studio(TestMachine& m, int screen) {
  open_screen(m, screen, -1);
  // The place in this list is the account number, and the digits in a file name such as FDE02
  // refer to it: a use found there is reported as 2 SMITH.
  m.put_file("B:CUSDIR.ZEM", list_bytes(kCusdir, {customer("BRIDE"), customer("SMITH")}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10"), fint("11X14")}));
  m.put_file("B:PINT.ZEM",
             list_bytes(kPint, {product("ALBUM"), product("FRAME"), product("MOUNT")}));
  m.put_file("B:GINT.ZEM", list_bytes(kGint, {folio("SINGLE"), folio("DOUBLE"), folio("TRIPLE")}));
}

// One table entry in use by one account. The entry is the number typed after CTRL-D, counted from
// 1, and account is the number and name as the message shows them.
struct UseCase {
  const char* name;
  int screen;
  const char* table;
  const char* file;  // the account list that uses the entry
  std::string bytes;
  int entry;
  const char* account;
};
class InUse : public ::testing::TestWithParam<UseCase> {};

// Tries to delete the used entry, then leaves with ESC. The table is compared after the hand-over,
// because a wrongly accepted delete would reach the disc at that point.
TEST_P(InUse, IsNotDeletedAndTheAccountIsNamed) {
  const UseCase c = GetParam();
  TestMachine m;
  studio(m, c.screen);
  m.put_file(c.file, c.bytes);
  const std::string table = m.file(c.table);
  m.ctrl('D').type(std::to_string(c.entry) + "\r");
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "IN USE BY ACCOUNT " + std::string(c.account) + "  -  NOT DELETED");
  EXPECT_EQ(m.screen.beeps, 1);
  // A refused delete must not mark the entry in the list area either, whichever row it stands on.
  for (int r = 6; r <= 17; ++r) EXPECT_EQ(m.row(r).find("D E L E T E D"), std::string::npos) << r;
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file(c.table), table);
}

// Album 2's block starts at record 101: the pages of every album count.
std::string second_album(int size) {
  // 100 records of 17 bytes make 1700 zero bytes, so the one page that follows is record 101. The
  // count has to be given to the string, since a zero byte would end a plain literal.
  return std::string(100 * 17, '\0') +
         list_bytes(
             kApr,
             {record(
                 kApr,
                 {{"", static_cast<std::int16_t>(size)}, {"F"}, {"O"}, {"1"}, {""}, {""}, {""}})});
}

// Each case reaches the table by another route. In the first, the account's first photograph uses
// size 1 and the second uses size 3, so a search that stopped at the first record would miss it. A
// gift folio counts for two tables: gift(1, 1) holds size 1, and gift(3, 1) holds folio 3.
INSTANTIATE_TEST_SUITE_P(
    Tables, InUse,
    ::testing::Values(
        UseCase{"SizeOfASeparatePhotograph", 3, "B:FINT.ZEM", "B:FDE02.ZEM",
                list_bytes(kFde, {fde(1, 1, "F", "1", "1"), fde(1, 3, "D", "1", "1")}), 3,
                "2 SMITH"},
        UseCase{"SizeOfAnAlbumPage", 3, "B:FINT.ZEM", "B:APR01.ZEM", second_album(2), 2, "1 BRIDE"},
        UseCase{"SizeOfAGiftFolio", 3, "B:FINT.ZEM", "B:GDE02.ZEM", list_bytes(kGde, {gift(1, 1)}),
                1, "2 SMITH"},
        UseCase{
            "Product", 2, "B:PINT.ZEM", "B:PDE01.ZEM",
            list_bytes(kPde, {record(kPde, {{"", 1}, {"", 2}, {"F"}, {"1"}, {"Y"}, {"N"}, {"Y"}})}),
            2, "1 BRIDE"},
        UseCase{"Folio", 5, "B:GINT.ZEM", "B:GDE01.ZEM", list_bytes(kGde, {gift(3, 1)}), 3,
                "1 BRIDE"}),
    [](const auto& c) { return std::string(c.param.name); });

// Account 2 orders size 1 and nothing behind it, so size 2 may go: 11X14 moves up from 3 to 2 and
// no order is affected.
TEST(NotInUse, IsDeletedAsBefore) {
  TestMachine m;
  studio(m, 3);
  m.put_file("B:FDE02.ZEM", list_bytes(kFde, {fde(1, 1, "F", "1", "1")}));
  m.ctrl('D').type("2\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  // A size record takes 47 bytes, so the first 94 bytes are the two sizes that remain, without a
  // gap between them.
  EXPECT_EQ(m.file("B:FINT.ZEM").substr(0, 2 * 47),
            encode(kFint, fint("5X7")) + encode(kFint, fint("11X14")));
}

// An insert before an entry the orders name would move it down: refused, and the entry
// keeps both its place and its refusal.
TEST(InUseAfterAnInsert, FollowsTheEntryItWasReadFrom) {
  TestMachine m;
  studio(m, 3);
  m.put_file("B:FDE02.ZEM", list_bytes(kFde, {fde(1, 2, "F", "1", "1")}));
  // The number 1 is enough for the refusal, because entry 2 is in use and would become 3. The
  // values of a complete new size follow in the queue, and the refusal must still be on row 19
  // when they are done.
  m.ctrl('I').type("1\r4X5\r1\r1\r1\r1\r1\r1\r");
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "IN USE BY ACCOUNT 2 SMITH  -  NOT INSERTED");
  m.ctrl('D').type("2\r");
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "IN USE BY ACCOUNT 2 SMITH  -  NOT DELETED");
  // Entry 2 still shows the size it was read with, so the refused insert has not shifted the rows.
  EXPECT_EQ(m.text(8, 8, 10), "8X10      ");
}

// The name a table's record r holds, or "" when r is not live.
std::string named(TestMachine& m, const Layout& layout, const char* table, int r) {
  // r counts from 1, as the entry numbers in the orders do.
  const Record rec = decode(layout, record_at(m.file(table), layout.record_length, r));
  // The status decides before the text is looked at, so text left in a record that is not live
  // does not pass for an entry.
  return rec.status == kLive ? trim_right(rec.fields[0].text) : std::string();
}

// A delete or an insert in front of an entry an order names would move that entry on
// saving and leave the order naming its neighbour: refused, naming the lowest-numbered
// account that orders an entry from there on.
struct MoveCase {
  const char* name;
  int screen;
  const char* table;
  // A pointer to one of the shared layouts, which outlive the cases; it must match the table, or
  // named would decode the record wrongly.
  const Layout* layout;
  // Pairs of file name and contents. Several accounts can have orders in one case, which is how
  // the choice of the named account is tested.
  std::vector<std::pair<const char*, std::string>> orders;
  std::string keys;
  const char* message;
  int used;          // the entry an order names
  const char* what;  // and its name
};
// The test library finds this by its name and argument type. Without it a failing case would be
// printed as raw bytes instead of its name.
void PrintTo(const MoveCase& c, std::ostream* os) {
  *os << c.name;
}
class WouldMove : public ::testing::TestWithParam<MoveCase> {};

// Sends the keys, expects one beep and the refusal, then leaves and looks the used number up
// again. It must give the same name as before, which is the point of the rule.
TEST_P(WouldMove, IsRefusedAndTheOrdersNameWhatTheyNamed) {
  const MoveCase c = GetParam();
  TestMachine m;
  studio(m, c.screen);
  for (const auto& [file, bytes] : c.orders) m.put_file(file, bytes);
  const std::string table = m.file(c.table);
  m.type(c.keys);
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), c.message);
  EXPECT_EQ(m.screen.beeps, 1);
  for (int r = 6; r <= 17; ++r) EXPECT_EQ(m.row(r).find("D E L E T E D"), std::string::npos) << r;
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file(c.table), table);
  EXPECT_EQ(named(m, *c.layout, c.table, c.used), c.what);
}

std::string photo_of_size(int size) {
  // A single photograph order, so the given size is the one entry in use.
  return list_bytes(kFde, {fde(1, size, "F", "1", "1")});
}

// The control character and the digit are separate literals because a hex escape takes in all the
// hex digits behind it: \x04 joined to 1 would be the letter A, 0x41. The tab is CTRL-I. In
// LowestAccountFromThereOn, deleting size 2 hits account 2 directly and would move size 3 of
// account 1; account 1 is named, because the lowest number wins over the closest entry.
INSTANTIATE_TEST_SUITE_P(
    Tables, WouldMove,
    ::testing::Values(
        MoveCase{"DeleteBeforeAnOrderedSize",
                 3,
                 "B:FINT.ZEM",
                 &kFint,
                 {{"B:FDE02.ZEM", photo_of_size(2)}},
                 "\x04"
                 "1\r",
                 "IN USE BY ACCOUNT 2 SMITH  -  NOT DELETED",
                 2,
                 "8X10"},
        MoveCase{"InsertBeforeAnOrderedSize",
                 3,
                 "B:FINT.ZEM",
                 &kFint,
                 {{"B:FDE02.ZEM", photo_of_size(3)}},
                 "\t2\r",
                 "IN USE BY ACCOUNT 2 SMITH  -  NOT INSERTED",
                 3,
                 "11X14"},
        MoveCase{"LowestAccountFromThereOn",
                 3,
                 "B:FINT.ZEM",
                 &kFint,
                 {{"B:FDE01.ZEM", photo_of_size(3)}, {"B:FDE02.ZEM", photo_of_size(2)}},
                 "\x04"
                 "2\r",
                 "IN USE BY ACCOUNT 1 BRIDE  -  NOT DELETED",
                 3,
                 "11X14"},
        MoveCase{
            "InsertBeforeAnOrderedProduct",
            2,
            "B:PINT.ZEM",
            &kPint,
            {{"B:PDE01.ZEM",
              list_bytes(kPde,
                         {record(kPde, {{"", 1}, {"", 3}, {"F"}, {"1"}, {"Y"}, {"N"}, {"Y"}})})}},
            "\t1\r",
            "IN USE BY ACCOUNT 1 BRIDE  -  NOT INSERTED",
            3,
            "MOUNT"},
        MoveCase{"DeleteBeforeAnOrderedFolio",
                 5,
                 "B:GINT.ZEM",
                 &kGint,
                 {{"B:GDE02.ZEM", list_bytes(kGde, {gift(2, 1)})}},
                 "\x04"
                 "1\r",
                 "IN USE BY ACCOUNT 2 SMITH  -  NOT DELETED",
                 2,
                 "DOUBLE"}),
    [](const auto& c) { return std::string(c.param.name); });

// After the last entry an order names, and at the end, the table changes as before; the
// orders still name what they named.
struct FreeCase {
  // Keys that must be accepted while size 2 is ordered, with the names expected in the table
  // afterwards, in order.
  const char* name;
  std::string keys;
  std::vector<const char*> sizes;  // the table after saving
};
class AfterTheLastOrdered : public ::testing::TestWithParam<FreeCase> {};

// The counterpart of WouldMove: with entry 2 the last one ordered, changes from 3 on are saved
// without a beep.
TEST_P(AfterTheLastOrdered, ChangesAsBefore) {
  const FreeCase c = GetParam();
  TestMachine m;
  studio(m, 3);
  m.put_file("B:FDE02.ZEM", photo_of_size(2));
  m.type(c.keys).esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.screen.beeps, 0);
  for (std::size_t r = 0; r < c.sizes.size(); ++r) {
    // The vector counts from 0 and the records from 1, hence the added one.
    EXPECT_EQ(named(m, kFint, "B:FINT.ZEM", static_cast<int>(r) + 1), c.sizes[r]) << r;
  }
  // The record behind the last expected one must not be live. After the delete, for example,
  // record 3 has to be gone, not just repeated.
  EXPECT_EQ(named(m, kFint, "B:FINT.ZEM", static_cast<int>(c.sizes.size()) + 1), "");
  EXPECT_EQ(named(m, kFint, "B:FINT.ZEM", 2), "8X10");
}

// The insert at 3 moves 11X14 to 4, which is allowed since no order names it. The add goes behind
// all entries and moves none.
INSTANTIATE_TEST_SUITE_P(Tables, AfterTheLastOrdered,
                         ::testing::Values(FreeCase{"Delete",
                                                    "\x04"
                                                    "3\r",
                                                    {"5X7", "8X10"}},
                                           FreeCase{"Insert",
                                                    "\t3\r4X5\r1\r1\r1\r1\r1\r1\r",
                                                    {"5X7", "8X10", "4X5", "11X14"}},
                                           FreeCase{"Add",
                                                    "\x01"
                                                    "4X5\r1\r1\r1\r1\r1\r1\r",
                                                    {"5X7", "8X10", "11X14", "4X5"}}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zembra::test
