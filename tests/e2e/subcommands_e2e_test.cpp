// The subcommands of the real zembra beside a real session: a backup waits for the
// session's lock, shows that it waits on a terminal, and holds what the session saved.

#include <gtest/gtest.h>

#include <fstream>
#include <future>
#include <map>
#include <sstream>
#include <thread>

#include "support/files.h"
#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr const char* kBinary = ZEMBRA_BINARY;
constexpr const char* kTitle = "M E R I D A N E      Version 1.23";

// The data files of a disc's drive folders, by path.
std::map<std::string, std::string> drive_files(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const char* letter : {"A", "B", "C"}) {
    if (!fs::exists(root / letter)) continue;
    for (const auto& e : fs::directory_iterator(root / letter)) {
      if (e.path().filename() == "LOCK") continue;
      files[std::string(letter) + "/" + e.path().filename().string()] = test::file_bytes(e.path());
    }
  }
  return files;
}

class Subcommands : public ::testing::Test {
 protected:
  void SetUp() override {
    // A labelled disc whose studio has named itself: the session starts at the main menu.
    fs::create_directories(data() / "B");
    std::string master(34 * 81, '\0');
    auto put = [&](int record, const std::string& text) {
      std::string r(81, ' ');
      r[0] = 9;
      r.replace(1, text.size(), text);
      master.replace(static_cast<std::size_t>(record - 1) * 81, 81, r);
    };
    put(3, "OLD LABEL");
    put(4, "LINE TWO");
    for (int r = 31; r <= 34; ++r) put(r, r == 31 ? "PORTRAITS BY ANN" : "");
    std::ofstream(data() / "B" / "MASINT.ZEM", std::ios::binary) << master;
  }
  fs::path data() const { return dir_.path() / "data"; }
  fs::path archive() const { return dir_.path() / "saved.tar.xz"; }

  test::TempDir dir_;
};

TEST_F(Subcommands, ABackupWaitsForTheSessionAndHoldsWhatItSaved) {
  Tmux session("backup-session", dir_.path());
  session.start({kBinary, "--data", data().string(), "--printer",
                 "dir:" + (dir_.path() / "printed").string(), "--date", "12/22/2026"});
  ASSERT_TRUE(session.wait_for(kTitle)) << session.dump();

  // The backup runs in a terminal of its own, so that its progress line shows.
  Tmux waiting("backup-waiting", dir_.path());
  const std::string command = std::string("'") + kBinary + "' backup --data '" + data().string() +
                              "' --to '" + archive().string() + "' --wait 60; echo status=$?; " +
                              "sleep 60";
  waiting.start({"/bin/sh", "-c", command});
  ASSERT_TRUE(waiting.wait_for("zembra backup: waiting for disc default")) << waiting.dump();
  EXPECT_FALSE(fs::exists(archive()));

  // The session saves a new label, and ends.
  session.keys({"Enter", "Enter", "Enter", "x"});
  ASSERT_TRUE(session.wait_for("ENTER LABEL")) << session.dump();
  session.type("NEW LABEL");
  session.key("Enter");
  ASSERT_TRUE(session.wait_for_at(3, 1, "LINE  2   : ")) << session.dump();
  session.type("SAVED IN THE SESSION");
  session.key("Enter");
  ASSERT_TRUE(session.wait_for_at(19, 10, "DATA DISC LABEL:  NEW LABEL")) << session.dump();
  session.keys({"BSpace", "x"});

  ASSERT_TRUE(waiting.wait_for("status=0", 30s)) << waiting.dump();
  EXPECT_EQ(waiting.row(1), archive().string() + std::string(80 - archive().string().size(), ' '))
      << "the progress line is cleared before the output\n"
      << waiting.dump();

  // The archive holds the disc as the session left it.
  const Ran restored =
      run({kBinary, "restore", archive().string(), "--data", data().string(), "--as", "check"});
  ASSERT_EQ(restored.status, 0) << restored.err;
  const auto saved = drive_files(data());
  EXPECT_EQ(drive_files(data() / "check"), saved);
  EXPECT_EQ(saved.at("B/MASINT.ZEM").substr(2 * 81 + 1, 9), "NEW LABEL");
}

TEST_F(Subcommands, AreRunByTheRealProgramWithTheirStatusAndMessages) {
  const Ran none = run({kBinary, "find", "anybody", "--data", data().string()});
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.out, "");
  EXPECT_EQ(none.err, "");
  const Ran bad = run({kBinary, "export", "--data", data().string(), "--account", "x"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err,
            "zembra export: bad value for --account: \"x\" (an account number from 1 to 99)\n");
  const Ran main_help = run({kBinary, "--help"});
  EXPECT_NE(main_help.out.find("zembra find|backup|restore|export|print (each has --help)"),
            std::string::npos)
      << main_help.out;
  const Ran help = run({kBinary, "print", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("usage: zembra print --account N --reports LIST")) << help.out;
  // A backup that waits with its messages in a pipe: no progress line, one line at the end.
  fs::create_directories(data() / "C");
  std::ofstream(data() / "C" / "LOCK") << "";
  std::promise<void> holding;
  std::thread holder([&] {
    holding.set_value();
    run({"flock", (data() / "C" / "LOCK").string(), "sleep", "3"});
  });
  holding.get_future().wait();
  std::this_thread::sleep_for(500ms);
  const Ran busy = run(
      {kBinary, "backup", "--data", data().string(), "--to", archive().string(), "--wait", "1"});
  holder.join();
  EXPECT_EQ(busy.status, 2);
  EXPECT_EQ(busy.out, "");
  EXPECT_EQ(busy.err, "zembra backup: disc default: DATA DISC IN USE BY ANOTHER SESSION: " +
                          (data() / "C").string() +
                          ": not backed up\nzembra backup: nothing backed up\n");
}

}  // namespace
}  // namespace zembra::e2e
