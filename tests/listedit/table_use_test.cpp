// A print size, product or folio that an account on the disc still uses is not deleted
// from its studio table: the orders hold its entry number.
#include "listedit_test_support.h"

namespace zembra::test {
namespace {

Record customer(const std::string& name) {
  return record(kCusdir, {{name}, {"1001"}, {"N"}, {""}, {""}, {""}, {""}, {""}, {""}});
}
Record product(const std::string& code) {
  return record(kPint, {{code}, {"9"}, {"9"}, {"1"}, {"1"}, {"ITEM"}});
}
Record folio(const std::string& name) {
  return record(kGint, {{name}, {"9"}, {"2"}, {"3"}, {"5X7"}, {"FOLIO"}});
}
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
  m.put_file("B:CUSDIR.ZEM", list_bytes(kCusdir, {customer("BRIDE"), customer("SMITH")}));
  m.put_file("B:FINT.ZEM", list_bytes(kFint, {fint("5X7"), fint("8X10"), fint("11X14")}));
  m.put_file("B:PINT.ZEM",
             list_bytes(kPint, {product("ALBUM"), product("FRAME"), product("MOUNT")}));
  m.put_file("B:GINT.ZEM", list_bytes(kGint, {folio("SINGLE"), folio("DOUBLE"), folio("TRIPLE")}));
}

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
  for (int r = 6; r <= 17; ++r) EXPECT_EQ(m.row(r).find("D E L E T E D"), std::string::npos) << r;
  m.esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file(c.table), table);
}

// Album 2's block starts at record 101: the pages of every album count.
std::string second_album(int size) {
  return std::string(100 * 17, '\0') +
         list_bytes(
             kApr,
             {record(
                 kApr,
                 {{"", static_cast<std::int16_t>(size)}, {"F"}, {"O"}, {"1"}, {""}, {""}, {""}})});
}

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

TEST(NotInUse, IsDeletedAsBefore) {
  TestMachine m;
  studio(m, 3);
  m.put_file("B:FDE02.ZEM", list_bytes(kFde, {fde(1, 2, "F", "1", "1")}));
  m.ctrl('D').type("1\r").esc();
  EXPECT_EQ(m.run(zemb03::run), ProgramName::ZEMB02);
  EXPECT_EQ(m.file("B:FINT.ZEM").substr(0, 2 * 47),
            encode(kFint, fint("8X10")) + encode(kFint, fint("11X14")));
}

// An entry moved down by an insert is still the record the orders name.
TEST(InUseAfterAnInsert, FollowsTheEntryItWasReadFrom) {
  TestMachine m;
  studio(m, 3);
  m.put_file("B:FDE02.ZEM", list_bytes(kFde, {fde(1, 2, "F", "1", "1")}));
  m.ctrl('I').type("1\r4X5\r1\r1\r1\r1\r1\r1\r").ctrl('D').type("3\r");
  EXPECT_EQ(m.run(zemb03::run), std::nullopt);
  EXPECT_EQ(m.trimmed(19), "IN USE BY ACCOUNT 2 SMITH  -  NOT DELETED");
  EXPECT_EQ(m.text(9, 8, 10), "8X10      ");
}

}  // namespace
}  // namespace zembra::test
