// The library of data discs in the real zembra: the discs listed and opened, a new disc
// made from the studio's tables, a customer found, several stations on one library, and
// the menu's arrow keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "support/files.h"
#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// A small library of three discs is built in a temporary folder, and the real program is run on
// it, either in tmux stations or directly when only its exit status and error text matter. Tests
// wait for a screen or prompt, send keys, then read text at rows and columns counted from 1, and
// some also read the files left behind. Several stations may share the one library within a test,
// which is how the in-use refusals are reached. The file builders fix the record lengths, and a
// record's place in a list gives the account number seen on screen.
constexpr const char* kZembra = ZEMBRA_BINARY;
constexpr const char* kMainTitle = "M E R I D A N E      Version 1.23";
constexpr const char* kLibraryTitle = "DATA DISC LIBRARY";

// Blank-filled record with the status in byte 0 and the text cut to the remaining length - 1
// bytes. The replaced and inserted counts are equal, so the size never changes: "8X10" in 47 bytes
// is the status, 4 characters and 42 blanks. The length has to be at least 1.
std::string record(char status, const std::string& text, std::size_t length) {
  std::string r(length, ' ');
  r[0] = status;
  r.replace(1, std::min(text.size(), length - 1), text.substr(0, length - 1));
  return r;
}

// A master initialization file with a label and the studio's identification, its other
// records told apart so that a copy shows every byte.
std::string master(const std::string& line1, const std::string& line2) {
  std::string bytes;
  for (int r = 1; r <= 37; ++r) {
    // Numbering the text makes a record copied to the wrong place show up in a comparison. Records
    // 3 and 4 carry the two label lines instead.
    std::string text = "MASTER RECORD " + std::to_string(r);
    if (r == 3) text = line1;
    if (r == 4) text = line2;
    bytes += record('\x09', text, 81);
  }
  return bytes;
}

std::string directory(const std::vector<std::string>& names) {
  std::string bytes;
  // The position is the account number: with SMITH and JONES, SMITH is account 1 and JONES account
  // 2.
  for (const auto& n : names) bytes += record('\x09', n, 66);
  return bytes;
}

std::string purchasers(const std::vector<std::string>& names) {
  std::string bytes;
  // Eleven bytes leave 10 for the name, so "Aunt Mary" with its 9 characters fits whole. A closing
  // record marked 0xff and "LR" follows the names.
  for (const auto& n : names) bytes += record('\x09', n, 11);
  return bytes + record('\xff', "LR", 11);
}

// An account's customer form file whose fact sheet names its account text.
std::string customer_form(const std::string& account_text, const std::string& name) {
  std::string fact = record('\x09', account_text, 81);
  // Overwrites as many bytes as it inserts, so the record stays 81 long as long as the name fits
  // in the 30 bytes from offset 51. The record is the fourth, after three empty ones.
  fact.replace(51, name.size(), name);
  return std::string(3 * 81, '\0') + fact;
}

std::string host_name() {
  // The buffer is zeroed and the call is given one byte less, so the name is terminated even if it
  // is cut short.
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  return host;
}

// The row starts with the text.
bool starts(Tmux& t, int row, const std::string& text) {
  // Looks once without waiting, so the screen has to be up already.
  return t.row(row).starts_with(text);
}

class Library : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old layout: drive folders straight in the data folder.
    test::put_bytes(data() / "B" / "MASINT.ZEM", master("SMITH STUDIO 2025", "OLD LAYOUT"));
    test::put_bytes(data() / "B" / "CUSDIR.ZEM", directory({"SMITH", "JONES"}));
    // Only account 2 has a purchasers file, so a purchaser found by name has to lead to JONES and
    // not to SMITH.
    test::put_bytes(data() / "B" / "NDE02.ZEM", purchasers({"BRIDE", "Aunt Mary"}));
    // The account texts 1001 and 2002 differ so that a fact sheet on screen tells which account
    // was opened.
    test::put_bytes(data() / "B" / "CUST01.ZEM", customer_form("1001", "SMITH"));
    test::put_bytes(data() / "B" / "CUST02.ZEM", customer_form("2002", "JONES"));
    test::put_bytes(data() / "B" / "FINT.ZEM", record('\x09', "8X10", 47) + record('\xff', "LR", 47));
    test::put_bytes(data() / "B" / "PINT.ZEM", record('\x09', "PKG-A", 64));
    test::put_bytes(data() / "B" / "GINT.ZEM", record('\x09', "FOLIO", 59));
    test::put_bytes(data() / "weddings" / "B" / "MASINT.ZEM", master("WEDDINGS 2026", "SPRING"));
    test::put_bytes(data() / "weddings" / "B" / "CUSDIR.ZEM", directory({"ALDER"}));
    // This disc has a master file but no account directory, and is expected to be listed with NO
    // ACCOUNTS.
    test::put_bytes(data() / "portraits" / "B" / "MASINT.ZEM", master("PORTRAITS", ""));
  }

  fs::path data() const { return dir_.path() / "data"; }

  std::vector<std::string> command(const std::vector<std::string>& extra = {}) const {
    std::vector<std::string> c = {kZembra,
                                  "--data",
                                  data().string(),
                                  "--printer",
                                  "dir:" + (dir_.path() / "printed").string(),
                                  "--date",
                                  "12/22/2026"};
    // Extra arguments such as --disc go last; without them the program comes up on the library
    // screen.
    c.insert(c.end(), extra.begin(), extra.end());
    return c;
  }

  // A station: zembra in a tmux server of its own.
  Tmux& station(const std::vector<std::string>& extra = {}) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path work = dir_.path() / ("station" + std::to_string(stations_.size()));
    fs::create_directories(work);
    // The count is read before the new station is added, so the folder and the tmux name get the
    // same number, starting at 0. The test's name keeps stations of different tests apart.
    stations_.push_back(std::make_unique<Tmux>(
        std::string("lib-") + info->name() + std::to_string(stations_.size()), work));
    stations_.back()->start(command(extra));
    return *stations_.back();
  }

  test::TempDir dir_;
  // Held by pointer so that references returned by station() stay valid when the vector grows.
  // Declared after dir_, so the stations are torn down before their folder is removed.
  std::vector<std::unique_ptr<Tmux>> stations_;
};

TEST_F(Library, ThreeDiscsListedWithLabelsAndAccountsThenOneOpened) {
  Tmux& t = station();
  ASSERT_TRUE(t.wait_for_at(1, 26, kLibraryTitle)) << t.dump();
  // Each disc takes four rows, beginning at 5, 9 and 13, with default first.
  EXPECT_TRUE(starts(t, 5, "  1 default                  SMITH STUDIO 2025")) << t.dump();
  EXPECT_EQ(t.text(6, 30, 10), "OLD LAYOUT");
  // Accounts and free places add up to 4: two accounts leave 2, one leaves 3, and a new disc shows
  // 4.
  EXPECT_TRUE(starts(t, 7, "    2 PLACES FREE             1 SMITH         2 JONES"));
  EXPECT_TRUE(starts(t, 9, "  2 portraits                PORTRAITS   "));
  EXPECT_EQ(t.text(11, 30, 11), "NO ACCOUNTS");
  EXPECT_TRUE(starts(t, 13, "  3 weddings                 WEDDINGS 2026"));
  EXPECT_EQ(t.text(14, 30, 6), "SPRING");
  EXPECT_TRUE(starts(t, 15, "    3 PLACES FREE             1 ALDER"));
  EXPECT_TRUE(starts(t, 19, "ENTER COMMAND? "));
  t.key("C-e");
  ASSERT_TRUE(t.wait_for_at(18, 1, "OPEN WHICH DISC? ")) << t.dump();
  t.type("3");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(3, 19, kMainTitle)) << t.dump();
  // The caption takes 18 characters and WEDDINGS 2026 another 13, which gives the length of 31.
  EXPECT_EQ(t.text(19, 10, 31), "DATA DISC LABEL:  WEDDINGS 2026");
  // Opening a disc leaves its folder name and a newline in the library folder.
  EXPECT_EQ(test::file_bytes(data() / "LASTDISC"), "weddings\n");
}

TEST_F(Library, ANewDiscHasTheStudioTablesAndNoAccounts) {
  Tmux& t = station();
  ASSERT_TRUE(t.wait_for_at(1, 26, kLibraryTitle)) << t.dump();
  t.key("C-a");
  ASSERT_TRUE(t.wait_for_at(18, 1, "NEW DISC NAME? ")) << t.dump();
  t.type("Autumn-2027");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(18, 1, "LABEL LINE 1? ")) << t.dump();
  t.type("AUTUMN 2027");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(18, 1, "LABEL LINE 2? ")) << t.dump();
  t.type("DISC 4");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(18, 1, "COPY THE STUDIO'S TABLES FROM DISC NO. (RETURN: 1 default)? "))
      << t.dump();
  // Return alone accepts the disc offered in the prompt, number 1.
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(19, 1, "DISC Autumn-2027 MADE WITH THE STUDIO'S TABLES OF default"))
      << t.dump();
  const fs::path made = data() / "Autumn-2027" / "B";
  for (const char* f : {"FINT.ZEM", "PINT.ZEM", "GINT.ZEM"}) {
    EXPECT_EQ(test::file_bytes(made / f), test::file_bytes(data() / "B" / f)) << f;
  }
  const std::string old_master = test::file_bytes(data() / "B" / "MASINT.ZEM");
  const std::string new_master = test::file_bytes(made / "MASINT.ZEM");
  ASSERT_EQ(new_master.size(), old_master.size());
  // Only the label may differ from the source. Records 1 and 2 are bytes 0 to 161, the label lines
  // are records 3 and 4 at 162 and 243, and everything from byte 324 on is a plain copy.
  EXPECT_EQ(new_master.substr(0, 2 * 81), old_master.substr(0, 2 * 81));
  EXPECT_EQ(new_master.substr(4 * 81), old_master.substr(4 * 81));
  EXPECT_EQ(new_master.substr(2 * 81, 81), record('\x09', "AUTUMN 2027", 81));
  EXPECT_EQ(new_master.substr(3 * 81, 81), record('\x09', "DISC 4", 81));
  // The new folder may hold nothing besides the tables and the master, so no account directory or
  // account file came along.
  for (const auto& e : fs::directory_iterator(made)) {
    const std::string name = e.path().filename();
    EXPECT_TRUE(name == "FINT.ZEM" || name == "PINT.ZEM" || name == "GINT.ZEM" ||
                name == "MASINT.ZEM")
        << name;
  }
  // The new disc is listed with no accounts, and opens.
  EXPECT_TRUE(starts(t, 9, "  2 Autumn-2027              AUTUMN 2027")) << t.dump();
  EXPECT_TRUE(starts(t, 11, "    4 PLACES FREE            NO ACCOUNTS"));
  t.key("C-e");
  // The new disc is listed ahead of portraits and has taken number 2 from it.
  t.type("2");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(3, 19, kMainTitle)) << t.dump();
  EXPECT_EQ(t.text(19, 10, 29), "DATA DISC LABEL:  AUTUMN 2027");
}

TEST_F(Library, APurchasersNameInAnyCaseOpensTheRightAccount) {
  Tmux& t = station();
  ASSERT_TRUE(t.wait_for_at(1, 26, kLibraryTitle)) << t.dump();
  t.key("C-f");
  ASSERT_TRUE(t.wait_for_at(18, 1, "FIND WHICH NAME? ")) << t.dump();
  // The case is the reverse of the stored "Aunt Mary" throughout, so an exact comparison would
  // find nothing.
  t.type("aUNT mary");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(1, 26, "CUSTOMERS FOUND")) << t.dump();
  EXPECT_TRUE(starts(t, 5, "  1 default                     2     JONES       Aunt Mary "))
      << t.dump();
  // A blank second row shows there was a single match.
  EXPECT_EQ(t.text(6, 1, 10), std::string(10, ' '));
  t.key("C-e");
  ASSERT_TRUE(t.wait_for_at(18, 1, "OPEN WHICH ENTRY? ")) << t.dump();
  t.type("1");
  t.key("Enter");
  ASSERT_TRUE(t.wait_for_at(1, 23, "ACCOUNT DATA ENTRY SELECTION MENU")) << t.dump();
  // The fact sheet is account 2's.
  t.keys({"Enter", "Enter", "Enter", "X"});
  ASSERT_TRUE(t.wait_for("2002")) << t.dump();
  // 1001 belongs to the other account, so its absence shows that the wrong form was not opened.
  EXPECT_FALSE(t.shows("1001")) << t.dump();
}

TEST_F(Library, TwoStationsOnTwoDiscsAndAThirdRefusedNamingTheHolder) {
  Tmux& first = station({"--disc", "weddings"});
  // The folder is named portraits; the capitals show that the disc is found whatever the case.
  Tmux& second = station({"--disc", "PORTRAITS"});
  ASSERT_TRUE(first.wait_for_at(3, 19, kMainTitle)) << first.dump();
  ASSERT_TRUE(second.wait_for_at(3, 19, kMainTitle)) << second.dump();
  EXPECT_EQ(first.text(19, 10, 31), "DATA DISC LABEL:  WEDDINGS 2026");
  EXPECT_EQ(second.text(19, 10, 27), "DATA DISC LABEL:  PORTRAITS");
  // Both work: each moves its own selector.
  first.key("Enter");
  // The selector starts on row 8 and moves two rows at a time: one Enter brings the first station
  // to row 10, two bring the second to row 12.
  second.keys({"Enter", "Enter"});
  EXPECT_TRUE(first.wait_for_at(10, 25, "[X]")) << first.dump();
  EXPECT_TRUE(second.wait_for_at(12, 25, "[X]")) << second.dump();

  const Ran third = run(command({"--disc", "weddings"}));
  EXPECT_EQ(third.status, 2);
  // The process number is that of the first station's pane, where zembra runs directly. The text
  // stops at "since " because the time varies, and so only the beginning of the message is
  // compared.
  const std::string named =
      "zembra: DATA DISC IN USE BY ANOTHER SESSION: " + (data() / "weddings" / "B").string() +
      " (host " + host_name() + ", process " + std::to_string(first.pane_pid()) + ", since ";
  EXPECT_EQ(third.err.rfind(named, 0), 0u) << third.err;
  EXPECT_EQ(std::count(third.err.begin(), third.err.end(), '\n'), 1) << third.err;

  // The library screen of another station marks both discs open elsewhere.
  Tmux& fourth = station();
  ASSERT_TRUE(fourth.wait_for_at(1, 26, kLibraryTitle)) << fourth.dump();
  std::string mark = "IN USE: ";
  // The cast keeps toupper within its valid range for characters above 127.
  for (char c : host_name()) mark += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Cuts the mark to 24 characters; the minimum keeps a shorter one from being padded with zero
  // bytes.
  mark.resize(std::min<std::size_t>(mark.size(), 24));
  // Row 12 is the last of the four rows of portraits; row 8, the same row for default, has to stay
  // blank.
  EXPECT_EQ(fourth.text(12, 5, static_cast<int>(mark.size())), mark) << fourth.dump();
  EXPECT_EQ(fourth.text(8, 1, 10), std::string(10, ' ')) << "the default disc is free";
  // Opening one there is refused on its message row, naming the holder.
  fourth.key("C-e");
  fourth.type("3");
  fourth.key("Enter");
  // The refusal gives the host name as the system spells it, while the mark in the list is in
  // capitals.
  ASSERT_TRUE(fourth.wait_for_at(19, 1, "DATA DISC IN USE BY ANOTHER SESSION: host " + host_name()))
      << fourth.dump();
  EXPECT_TRUE(fourth.shows(kLibraryTitle));
}

TEST_F(Library, AnUnknownDiscIsOneLineAndStatusTwo) {
  const Ran r = run(command({"--disc", "nowhere"}));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "zembra: no disc \"nowhere\" in the library " + data().string() + "\n");
  // A path in place of a name also gets status 2 and a single line, although weddings exists; the
  // wording is left open.
  const Ran bad = run(command({"--disc", "../weddings"}));
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1) << bad.err;
}

TEST_F(Library, EscapeOnTheLibraryScreenLeavesWithStatusZero) {
  // zembra under a small shell script that keeps its exit status.
  const fs::path script = dir_.path() / "escape.sh";
  const fs::path status = dir_.path() / "status";
  {
    // The stream closes at the end of this block, so the whole script is on disk before the shell
    // reads it.
    std::ofstream s(script);
    for (const std::string& word : command()) s << "'" << word << "' ";
    // The status is written under another name and then moved into place, so the file that the
    // loop below waits for is complete once it appears.
    s << "\necho $? > '" << status.string() << ".tmp'\nmv '" << status.string() << ".tmp' '"
      << status.string() << "'\n";
  }
  // Built directly instead of through station(), because the pane has to run the shell script and
  // not zembra itself.
  Tmux t("lib-escape", dir_.path());
  t.start({"/bin/sh", script.string()});
  ASSERT_TRUE(t.wait_for_at(1, 26, kLibraryTitle)) << t.dump();
  t.key("Escape");
  // Waits at most 200 times 50 ms, about 10 seconds.
  for (int i = 0; i < 200 && !fs::exists(status); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(test::file_bytes(status), "0\n") << t.dump();
  // No disc was opened, so none may be remembered.
  EXPECT_FALSE(fs::exists(data() / "LASTDISC"));
}

TEST_F(Library, UpAndDownMoveTheMenuSelector) {
  Tmux& t = station({"--disc", "default"});
  ASSERT_TRUE(t.wait_for_at(3, 19, kMainTitle)) << t.dump();
  EXPECT_EQ(t.text(24, 15, 52), "X CHOOSES   RETURN/BACKSPACE OR ARROWS MOVE   ? HELP");
  struct Step {
    const char* key;
    int row;
  };
  // Items stand on rows 8 to 16, two apart, and the selector starts on 8. Down, Down, Up, Up goes
  // 10, 12, 10, 8; the next Up wraps to the last item on 16, and Down wraps back to 8. Ending on
  // the first item matters, because the Down and X after the loop count from there.
  const Step steps[] = {{"Down", 10}, {"Down", 12}, {"Up", 10}, {"Up", 8}, {"Up", 16}, {"Down", 8}};
  for (const Step& s : steps) {
    t.key(s.key);
    ASSERT_TRUE(t.wait_for_at(s.row, 25, "[X]")) << s.key << " to row " << s.row << "\n"
                                                 << t.dump();
  }
  // X chooses the item the arrows came to: DISPLAY CURRENT ACCOUNTS.
  t.keys({"Down", "X"});
  ASSERT_TRUE(t.wait_for(" 1   SMITH")) << t.dump();
}

}  // namespace
}  // namespace zembra::e2e
