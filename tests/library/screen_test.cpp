// The library screen through the console model: what it lists, and its keys.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "common/console.h"
#include "common/keys.h"
#include "library/library.h"
#include "library_fixture.h"
#include "support/test_machine.h"

namespace zembra::library {
namespace {

using namespace fixture;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::string ctrl(char c) {
  return std::string(1, key::ctrl(c));
}

// Runs the library screen on scripted keys against three discs: default, portraits and weddings.
// The screen object outlives each run, so the tests can read the rows as they stood when the
// screen returned or the keys ran out. tried_ collects the discs it asked to open, and a text in
// refuse_ makes each such request fail.
class LibraryScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first layout, with two accounts.
    put_bytes(data() / "B" / "MASINT.ZEM", master("SMITH STUDIO 2025", "WEDDINGS"));
    put_bytes(data() / "B" / "CUSDIR.ZEM", directory({"SMITH", "JONES"}));
    put_bytes(data() / "B" / "NDE02.ZEM", purchasers({"BRIDE", "Aunt Mary"}));
    // A full disc.
    put_bytes(data() / "weddings" / "B" / "MASINT.ZEM", master("WEDDINGS 2026", "FULL"));
    put_bytes(data() / "weddings" / "B" / "CUSDIR.ZEM",
              directory({"ALDER", "BIRCH", "CEDAR", "DOGWOOD"}));
    // A new disc: no label, no accounts.
    fs::create_directories(data() / "portraits" / "B");
  }

  fs::path data() const { return dir_.path() / "lib"; }

  // Runs the screen on these keys; the disc opened, or nothing (also when the keys ran out).
  std::optional<Opened> run(const std::vector<std::string>& keys, ScreenSettings settings = {}) {
    // Keys are added to those already in keys_, so a test that runs the screen again first gives
    // keys_ a fresh script.
    for (const auto& k : keys) keys_.push(k);
    Console console(screen_, keys_);
    try {
      // The callback stands in for opening the disc. It notes the name before it answers, so
      // refused attempts are counted too.
      return library_screen(console, data(), settings, [&](const DiscEntry& d) {
        tried_.push_back(d.name);
        return refuse_.empty() ? Status() : Status::failure(refuse_);
      });
    } catch (const test::ScriptEnded&) {
      return std::nullopt;
    }
  }
  std::string trimmed(int row) const { return trim(screen_.row_text(row)); }
  static std::string trim(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }

  test::TempDir dir_;
  Screen screen_;
  test::ScriptedKeys keys_;
  std::vector<std::string> tried_;
  std::string refuse_;
};

TEST_F(LibraryScreenTest, ListsEveryDiscWithLabelAccountsAndFreePlaces) {
  // With no keys the script ends at the first read, which leaves the first display on the screen.
  EXPECT_FALSE(run({}));
  // The files were written moments ago in SetUp, so the date of change on the screen is today's,
  // in local time.
  const std::string today = [] {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char s[16];
    std::strftime(s, sizeof s, "%m/%d/%Y", &tm);
    return std::string(s);
  }();
  // A drive here has 4 places: two accounts leave 2, none leaves 4 and four leave 0. Three names
  // fit on a row, so DOGWOOD moves to a row of its own. portraits has an empty drive folder, hence
  // the dash for its date.
  const std::vector<std::string> rows = {
      std::string(25, ' ') + "DATA DISC LIBRARY",
      "LIBRARY: " + data().string(),
      " NO DISC                     LABEL AND ACCOUNTS",
      " -- ----                     ------------------",
      "  1 default                  SMITH STUDIO 2025",
      "    CHANGED " + today + "       WEDDINGS",
      "    2 PLACES FREE             1 SMITH         2 JONES",
      "",
      "  2 portraits                NO LABEL YET",
      "    CHANGED -",
      "    4 PLACES FREE            NO ACCOUNTS",
      "",
      "  3 weddings                 WEDDINGS 2026",
      "    CHANGED " + today + "       FULL",
      "    0 PLACES FREE             1 ALDER         2 BIRCH         3 CEDAR",
      "                              4 DOGWOOD",
      "",
      "",
      "ENTER COMMAND?",
      std::string(79, '-'),
      "<ESC>    EXIT PROGRAM           <CTRL-E> OPEN DISC        <CTRL-F> FIND NAME",
      "<CTRL-N> VIEW NEXT SCREEN       <CTRL-A> ADD DISC",
      "<CTRL-P> VIEW PREVIOUS SCREEN",
      "",
  };
  for (int r = 1; r <= 24; ++r) EXPECT_EQ(trimmed(r), rows[r - 1]) << "row " << r;
}

TEST_F(LibraryScreenTest, FreePlacesFollowTheDriveAndMachine) {
  for (const char* d : {"B", "C"}) {
    put_bytes(data() / "weddings" / d / "CUSDIR.ZEM",
              directory({"ALDER", "BIRCH", "CEDAR", "DOGWOOD"}));
  }
  struct Case {
    char drive;
    int machine;
    const char* free;
  };
  // Four accounts are in use on each drive. B is full on machine 1, while on machine 2 the 11 free
  // places make 15 in all; C has 6 free, so 10 in all, on both machines.
  for (const Case& c : {Case{'B', 1, "0 PLACES FREE"}, Case{'B', 2, "11 PLACES FREE"},
                        Case{'C', 1, "6 PLACES FREE"}, Case{'C', 2, "6 PLACES FREE"}}) {
    const DiscSummary s = summarize({"weddings", data() / "weddings"}, c.drive, 0, c.machine);
    EXPECT_EQ(std::to_string(s.free_places) + " PLACES FREE", c.free) << c.drive << c.machine;
  }
}

TEST_F(LibraryScreenTest, ADiscOpenElsewhereIsMarked) {
  const DriveLock held(data() / "portraits" / "B", 0ms);
  ASSERT_TRUE(held.held());
  EXPECT_FALSE(run({}));
  char host[256] = {};
  gethostname(host, sizeof host - 1);
  std::string mark = "IN USE: ";
  for (const char* h = host; *h != '\0'; ++h) mark += static_cast<char>(std::toupper(*h));
  // The mark is cut at 24 characters. "IN USE: " takes 8 of them, which leaves 16 for the host
  // name in capitals.
  mark.resize(std::min<std::size_t>(mark.size(), 24));
  // Row 12 is the blank last row of the portraits entry in the plain listing; the mark goes there.
  // Row 8 is the same row of the default disc.
  EXPECT_EQ(trimmed(12), "    " + mark);
  EXPECT_EQ(trimmed(8), "");  // the others are not marked
}

TEST_F(LibraryScreenTest, OpensTheDiscOfTheNumberTyped) {
  const auto opened = run({ctrl('E'), "3", "\r"});
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->disc.name, "weddings");
  EXPECT_EQ(opened->disc.root, data() / "weddings");
  // Opening a disc from the list chooses no account, which is told by 0; a disc opened from the
  // find list brings its account number.
  EXPECT_EQ(opened->account, 0);
  EXPECT_EQ(last_disc(data()), "weddings");
}

TEST_F(LibraryScreenTest, ARefusedDiscIsToldOnTheMessageRow) {
  refuse_ =
      "DATA DISC IN USE BY ANOTHER SESSION: host x, process 12, since 2026-12-22T09:00:00+0000";
  EXPECT_FALSE(run({ctrl('E'), "2", "\r"}));
  EXPECT_EQ(tried_, std::vector<std::string>{"portraits"});
  // The message is longer than the row, so its first 79 characters are shown.
  EXPECT_EQ(trimmed(19), refuse_.substr(0, 79));
  // The disc is remembered only once it has been opened; a refused one must not become the next
  // default.
  EXPECT_EQ(last_disc(data()), "");
}

TEST_F(LibraryScreenTest, WrongNumbersAndNamesAreTold) {
  constexpr const char* kBadName =
      "A DISC NAME: 1 TO 24 OF A-Z 0-9 - _, NOT A B C PRINTER BACKUPS DEFAULT LASTDISC";
  struct Case {
    std::vector<std::string> keys;
    const char* message;
  };
  // Names are checked without regard to case: lastdisc is refused like LASTDISC, and Weddings
  // clashes with weddings. The text searched for is shown in capitals.
  const Case cases[] = {
      {{ctrl('E'), "9", "\r"}, "NO DISC OF THAT NUMBER"},
      {{ctrl('E'), "x", "\r"}, "NO DISC OF THAT NUMBER"},
      {{ctrl('A'), "two words", "\r"}, kBadName},
      {{ctrl('A'), "lastdisc", "\r"}, kBadName},
      {{ctrl('A'), "Weddings", "\r"}, "THE LIBRARY HAS A DISC OF THAT NAME"},
      {{ctrl('F'), "zzz", "\r"}, "NO ACCOUNT NAME CONTAINS ZZZ"},
  };
  for (const Case& c : cases) {
    // Two cases in a row expect the same message, so a screen left from the case before could
    // satisfy the check by itself.
    Screen fresh;
    screen_ = fresh;
    keys_ = test::ScriptedKeys();
    std::vector<std::string> keys;
    for (const auto& k : c.keys) {
      // Each key is a string of one character, so words are split up as if typed.
      if (k.size() > 1 && k != "\r") {
        for (char ch : k) keys.push_back(std::string(1, ch));
      } else {
        keys.push_back(k);
      }
    }
    EXPECT_FALSE(run(keys));
    EXPECT_EQ(trimmed(19), c.message) << c.keys[0];
  }
}

TEST_F(LibraryScreenTest, ANewDiscIsMadeFromTheChosenDisc) {
  put_bytes(data() / "weddings" / "B" / "FINT.ZEM", record('\x09', "8X10", 47));
  // The disc opened last is what a bare return means at the question of the source. Without this
  // line the tables would come from default, which has no FINT.ZEM.
  remember_disc(data(), "weddings");
  std::vector<std::string> keys = {ctrl('A')};
  // The three answers are the disc name and the two label lines.
  for (char c : std::string("Spring\rSPRING 2027\rSECOND\r")) keys.push_back(std::string(1, c));
  keys.push_back("\r");  // the tables of the disc opened last
  EXPECT_FALSE(run(keys));
  EXPECT_EQ(trimmed(19), "DISC Spring MADE WITH THE STUDIO'S TABLES OF weddings");
  EXPECT_EQ(file_bytes(data() / "Spring" / "B" / "FINT.ZEM"),
            file_bytes(data() / "weddings" / "B" / "FINT.ZEM"));
  EXPECT_FALSE(fs::exists(data() / "Spring" / "B" / "CUSDIR.ZEM"));
  // Listed on the screen that follows, in its place by name.
  EXPECT_EQ(trimmed(2).substr(61), "SCREEN 1 OF 2");
  // Names are ordered without regard to case. By plain character codes the capital S would put
  // Spring before portraits.
  EXPECT_EQ(trimmed(13), "  3 Spring                   SPRING 2027");
  EXPECT_EQ(trimmed(15), "    4 PLACES FREE            NO ACCOUNTS");
}

TEST_F(LibraryScreenTest, TheQuestionOfTheSourceNamesTheDefault) {
  std::vector<std::string> keys = {ctrl('A')};
  // The keys stop after the second label line, so the question of the source is still on the
  // screen. No disc has been opened yet, so it offers the first one.
  for (char c : std::string("new1\rA\rB\r")) keys.push_back(std::string(1, c));
  EXPECT_FALSE(run(keys));
  EXPECT_EQ(trimmed(18), "COPY THE STUDIO'S TABLES FROM DISC NO. (RETURN: 1 default)?");
}

TEST_F(LibraryScreenTest, EscapeOnAQuestionGoesBack) {
  // The first escape drops the half-typed name, the second leaves the question of the disc number,
  // and the third is given to the list itself.
  EXPECT_FALSE(run({ctrl('A'), "n", "\x1b", ctrl('E'), "\x1b", "\x1b"}));
  EXPECT_FALSE(fs::exists(data() / "n"));
  EXPECT_TRUE(tried_.empty());
  // Had an earlier escape ended the screen, keys would be left over.
  EXPECT_EQ(keys_.left(), 0u);
}

TEST_F(LibraryScreenTest, FindListsMatchesAndOpensTheAccountChosen) {
  std::vector<std::string> keys = {ctrl('F')};
  // The blank in "Aunt Mary" is ignored when matching, so the text is found without it.
  for (char c : std::string("auntmary\r")) keys.push_back(std::string(1, c));
  EXPECT_FALSE(run(keys));
  EXPECT_EQ(trimmed(1), std::string(25, ' ') + "CUSTOMERS FOUND");
  EXPECT_EQ(trimmed(2), "NAMES CONTAINING: AUNTMARY");
  EXPECT_EQ(trimmed(3), " NO DISC                     ACCOUNT  CUSTOMER    PURCHASER");
  EXPECT_EQ(trimmed(5), "  1 default                     2     JONES       Aunt Mary");
  EXPECT_EQ(trimmed(6), "");
  EXPECT_EQ(trimmed(21), "<ESC>    RETURN TO LIBRARY      <CTRL-E> OPEN ACCOUNT");

  // The search is typed again from the start, this time followed by the choice of match 1.
  keys_ = test::ScriptedKeys();
  keys.push_back(ctrl('E'));
  keys.push_back("1");
  keys.push_back("\r");
  const auto opened = run(keys);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->disc.name, "default");
  // JONES is the second record of the directory, so this is the account number and not the number
  // in the list of matches.
  EXPECT_EQ(opened->account, 2);
}

TEST_F(LibraryScreenTest, ADiscThatCannotBeReadIsNamedWhenFinding) {
  put_bytes(data() / "broken" / "B" / "CUSDIR.ZEM", std::string(70, 'x'));
  std::vector<std::string> keys = {ctrl('F')};
  for (char c : std::string("smith\r")) keys.push_back(std::string(1, c));
  EXPECT_FALSE(run(keys));
  // The damaged disc does not stop the search: the match of the default disc is listed, and the
  // message row names what was not read.
  EXPECT_EQ(trimmed(5), "  1 default                     1     SMITH");
  EXPECT_EQ(trimmed(19),
            "NOT READ: broken: B:CUSDIR.ZEM is damaged: 70 bytes are not whole records");
}

TEST_F(LibraryScreenTest, ManyDiscsArePaged) {
  // These make seven discs with the three of the fixture. default stays first although d1 would
  // sort before it, so the first page holds default, d1 and d2.
  for (const char* d : {"d1", "d2", "d3", "d4"}) fs::create_directories(data() / d / "B");
  EXPECT_FALSE(run({}));
  EXPECT_EQ(trimmed(2).substr(61), "SCREEN 1 OF 3");
  EXPECT_EQ(trimmed(5).substr(0, 11), "  1 default");
  keys_ = test::ScriptedKeys();
  // The third CTRL-N finds no further page and stays on page 3, so CTRL-P leads to page 2. If the
  // pages wrapped round, it would not.
  EXPECT_FALSE(run({ctrl('N'), ctrl('N'), ctrl('N'), ctrl('P')}));
  EXPECT_EQ(trimmed(2).substr(61), "SCREEN 2 OF 3");
  EXPECT_EQ(trimmed(5), "  4 d3                       NO LABEL YET");
}

}  // namespace
}  // namespace zembra::library
