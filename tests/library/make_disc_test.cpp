/*
 * Makes new discs from the tables of an existing one and compares the results with the source byte
 * by byte. The fixture fills the disc weddings with tables, master files, account data and work
 * files, so that both what is copied and what stays behind can be seen. make_disc returns an empty
 * string on success and a message otherwise. The last test covers the name of the disc opened
 * last, kept in a file at the library's top.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "library/library.h"
#include "library_fixture.h"
#include "support/test_machine.h"

namespace zembra::library {
namespace {

using namespace fixture;
namespace fs = std::filesystem;

class MakeDisc : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path b = source() / "B";
    put_bytes(b / "FINT.ZEM", record('\x09', "8X10", 47) + record('\xff', "", 47));
    put_bytes(b / "PINT.ZEM", record('\x09', "PKG-A", 64));
    put_bytes(b / "GINT.ZEM", record('\x09', "FOLIO", 59));
    put_bytes(b / "PINT3.ZEM", record('\x09', "FUNCTION 3", 64));
    put_bytes(b / "MASINT.ZEM", master("OLD LABEL", "OLD LINE 2"));
    put_bytes(b / "MASINT3.ZEM", master("OLD LABEL 3", "", "FUNCTION THREE STUDIO"));
    // Account data and work files stay behind.
    put_bytes(b / "CUSDIR.ZEM", directory({"SMITH"}));
    put_bytes(b / "NDE01.ZEM", purchasers({"BRIDE"}));
    put_bytes(b / "CUST01.ZEM", record('\x09', "FACT", 81));
    put_bytes(b / "FDE01.ZEM", record('\x09', "", 11));
    put_bytes(b / "HEAD.ZEM", "header");
    put_bytes(b / "TOTEMP.ZEM", "work");
    put_bytes(b / "LOCK", "host=x\n");
    // The text differs from drive B's table of the same name, so a copy taken from the wrong drive
    // would show.
    put_bytes(source() / "C" / "FINT.ZEM", record('\x09', "5X7", 47));
  }
  fs::path data() const { return dir_.path(); }
  fs::path source() const { return dir_.path() / "weddings"; }
  DiscEntry source_disc() const { return {"weddings", source()}; }
  test::TempDir dir_;
};

TEST_F(MakeDisc, TakesTheStudioTablesByteForByteAndNoAccountData) {
  ASSERT_EQ(make_disc(data(), "Spring-2027", "SPRING 2027", "DISC 2", source_disc(), 'B', 0), "");
  const fs::path made = data() / "Spring-2027";
  for (const char* f : {"B/FINT.ZEM", "B/PINT.ZEM", "B/GINT.ZEM", "B/PINT3.ZEM", "C/FINT.ZEM"}) {
    EXPECT_EQ(file_bytes(made / f), file_bytes(source() / f)) << f;
  }
  // The order of a directory_iterator is unspecified, so the names are sorted before comparing.
  // The exact list also shows that LOCK, the work files and the account files did not come along.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(made / "B")) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"FINT.ZEM", "GINT.ZEM", "MASINT.ZEM", "MASINT3.ZEM",
                                             "PINT.ZEM", "PINT3.ZEM"}));
  // The master file: every record as it was, but the label of the new disc.
  for (const char* f : {"B/MASINT.ZEM", "B/MASINT3.ZEM"}) {
    const std::string old_bytes = file_bytes(source() / f);
    const std::string new_bytes = file_bytes(made / f);
    ASSERT_EQ(new_bytes.size(), old_bytes.size()) << f;
    // Records are 81 bytes long. Records 1 and 2 fill bytes 0 to 161, the label is in records 3
    // and 4, and everything from byte 324 must be unchanged.
    EXPECT_EQ(new_bytes.substr(0, 2 * 81), old_bytes.substr(0, 2 * 81)) << f;
    EXPECT_EQ(new_bytes.substr(4 * 81), old_bytes.substr(4 * 81)) << f;
    std::string label1 = record('\x09', "SPRING 2027", 81);
    // Byte 3 * 81 - 1 = 242 is the last of record 3. master() puts a letter there that differs
    // from the blank of a fresh record, so a record rewritten whole would be noticed.
    label1[80] = old_bytes[3 * 81 - 1];  // past the label: kept
    EXPECT_EQ(new_bytes.substr(2 * 81, 81), label1) << f;
    // 51 is the status byte and the label's 50 characters; shorter labels are filled with blanks.
    EXPECT_EQ(new_bytes.substr(3 * 81, 51), record('\x09', "DISC 2", 51)) << f;
  }
  // The disc is found whatever the case of the name asked for, and keeps the spelling it was made
  // with.
  ASSERT_TRUE(find_disc(data(), "spring-2027"));
  EXPECT_EQ(find_disc(data(), "spring-2027")->name, "Spring-2027");
}

TEST_F(MakeDisc, TheSessionsDriveHasTheLabelEvenWithoutTables) {
  // The source has no A folder, so there is nothing to copy for this drive. The master file is
  // made all the same, named for function 2, and ends with record 4, the second label line.
  ASSERT_EQ(make_disc(data(), "drive-a", "ON DRIVE A", "", source_disc(), 'A', 2), "");
  const std::string masint = file_bytes(data() / "drive-a" / "A" / "MASINT2.ZEM");
  ASSERT_EQ(masint.size(), 4u * 81);
  EXPECT_EQ(masint.substr(2 * 81, 51), record('\x09', "ON DRIVE A", 51));
  EXPECT_EQ(masint[0], '\0');  // records before the label are not in use
}

TEST_F(MakeDisc, RefusedNamesLeaveNothingBehind) {
  struct Case {
    const char* name;
    const char* error;
  };
  // The disc name is compared without regard to case, so WEDDINGS clashes with weddings, and the
  // message repeats the name as it was typed.
  const Case cases[] = {
      {"weddings", "the library has a disc weddings already"},
      {"WEDDINGS", "the library has a disc WEDDINGS already"},
      {"../up", "not a disc name: ../up"},
      {"default", "not a disc name: default"},
      {"PRINTER", "not a disc name: PRINTER"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(make_disc(data(), c.name, "X", "Y", source_disc(), 'B', 0), c.error) << c.name;
  }
  std::vector<std::string> top;
  // A refusal must come before any folder is made, so the library's top still holds the one disc
  // of the fixture.
  for (const auto& e : fs::directory_iterator(data())) top.push_back(e.path().filename());
  EXPECT_EQ(top, std::vector<std::string>{"weddings"});
}

TEST_F(MakeDisc, AFolderInTheWayIsNotTakenOver) {
  fs::create_directories(data() / "spare");  // no drive folder: no disc, but not ours
  EXPECT_NE(make_disc(data(), "spare", "X", "Y", source_disc(), 'B', 0), "");
  // The refused call must neither write into the existing folder nor remove it.
  EXPECT_TRUE(fs::is_empty(data() / "spare"));
}

TEST(LastDisc, RememberedAtTheLibrarysTop) {
  test::TempDir dir;
  EXPECT_EQ(last_disc(dir.path()), "");
  remember_disc(dir.path(), "weddings");
  EXPECT_EQ(last_disc(dir.path()), "weddings");
  remember_disc(dir.path(), "default");
  EXPECT_EQ(last_disc(dir.path()), "default");
  // The second name replaces the first rather than following it. The file ends with a newline,
  // which last_disc leaves out of its answer.
  EXPECT_EQ(file_bytes(dir.path() / "LASTDISC"), "default\n");
}

}  // namespace
}  // namespace zembra::library
