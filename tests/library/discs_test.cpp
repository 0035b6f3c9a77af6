/*
 * Checks which folders of a library count as discs, and how they are listed and looked up, on
 * folder trees built in a temporary directory. A disc is a folder with an acceptable name and a
 * drive folder such as B directly inside it. A library that has a drive folder at its own top is
 * itself the disc called default. Each test builds its tree first, since listing and lookup go by
 * the folders they find.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "library/library.h"
#include "support/test_machine.h"

namespace zembra::library {
namespace {

TEST(DiscName, Rule) {
  struct Case {
    const char* name;
    bool valid;
  };
  // The cases cover length, first character, character set and reserved names. Reserved names are
  // refused in any case but only as whole names, so defaults passes. Single letters A to C are
  // refused like the drive folders, while D is free.
  const Case cases[] = {
      {"weddings-2026", true},
      {"W", true},
      {"9to5_b", true},
      {"abcdefghijklmnopqrstuvwx", true},    // 24
      {"abcdefghijklmnopqrstuvwxy", false},  // 25
      {"", false},
      {"-first", false},
      {"_first", false},
      {"two words", false},
      {"../up", false},
      {"a/b", false},
      {".hidden", false},
      {"caf\xc3\xa9", false},
      {"A", false},
      {"b", false},
      {"c", false},
      {"D", true},
      {"printer", false},
      {"PRINTER", false},
      {"Backups", false},
      {"DEFAULT", false},
      {"defaults", true},
      {"LastDisc", false},  // the library's note of the last disc opened
  };
  for (const Case& c : cases) EXPECT_EQ(valid_disc_name(c.name), c.valid) << c.name;
}

void make(const std::filesystem::path& p) {
  std::filesystem::create_directories(p);
}

TEST(Discs, ListedByNameWithTheFirstLayoutAsDefault) {
  test::TempDir dir;
  const auto& d = dir.path();
  make(d / "B");  // the first layout
  make(d / "PRINTER");
  make(d / "backups" / "x" / "B");
  make(d / "zeta" / "C");
  make(d / "Alpha" / "A");
  make(d / "beta" / "B");
  make(d / "empty");           // no drive folder: not a disc
  make(d / "bad name" / "B");  // not a disc name
  std::ofstream(d / "file") << "x";
  const auto list = discs(d);
  std::vector<std::string> names;
  for (const auto& e : list) names.push_back(e.name);
  // The default disc comes first although beta sorts before it. PRINTER and backups are left out
  // as reserved names.
  EXPECT_EQ(names, (std::vector<std::string>{"default", "Alpha", "beta", "zeta"}));
  EXPECT_EQ(list[0].root, d);
  EXPECT_EQ(list[1].root, d / "Alpha");
}

TEST(Discs, LibraryWithoutTheFirstLayoutOrWithoutAnything) {
  test::TempDir dir;
  EXPECT_TRUE(discs(dir.path() / "missing").empty());
  EXPECT_TRUE(discs(dir.path()).empty());
  make(dir.path() / "one" / "B");
  ASSERT_EQ(discs(dir.path()).size(), 1u);
  EXPECT_EQ(discs(dir.path())[0].name, "one");
}

TEST(Discs, FoundInAnyCaseKeepingTheTypedName) {
  test::TempDir dir;
  make(dir.path() / "Weddings" / "B");
  make(dir.path() / "B");
  for (const char* asked : {"weddings", "WEDDINGS", "Weddings"}) {
    // The folder's own spelling is returned, whatever case was asked for.
    const auto found = find_disc(dir.path(), asked);
    ASSERT_TRUE(found.has_value()) << asked;
    EXPECT_EQ(found->name, "Weddings");
    EXPECT_EQ(found->root, dir.path() / "Weddings");
  }
  ASSERT_TRUE(find_disc(dir.path(), "Default").has_value());
  EXPECT_EQ(find_disc(dir.path(), "default")->root, dir.path());
  EXPECT_FALSE(find_disc(dir.path(), "portraits").has_value());
  EXPECT_FALSE(find_disc(dir.path(), "../Weddings").has_value());
}

}  // namespace
}  // namespace zembra::library
