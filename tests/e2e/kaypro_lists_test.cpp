// The account directory of the real zembra on the KAYPRO console (--machine 2), reached
// from the main menu through the real set-up: the list editor's entries, prompt and marker
// stand one row lower with the picture, under their headings, as on the IBM PC.

#include <gtest/gtest.h>

#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

constexpr const char* kProgram = ZEMBRA_BINARY;

// A disc with a label (so the main menu comes up) and two accounts.
std::string master_file() {
  std::string master;
  for (int r = 1; r <= 34; ++r) {
    const std::string text = r == 3 ? "LIST DISC" : r == 31 ? "PORTRAITS BY ANN" : "";
    master += r == 3 || r >= 31 ? std::string(1, static_cast<char>(kLive)) + fit(text, 80)
                                : std::string(81, '\0');
  }
  return master;
}

// The pane with the account directory's entry prompt up, on one machine type.
std::vector<std::string> directory_prompt(int machine_type, const std::filesystem::path& dir,
                                          std::string& dump) {
  const std::filesystem::path data = dir / "data";
  std::filesystem::create_directories(data);
  Disc disc(data);
  const Record smith = test::record(kCusdir, {{"SMITH"}, {"1"}, {"N"}, {"06/14"}, {"07/01"}});
  const Record jones = test::record(kCusdir, {{"JONES"}, {"2"}, {"N"}, {"06/15"}, {"07/02"}});
  const Status saved = disc.replace_all(
      {{"B:MASINT.ZEM", master_file()},
       {"B:CUSDIR.ZEM", test::list_bytes(kCusdir, {smith, jones})}});
  EXPECT_TRUE(saved) << saved.error();
  Tmux tmux("kaypro-lists-" + std::to_string(machine_type), dir);
  tmux.start({kProgram, "--data", data.string(), "--machine", std::to_string(machine_type),
              "--printer", "dir:" + (dir / "printed").string(), "--date", "12/22/2026"},
             {"ASAN_OPTIONS=detect_leaks=0"});
  dump = tmux.dump();
  if (!tmux.wait_for("Version 1.23")) return {};
  tmux.keys({"Enter", "x"});
  if (!tmux.wait_for("ENTER COMMAND? ")) return {};
  tmux.key("C-e");
  // the marker comes after the prompt
  if (!tmux.wait_for("EDIT WHICH ENTRY? ") || !tmux.wait_for("^^^")) return {};
  dump = tmux.dump();
  return tmux.screen();
}

TEST(KayproLists, TheAccountDirectoryStandsOneRowLowerWithItsEntriesAndPrompt) {
  test::TempDir dir;
  std::string ibm_dump;
  std::string kaypro_dump;
  const std::vector<std::string> one = directory_prompt(1, dir.path() / "machine1", ibm_dump);
  const std::vector<std::string> two = directory_prompt(2, dir.path() / "machine2", kaypro_dump);
  ASSERT_EQ(one.size(), 24U) << ibm_dump;
  ASSERT_EQ(two.size(), 24U) << kaypro_dump;
  const std::string pictures = "\nmachine type 2:\n" + kaypro_dump + "machine type 1:\n" + ibm_dump;
  EXPECT_EQ(one[6].substr(0, 10), " 1   SMITH") << pictures;
  EXPECT_EQ(one[17].substr(0, 17), "EDIT WHICH ENTRY?") << pictures;
  EXPECT_EQ(one[18].substr(18, 3), "^^^") << pictures;
  EXPECT_EQ(two[0], std::string(80, ' ')) << pictures;
  // Heading rows 3 to 6 hold fewer status columns on machine type 2; their underline stays.
  EXPECT_EQ(two[6].substr(0, 20), "---  ----        ---") << pictures;
  for (std::size_t r = 0; r < 22; ++r) {
    if (r >= 2 && r <= 5) continue;
    EXPECT_EQ(two[r + 1], one[r]) << "row " << r + 1 << pictures;
  }
  EXPECT_EQ(two[23], one[23]) << pictures;
}

}  // namespace
}  // namespace zembra::e2e
