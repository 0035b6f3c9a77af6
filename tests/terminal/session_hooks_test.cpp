// The session shows the screen before work that may block: a save shows its "BEING
// SAVED" screen before the files are written, a listing its message before the job goes
// out; what a printer failure leaves out of the message row goes to the log.

#include "start/session_hooks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "start/flow_support.h"
#include "start/printers.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

namespace fs = std::filesystem;

// What the terminal was shown, and what the disc and the printer folder held just then.
struct Shown {
  Screen screen;
  bool sizes_saved = false;
  bool job_out = false;
};

class Recorder : public ScreenView {
 public:
  Recorder(fs::path sizes, fs::path jobs) : sizes_(std::move(sizes)), jobs_(std::move(jobs)) {}
  void show(const Screen& screen) override {
    std::error_code ec;
    shown.push_back({screen, fs::exists(sizes_), !fs::is_empty(jobs_, ec) && !ec});
  }
  std::vector<Shown> shown;

 private:
  fs::path sizes_;
  fs::path jobs_;
};

TEST(SessionHooks, SaveAndPrintJobShowTheScreenBeforeTheyBegin) {
  test::TestMachine m;
  m.put_file("B:MASINT.ZEM", flow::ready_master());
  // Two print sizes typed and saved with ESC; the list opened again and listed.
  flow::push_keys(m, flow::script({flow::kTwoSizes, "<CR><CR>X<CR>X<^L>"}));
  const fs::path jobs = m.dir.path() / "jobs";
  fs::create_directories(jobs);
  auto made = make_printer("dir:" + jobs.string(), m.dir.path());
  ASSERT_TRUE(made) << made.error();
  auto& printer = made.value();
  Recorder terminal(m.dir.path() / "B" / "FINT.ZEM", jobs);
  Console console(m.screen, m.keys, &terminal);
  Machine machine(console, m.disc, *printer, m.clock);
  {
    const SessionHooks hooks(
        console, [](std::string_view) {}, m.disc, *printer);
    const StartResult start = start_program(m.block, machine, StartSettings{});
    EXPECT_THROW(run_programs(m.block, machine, start.first, all_programs()), test::ScriptEnded);
  }
  ASSERT_TRUE(fs::exists(m.dir.path() / "B" / "FINT.ZEM"));
  ASSERT_FALSE(fs::is_empty(jobs));
  bool saving_seen = false;
  bool listing_seen = false;
  for (const Shown& s : terminal.shown) {
    if (s.screen.text(10, 26, 34) == "DATA INIT/ENTRY FILES BEING SAVED " && !s.sizes_saved) {
      saving_seen = true;
    }
    if (s.screen.text(19, 1, 26) == "LISTING OUTPUT TO PRINTER " && !s.job_out) {
      listing_seen = true;
    }
  }
  EXPECT_TRUE(saving_seen) << "the save's message reached the terminal before the save";
  EXPECT_TRUE(listing_seen) << "the listing's message reached the terminal before the job";
  // Once the session is over the disc and the printer no longer call on its console.
  const std::size_t calls = terminal.shown.size();
  RecordFile f(m.disc, "B:FINT.ZEM", 47);
  f.write(3, "\x09X");
  EXPECT_TRUE(f.close());
  PrintJob job(*printer);
  job.line("AFTER");
  EXPECT_EQ(job.finish().error(), "");
  EXPECT_EQ(terminal.shown.size(), calls);
}

// A job to a destination the operator chose names it once, at the next key, without a beep;
// the default destination says nothing.
TEST(SessionHooks, AJobToAChosenDestinationNamesItOnce) {
  struct Case {
    bool chosen;
    std::string row24_after_first;
  };
  for (const Case& c : {Case{true, "PRINT JOBS GO TO file:JOBS.TXT"}, Case{false, ""}}) {
    SCOPED_TRACE(c.chosen);
    test::TestMachine m;
    auto made = make_printer("file:" + (m.dir.path() / "JOBS.TXT").string(), m.dir.path());
    ASSERT_TRUE(made) << made.error();
    auto& printer = made.value();
    Console console(m.screen, m.keys);
    const SessionHooks hooks(
        console, [](std::string_view) {}, m.disc, *printer, c.chosen ? "file:JOBS.TXT\x07" : "");
    m.type("ab");
    for (const char* key : {"a", "b"}) {
      PrintJob job(*printer);
      job.line("ONE PAGE");
      EXPECT_TRUE(job.finish());
      EXPECT_EQ(console.poll_key(), key);
      if (std::string(key) == "a") {
        EXPECT_EQ(m.trimmed(24), c.row24_after_first);
        for (int col = 1; col < 80; ++col) m.screen.at(24, col).ch = ' ';
      } else {
        EXPECT_EQ(m.trimmed(24), "");  // once only
      }
    }
    EXPECT_EQ(m.screen.beeps, 0);
  }
}

}  // namespace
}  // namespace zembra
