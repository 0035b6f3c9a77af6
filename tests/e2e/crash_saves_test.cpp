// The program killed (SIGKILL, no chance to tidy up) at every step of its file writes on the
// way to a save: its test build (zembra_faulty) reads ZEMBRA_KILL_AT_STEP=N and kills itself
// before the Nth write, fsync, rename or unlink of its data disc. After every kill and a new
// start, the files saved together must be all from before the save or all from after it,
// byte for byte, and the system must work on what is there.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <thread>

#include "support/test_machine.h"
#include "tmux.h"

namespace zembra::e2e {
namespace {

using namespace std::chrono_literals;

constexpr const char* kProgram = ZEMBRA_FAULTY_BINARY;
constexpr const char* kMenuTitle = "M E R I D A N E      Version 1.23";
constexpr const char* kAccountMenuTitle = "ACCOUNT DATA ENTRY SELECTION MENU";
constexpr const char* kCommand = "ENTER COMMAND? ";
constexpr int kKilled = 128 + 9;
// The start program's write of the date into the master file takes steps 1 to 4 (write,
// fsync, rename, fsync of the folder).
constexpr int kFirstStepAfterStart = 5;
constexpr int kLastStepTried = 90;

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<no file>";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string fill(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

std::string form_rec(const std::string& text) {
  return "\x09" + fill(text, 80);
}
std::string blank_rec() {
  return std::string(81, '\0');
}
std::string int16(int v) {
  return std::string{static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
}
std::string list_end(std::size_t length) {
  return "\xff" + fill("LR", length - 1);
}

using Files = std::map<std::string, std::string>;

class CrashSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    tmux_ = std::make_unique<Tmux>(std::string("crash-") + info->name(), dir_.path());
  }

  std::filesystem::path data() const { return dir_.path() / "data"; }
  std::filesystem::path drive() const { return data() / "B"; }
  std::filesystem::path status_path() const { return dir_.path() / "status"; }

  void put(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(drive());
    std::ofstream(drive() / name, std::ios::binary) << bytes;
  }

  Files snapshot(const std::vector<std::string>& names) const {
    Files f;
    for (const std::string& n : names) f[n] = contents(drive() / n);
    return f;
  }

  // A new run in a fresh pane; kill_at: the step to die at, or 0 for none.
  void launch(int kill_at) {
    end_last_run();
    std::filesystem::remove(status_path());
    const std::filesystem::path script = dir_.path() / "crash.sh";
    {
      std::ofstream s(script);
      if (kill_at > 0) s << "export ZEMBRA_KILL_AT_STEP=" << kill_at << "\n";
      for (const std::string& w :
           {std::string(program_), std::string("--data"), data().string(), std::string("--printer"),
            "dir:" + (dir_.path() / "printed").string(), std::string("--date"),
            std::string("12/22/2026")}) {
        s << "'" << w << "' ";
      }
      s << "\necho $? > '" << status_path().string() << ".tmp'\n";
      s << "mv '" << status_path().string() << ".tmp' '" << status_path().string() << "'\n";
    }
    t().start({"/bin/sh", script.string()}, {"ASAN_OPTIONS=detect_leaks=0"});
    if (!keeper_) {
      // A second session keeps the server up while the runs' sessions come and go.
      t().tmux({"new-session", "-d", "-s", "keep", "sleep", "3600"});
      keeper_ = true;
    }
  }

  // Ends the last run's session and waits until its processes are gone.
  void end_last_run() {
    if (!keeper_) return;
    std::vector<pid_t> pids;
    const pid_t shell = t().pane_pid();
    if (shell > 0) {
      pids.push_back(shell);
      std::istringstream children(contents("/proc/" + std::to_string(shell) + "/task/" +
                                           std::to_string(shell) + "/children"));
      for (long pid = 0; children >> pid;) pids.push_back(static_cast<pid_t>(pid));
    }
    t().tmux({"kill-session", "-t", "main"});
    // Gone, or a zombie nobody reaps: either way it holds nothing any more.
    auto alive = [](pid_t pid) {
      const std::string stat = contents("/proc/" + std::to_string(pid) + "/stat");
      const std::size_t paren = stat.rfind(')');
      return paren != std::string::npos && paren + 2 < stat.size() && stat[paren + 2] != 'Z';
    };
    for (const pid_t pid : pids) {
      for (int i = 0; i < 200 && alive(pid); ++i) std::this_thread::sleep_for(25ms);
    }
  }

  bool ended() const { return std::filesystem::exists(status_path()); }
  int status() const { return ended() ? std::stoi(contents(status_path())) : -1; }

  // Waits for text at row r, column c: false when the program ends first (or, with a
  // failure, when neither happens in time).
  bool see(int r, int c, const std::string& text) {
    const auto end = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < end) {
      if (t().text(r, c, static_cast<int>(text.size())) == text) return true;
      if (ended()) return false;
      std::this_thread::sleep_for(30ms);
    }
    ADD_FAILURE() << "neither \"" << text << "\" at " << r << "," << c << " nor an end\n"
                  << t().dump();
    return false;
  }

  void choose(int down) {
    for (int i = 0; i < down; ++i) t().key("Enter");
    t().key("x");
  }
  void field(const std::string& text) {
    if (!text.empty()) t().type(text);
    t().key("Enter");
  }

  // From the main menu into account 1; false when the program ends on the way.
  bool into_account() {
    if (!see(3, 19, kMenuTitle)) return false;
    t().keys({"Enter", "x"});
    if (!see(19, 1, kCommand)) return false;
    t().key("C-e");
    if (!see(18, 1, "EDIT WHICH ENTRY? ")) return false;
    field("1");
    return see(1, 23, kAccountMenuTitle);
  }

  // The common part of every old state: a named, labelled disc with account 1 of SMITH,
  // two print sizes and a proof directory of twelve.
  void put_account() {
    std::string master;
    for (int r = 1; r <= 34; ++r) {
      if (r == 3) {
        master += form_rec("CRASH TEST DISC");
      } else if (r == 4) {
        master += form_rec("");
      } else if (r == 31) {
        master += form_rec("PORTRAITS BY ANN");
      } else if (r >= 32) {
        master += form_rec("");
      } else {
        master += blank_rec();
      }
    }
    put("MASINT.ZEM", master);
    put("FINT.ZEM", "\x09" + fill("5X7", 46) + "\x09" + fill("8X10", 46) + list_end(47));
    std::string proofs;
    for (int k = 1; k <= 12; ++k) {
      proofs += "\x09" + std::string(20, ' ') + fill(std::to_string(k), 3) + "  H  ";
    }
    put("IDE01.ZEM", proofs + list_end(29));
    put("NDE01.ZEM", "\x09" + fill("JONES", 10) + list_end(11));
    put("CUSDIR.ZEM", "\x09" + fill("SMITH", 10) + fill("1", 4) + "N" + fill("06/14", 5) +
                          std::string(45, ' ') + "\x09" + fill("TAYLOR", 10) + fill("2", 4) + "R" +
                          std::string(50, ' '));
  }

  struct Scenario {
    std::function<void()> prepare;            // writes the old state
    std::vector<std::string> files;           // the files of the save
    std::function<bool()> drive;              // keys to the save; false when the run ends
    std::function<void(const Files&)> after;  // checks after a restart on what is there
  };

  // Marks in a run without a kill the states the files pass through.
  void checkpoint() {
    if (recording_) {
      const Files now = snapshot(files_);
      for (const auto& [name, bytes] : now) versions_[name].insert(bytes);
      states_.insert(now);
      final_ = now;
    }
  }

  void run_scenario(const Scenario& s) {
    files_ = s.files;
    auto reset = [&] {
      std::filesystem::remove_all(data());
      s.prepare();
    };

    // Is the kill switch there at all? Step 1 is the start program's first write.
    reset();
    launch(1);
    for (int i = 0; i < 200 && !ended() && !t().shows(kMenuTitle); ++i) {
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(ended()) << "the test build does not die at step 1";
    ASSERT_EQ(status(), kKilled);

    // The run without a kill gives the new state and the states on the way.
    reset();
    const Files old = snapshot(s.files);
    for (const auto& [name, bytes] : old) versions_[name].insert(bytes);
    states_.insert(old);
    launch(0);
    recording_ = true;
    ASSERT_TRUE(s.drive()) << t().dump();
    checkpoint();
    recording_ = false;
    for (const auto& [name, bytes] : final_) {
      EXPECT_NE(bytes, old.at(name)) << name << " is changed by the save";
    }

    int kills = 0;
    bool some_old = false;
    bool some_new = false;
    for (int n = kFirstStepAfterStart; n <= kLastStepTried; ++n) {
      reset();
      launch(n);
      const bool through = s.drive();
      if (through) {
        // Past the last step of the save: the run is the one without a kill.
        EXPECT_FALSE(ended());
        EXPECT_EQ(snapshot(s.files), final_) << "N=" << n;
        std::cout << "[ crash    ] N=" << n << ": no kill, the save is complete\n";
        EXPECT_GT(kills, 0);
        EXPECT_TRUE(some_old) << "some kill left the files of before the save";
        EXPECT_TRUE(some_new) << "some kill left the files of after the save";
        return;
      }
      for (int i = 0; i < 100 && !ended(); ++i) std::this_thread::sleep_for(50ms);
      ASSERT_EQ(status(), kKilled) << "N=" << n << "\n" << t().dump();
      ++kills;
      std::string line;
      for (const auto& [name, bytes] : snapshot(s.files)) {
        EXPECT_TRUE(versions_[name].count(bytes) > 0)
            << "N=" << n << ": " << name << " is neither old nor new (a torn write):\n"
            << testing::PrintToString(bytes);
        line += " " + name + (bytes == old.at(name) ? " old" : " new");
      }
      std::error_code ec;
      for (const auto& e : std::filesystem::directory_iterator(drive(), ec)) {
        const std::string file = e.path().filename().string();
        if (e.path().extension() == ".new" || file == "COMMIT") line += "; left: " + file;
      }

      // The system starts again on what is there: the files of the save are then all from
      // one side of a save, byte for byte.
      launch(0);
      ASSERT_TRUE(see(3, 19, kMenuTitle)) << "N=" << n << "\n" << t().dump();
      const Files recovered = snapshot(s.files);
      const bool all_old = recovered == old;
      some_old = some_old || all_old;
      some_new = some_new || recovered == final_;
      EXPECT_TRUE(states_.count(recovered) > 0)
          << "N=" << n << ": the files of the save are from different saves:" << line;
      for (const auto& e : std::filesystem::directory_iterator(drive(), ec)) {
        const std::string file = e.path().filename().string();
        EXPECT_FALSE(e.path().extension() == ".new" || file == "COMMIT")
            << "N=" << n << ": " << file << " left after the start";
      }
      std::cout << "[ crash    ] N=" << n << ": killed;" << line << "; after the start: "
                << (all_old               ? "old"
                    : recovered == final_ ? "new"
                                          : "between")
                << "\n";
      ASSERT_TRUE(into_account()) << "N=" << n << "\n" << t().dump();
      if (s.after) s.after(recovered);
      if (HasFatalFailure()) return;
    }
    FAIL() << "the save never completed up to step " << kLastStepTried;
  }

  Tmux& t() { return *tmux_; }

  test::TempDir dir_;
  std::unique_ptr<Tmux> tmux_;
  std::vector<std::string> files_;
  std::map<std::string, std::set<std::string>> versions_;
  std::set<Files> states_;  // the files of the save together, as a run without a kill has them
  Files final_;
  bool recording_ = false;
  bool keeper_ = false;
  const char* program_ = kProgram;
};

std::string photo(int purchaser, int size, char kind, const std::string& qty,
                  const std::string& proof);

// The program's own process (a child of the pane's shell).
pid_t program_pid(pid_t shell) {
  std::istringstream children(
      contents("/proc/" + std::to_string(shell) + "/task/" + std::to_string(shell) + "/children"));
  long pid = 0;
  children >> pid;
  return static_cast<pid_t>(pid);
}

// A named pipe in place of the purchaser list: the list says so and the session still ends
// at once on SIGTERM (a blocking open would hold it for ever).
TEST_F(CrashSaves, ANamedPipeForADataFileIsRefusedAndNothingHangs) {
  program_ = ZEMBRA_BINARY;
  put_account();
  std::filesystem::remove(drive() / "NDE01.ZEM");
  ASSERT_EQ(::mkfifo((drive() / "NDE01.ZEM").c_str(), 0644), 0);
  launch(0);
  ASSERT_TRUE(into_account()) << t().dump();
  choose(5);  // SEPARATE PHOTOGRAPH PURCHASE
  ASSERT_TRUE(see(24, 1, "FILE CANNOT BE READ  B:NDE01.ZEM: NOT A DATA FILE")) << t().dump();
  const pid_t pid = program_pid(t().pane_pid());
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGTERM);
  for (int i = 0; i < 100 && !ended(); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_EQ(status(), 128 + SIGTERM);
}

// A data disc mounted read-only: the program starts, says so on the menu, shows and prints
// the lists, and a save says why it cannot be made. (Needs the right to mount a tmpfs.)
TEST_F(CrashSaves, AReadOnlyDataDiscStartsAndSaysSo) {
  program_ = ZEMBRA_BINARY;
  std::filesystem::create_directories(data());
  if (std::system(("mount -t tmpfs zembra-ro '" + data().string() + "' 2>/dev/null").c_str()) !=
      0) {
    GTEST_SKIP() << "no right to mount a tmpfs here";
  }
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { [[maybe_unused]] int r = std::system(("umount '" + at.string() + "'").c_str()); }
  } unmount{data()};
  put_account();
  put("FDE01.ZEM", photo(1, 1, 'F', "2", "3") + list_end(11));
  ASSERT_EQ(std::system(("mount -o remount,ro '" + data().string() + "'").c_str()), 0);
  const Files old = snapshot({"MASINT.ZEM", "NDE01.ZEM"});
  launch(0);
  ASSERT_TRUE(see(3, 19, kMenuTitle)) << t().dump();
  ASSERT_TRUE(see(24, 1, "DATA DISC IS READ-ONLY  -  NOTHING CAN BE SAVED")) << t().dump();
  ASSERT_TRUE(into_account()) << t().dump();
  choose(5);
  ASSERT_TRUE(see(6, 1, " 1     JONES")) << t().dump();
  ASSERT_TRUE(see(19, 1, kCommand)) << t().dump();
  t().key("C-l");  // the listing goes to the printer all the same
  auto printed = [&] {
    std::error_code ec;
    return std::filesystem::exists(dir_.path() / "printed", ec) &&
           !std::filesystem::is_empty(dir_.path() / "printed", ec);
  };
  for (int i = 0; i < 200 && !printed(); ++i) std::this_thread::sleep_for(25ms);
  EXPECT_TRUE(printed()) << t().dump();
  ASSERT_TRUE(see(19, 1, kCommand)) << t().dump();
  t().key("C-a");
  ASSERT_TRUE(see(8, 8, "^^^^^^^^^^")) << t().dump();
  for (const char* v : {"BROWN", "8X10", "D", "3", "7"}) field(v);
  ASSERT_TRUE(see(8, 1, " 3 ")) << t().dump();
  t().key("Escape");
  ASSERT_TRUE(see(19, 1, "FILES NOT SAVED  -  B:")) << t().dump();
  EXPECT_NE(t().text(19, 1, 80).find("Read-only"), std::string::npos) << t().dump();
  EXPECT_EQ(snapshot({"MASINT.ZEM", "NDE01.ZEM"}), old);
}

// The shipped program has no kill switch: the variable of the test build does nothing.
TEST_F(CrashSaves, TheProgramAsShippedIgnoresTheKillSwitch) {
  program_ = ZEMBRA_BINARY;
  put_account();
  launch(1);
  ASSERT_TRUE(see(3, 19, kMenuTitle)) << t().dump();
  EXPECT_FALSE(ended());
}

std::string photo(int purchaser, int size, char kind, const std::string& qty,
                  const std::string& proof) {
  return "\x09" + int16(purchaser) + int16(size) + kind + fill(qty, 2) + fill(proof, 3);
}

TEST_F(CrashSaves, SeparatePhotographListWithItsPurchasers) {
  Scenario s;
  s.files = {"FDE01.ZEM", "NDE01.ZEM"};
  s.prepare = [&] {
    put_account();
    put("FDE01.ZEM", photo(1, 1, 'F', "2", "3") + list_end(11));
  };
  s.drive = [&] {
    if (!into_account()) return false;
    choose(5);  // SEPARATE PHOTOGRAPH PURCHASE
    if (!see(19, 1, kCommand)) return false;
    t().key("C-a");
    if (!see(8, 8, "^^^^^^^^^^")) return false;
    for (const char* v : {"BROWN", "8X10", "D", "3", "7"}) field(v);
    if (!see(8, 1, " 3 ")) return false;
    t().key("Escape");
    return see(1, 23, kAccountMenuTitle);
  };
  s.after = [&](const Files& now) {
    // The list shows what the file holds: one entry or two.
    choose(5);
    ASSERT_TRUE(see(6, 1, " 1     JONES")) << t().dump();
    const bool two = now.at("FDE01.ZEM").size() > 2 * 11 && now.at("FDE01.ZEM")[11] == 9;
    ASSERT_TRUE(see(19, 1, kCommand)) << t().dump();
    EXPECT_EQ(t().text(7, 1, 3), two ? " 2 " : "   ") << t().dump();
    if (two) {
      EXPECT_EQ(t().text(7, 23, 4), "8X10");
    }
  };
  run_scenario(s);
}

TEST_F(CrashSaves, FactSheetWithTheCustomerDirectory) {
  Scenario s;
  s.files = {"CUST01.ZEM", "CUSDIR.ZEM"};
  s.prepare = [&] {
    put_account();
    std::string cust;
    for (int r = 1; r <= 15; ++r) {
      if (r == 4) {
        cust += form_rec(fill("1", 10) + fill("06/14", 10) + "N    " + fill("", 10) +
                         fill("JOHN", 15) + "SMITH");
      } else if (r >= 5) {
        cust += form_rec("");
      } else {
        cust += blank_rec();
      }
    }
    put("CUST01.ZEM", cust);
  };
  s.drive = [&] {
    if (!into_account()) return false;
    choose(3);  // CUSTOMER FACT SHEET
    if (!see(4, 54, "SMITH")) return false;
    for (const char* v : {"", "07/04/87", "R", "", "JAMES"}) field(v);
    t().type("SMITHERS");
    if (!see(4, 54, "SMITHERS")) return false;
    t().keys({"Enter", "Escape"});
    return see(1, 23, kAccountMenuTitle);
  };
  s.after = [&](const Files& now) {
    // The fact sheet shows the stored name, and the directory what it holds.
    const bool new_sheet = now.at("CUST01.ZEM").find("SMITHERS") != std::string::npos;
    choose(3);
    ASSERT_TRUE(see(4, 54, new_sheet ? "SMITHERS" : "SMITH    ")) << t().dump();
    EXPECT_EQ(t().text(4, 23, 5), new_sheet ? "JAMES" : "JOHN ");
  };
  run_scenario(s);
}

TEST_F(CrashSaves, AlbumPagesWithTheAlbumIndex) {
  Scenario s;
  s.files = {"APR01.ZEM", "ADE01.ZEM"};
  s.prepare = [&] {
    put_account();
    put("ADE01.ZEM", "\x09" + int16(1) + fill("10X10", 10) + " 1 " + " 1 " + fill(" 1-5X7,", 45) +
                         "\xff" + int16(0) + std::string(61, ' '));
    put("APR01.ZEM",
        "\x09" + int16(1) + "F " + fill("3", 12) + "\xff" + int16(0) + std::string(14, ' '));
  };
  s.drive = [&] {
    if (!into_account()) return false;
    choose(6);  // ALBUM PURCHASE
    if (!see(19, 1, kCommand)) return false;
    t().key("C-e");
    if (!see(18, 1, "EDIT WHICH ENTRY? ")) return false;
    field("1");
    field("");
    field("");  // the entry kept as it is: saved at once, then its pages
    if (!see(3, 1, "PURCHASER:  JONES") || !see(19, 1, kCommand)) return false;
    checkpoint();
    t().key("C-a");
    if (!see(10, 7, "^")) return false;
    for (const char* v : {"2", "8X10", "D", "O", "4", "5"}) field(v);
    if (!see(10, 1, " 3 ")) return false;
    t().key("Escape");
    return see(1, 26, "ALBUM DATA ENTRY SUMMARY") && see(19, 1, kCommand);
  };
  s.after = [&](const Files& now) {
    // The album index shows the page count its file holds.
    choose(6);
    ASSERT_TRUE(see(19, 1, kCommand)) << t().dump();
    const std::string ade = now.at("ADE01.ZEM");
    ASSERT_GE(ade.size(), 19U);
    EXPECT_EQ(t().text(6, 1, 25), " 1    JONES       10X10  ") << t().dump();
    EXPECT_EQ(t().text(6, 29, 3), ade.substr(16, 3)) << t().dump();
  };
  run_scenario(s);
}

}  // namespace
}  // namespace zembra::e2e
