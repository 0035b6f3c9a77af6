/*
 * Searches a small library of two discs for customer and purchaser names and checks the matches
 * and the discs skipped. The fixture writes directories and purchaser files, which the tests then
 * search through find_customers by text, drive and function. A disc that cannot be read adds a
 * line to the skipped list, and the search goes on with the others.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library/library.h"
#include "library_fixture.h"
#include "support/files.h"
#include "support/test_machine.h"

namespace zembra::library {
namespace {

using fixture::directory;
using fixture::purchasers;
using zembra::test::put_bytes;

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto& d = dir_.path();
    // The empty name becomes a record with status 0 that still takes its place, so JONES stays
    // account 3 and NDE03.ZEM holds that account's purchasers.
    put_bytes(d / "B" / "CUSDIR.ZEM", directory({"SMITH", "", "JONES"}));
    put_bytes(d / "B" / "NDE01.ZEM", purchasers({"BRIDE", "MOTHER"}));
    put_bytes(d / "B" / "NDE03.ZEM", purchasers({"Van Dyke", "GROOM"}));
    put_bytes(d / "weddings" / "B" / "CUSDIR.ZEM", directory({"MILLER", "VANDERBILT"}));
    put_bytes(d / "weddings" / "B" / "NDE02.ZEM", purchasers({"AUNT MAY"}));
    // Another function's files are not this function's accounts.
    put_bytes(d / "weddings" / "B" / "CUSDIR3.ZEM", directory({"SMITHSON"}));
  }
  test::TempDir dir_;
};

TEST_F(Find, CustomerAndPurchaserNamesCaseAndBlanksIgnored) {
  struct Case {
    const char* text;
    std::vector<std::string> found;  // disc/account/customer/purchaser
  };
  // A match on the customer's own name has an empty purchaser, hence the closing slash. "VAN"
  // finds a purchaser on one disc and a customer on the other; the empty text lists the four
  // customers without their purchasers.
  const Case cases[] = {
      {"smith", {"default/1/SMITH/"}},
      {"mot", {"default/1/SMITH/MOTHER"}},
      {"vandyke", {"default/3/JONES/Van Dyke"}},
      {"VAN", {"default/3/JONES/Van Dyke", "weddings/2/VANDERBILT/"}},
      {"aunt may", {"weddings/2/VANDERBILT/AUNT MAY"}},
      {"auntmay", {"weddings/2/VANDERBILT/AUNT MAY"}},
      {"nobody", {}},
      {"",
       {"default/1/SMITH/", "default/3/JONES/", "weddings/1/MILLER/", "weddings/2/VANDERBILT/"}},
  };
  for (const Case& c : cases) {
    const FindResult r = find_customers(dir_.path(), c.text, 'B', 0);
    std::vector<std::string> got;
    for (const Match& m : r.matches) {
      got.push_back(m.disc + "/" + std::to_string(m.account) + "/" + m.customer + "/" +
                    m.purchaser);
    }
    EXPECT_EQ(got, c.found) << c.text;
    EXPECT_TRUE(r.skipped.empty()) << c.text;
  }
}

TEST_F(Find, TheDriveAndFunctionOfTheFiles) {
  // Function 3 reads CUSDIR3.ZEM, so SMITH in the default disc's CUSDIR.ZEM is not found.
  const FindResult f3 = find_customers(dir_.path(), "smith", 'B', 3);
  ASSERT_EQ(f3.matches.size(), 1u);
  EXPECT_EQ(f3.matches[0].customer, "SMITHSON");
  EXPECT_TRUE(find_customers(dir_.path(), "smith", 'C', 0).matches.empty());
}

TEST_F(Find, DamagedDiscIsSkippedAndNamed) {
  const auto& d = dir_.path();
  // A directory record is 66 bytes, so 70 bytes leave 4 over.
  put_bytes(d / "broken" / "B" / "CUSDIR.ZEM", std::string(70, 'x'));   // not whole records
  std::filesystem::create_directories(d / "odd" / "B" / "CUSDIR.ZEM");  // a folder
  put_bytes(d / "partly" / "B" / "CUSDIR.ZEM", directory({"SMITHERS"}));
  // SMITHERS would match, but the account's purchaser file is a folder and cannot be read. The
  // disc then gives no match at all, which is why one match is expected below.
  std::filesystem::create_directories(d / "partly" / "B" / "NDE01.ZEM");
  const FindResult r = find_customers(d, "smith", 'B', 0);
  ASSERT_EQ(r.matches.size(), 1u);
  EXPECT_EQ(r.matches[0].disc, "default");
  ASSERT_EQ(r.skipped.size(), 3u);
  EXPECT_EQ(r.skipped[0].rfind("broken: ", 0), 0u) << r.skipped[0];
  EXPECT_NE(r.skipped[0].find("CUSDIR.ZEM"), std::string::npos);
  EXPECT_EQ(r.skipped[1].rfind("odd: ", 0), 0u) << r.skipped[1];
  EXPECT_EQ(r.skipped[2].rfind("partly: ", 0), 0u) << r.skipped[2];
  for (const auto& line : r.skipped) EXPECT_EQ(line.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace zembra::library
