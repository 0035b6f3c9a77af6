// zembra find TEXT: one line a matching account, a damaged disc skipped with one line.

#include <gtest/gtest.h>

#include "support/test_machine.h"
#include "tools_support.h"

namespace zembra::tools {
namespace {

using test::put_bytes;
using test::tool;
using zembra::test::list_bytes;
using zembra::test::record;

// Lays out a library of three discs in a temporary folder and runs the find subcommand over it,
// checking status, output and messages separately. directory and purchasers turn plain names into
// file images, and SetUp stores them under each disc's B folder before every test. The place of a
// name in the directory is its account number, which also picks the purchaser file that goes with
// it. The damaged disc stays in the library throughout, so a search of all discs has to report it
// and still give its result.
std::string directory(const std::vector<std::string>& names) {
  std::vector<Record> records;
  for (const std::string& n : names) records.push_back(record(kCusdir, {{n}}));
  return list_bytes(kCusdir, records);
}

std::string purchasers(const std::vector<std::string>& names) {
  std::vector<Record> records;
  for (const std::string& n : names) records.push_back(record(kNde, {{n}}));
  return list_bytes(kNde, records);
}

// Three discs: weddings (SMITH with purchaser VAN DYKE, JONES), seniors (VANDERBILT) and
// one whose customer directory is cut in the middle of a record.
class Finding : public ::testing::Test {
 protected:
  // NDE01 belongs to the first name in the directory and NDE02 to the second, so GROOM is found
  // under JONES, account 2. The seniors disc has no purchaser file at all and must still be
  // searched.
  void SetUp() override {
    put_bytes(data() / "weddings" / "B" / "CUSDIR.ZEM", directory({"SMITH", "JONES"}));
    put_bytes(data() / "weddings" / "B" / "NDE01.ZEM", purchasers({"BRIDE", "VAN DYKE"}));
    put_bytes(data() / "weddings" / "B" / "NDE02.ZEM", purchasers({"GROOM"}));
    put_bytes(data() / "seniors" / "B" / "CUSDIR.ZEM", directory({"VANDERBILT"}));
    // Cutting at 100 bytes leaves a size that is not a whole number of records; the same 100
    // appears in kBroken.
    put_bytes(data() / "broken" / "B" / "CUSDIR.ZEM", directory({"VANCE"}).substr(0, 100));
  }
  std::filesystem::path data() const { return dir_.path(); }
  test::Ran find(const std::string& text) {
    return tool({"find", text, "--data", data().string()});
  }
  zembra::test::TempDir dir_;
};

constexpr const char* kBroken =
    "zembra find: broken: B:CUSDIR.ZEM is damaged: 100 bytes are not whole records\n";

// Case and spaces do not count, so "vand yke" finds VAN DYKE. The last column names the purchaser
// that matched and is empty when the customer did. For "VAN" the discs come in order of name,
// seniors first, and VANCE on the damaged disc is not listed. The damage does not change status 0.
TEST_F(Finding, PrintsOneLineAMatchAndSkipsADamagedDisc) {
  const struct {
    const char* text;
    const char* lines;
  } cases[] = {
      {"smith", "weddings\t1\tSMITH\t\n"},
      {"vanderb", "seniors\t1\tVANDERBILT\t\n"},
      {"vand yke", "weddings\t1\tSMITH\tVAN DYKE\n"},
      {"Groom", "weddings\t2\tJONES\tGROOM\n"},
      {"VAN", "seniors\t1\tVANDERBILT\t\nweddings\t1\tSMITH\tVAN DYKE\n"},
  };
  for (const auto& c : cases) {
    const auto r = find(c.text);
    EXPECT_EQ(r.status, 0) << c.text;
    EXPECT_EQ(r.out, c.lines) << c.text;
    EXPECT_EQ(r.err, kBroken) << c.text;
  }
}

// The message about the damaged disc still appears, but the status reports just that nothing
// matched.
TEST_F(Finding, NothingMatchedIsStatusOne) {
  const auto r = find("nobody");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kBroken);
}

// The disc's name is matched without regard to case and printed as it is stored. A TEXT of blanks
// counts as empty, and a second word is refused, so a text with a space must be passed as one
// argument.
TEST_F(Finding, ADiscCanBeChosenAndBadInputIsRefused) {
  const auto only = tool({"find", "van", "--data", data().string(), "--disc", "Weddings"});
  EXPECT_EQ(only.status, 0);
  EXPECT_EQ(only.out, "weddings\t1\tSMITH\tVAN DYKE\n");
  EXPECT_EQ(only.err, "") << "the damaged disc was not searched";
  const auto unknown = tool({"find", "van", "--data", data().string(), "--disc", "portraits"});
  EXPECT_EQ(unknown.status, 2);
  EXPECT_EQ(unknown.err,
            "zembra find: no disc \"portraits\" in the library " + data().string() + "\n");
  EXPECT_EQ(tool({"find", "--data", data().string()}).err,
            "zembra find: missing TEXT (zembra find --help lists the options)\n");
  EXPECT_EQ(tool({"find", "  ", "--data", data().string()}).err, "zembra find: TEXT is empty\n");
  EXPECT_EQ(tool({"find", "a", "b", "--data", data().string()}).err,
            "zembra find: unexpected argument b (zembra find --help lists the options)\n");
}

}  // namespace
}  // namespace zembra::tools
