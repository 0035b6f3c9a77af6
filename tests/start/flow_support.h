#pragma once
// Whole-system runs for the flow tests: the start program, then the trampoline over every
// program, driven by a key script, until the keys run out.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "start/system.h"
#include "support/test_machine.h"

namespace zembra::flow {

// Push a key script: "<CR>", "<ESC>", "<BS>" and "<^A>" (a control key) name one key each;
// every other character is one key of its own.
inline void push_keys(test::TestMachine& m, std::string_view keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    if (keys[i] == '<') {
      const std::size_t end = keys.find('>', i);
      const std::string_view name = keys.substr(i + 1, end - i - 1);
      i = end;
      if (name == "CR") {
        m.enter();
      } else if (name == "ESC") {
        m.esc();
      } else if (name == "BS") {
        m.key("\b");
      } else if (name.size() == 2 && name[0] == '^') {
        m.ctrl(name[1]);
      } else {
        ADD_FAILURE() << "unknown key name <" << name << ">";
      }
      continue;
    }
    m.key(std::string(1, keys[i]));
  }
}

// Key scripts one after another.
inline std::string script(std::initializer_list<std::string_view> parts) {
  std::string s;
  for (auto p : parts) s += p;
  return s;
}

// A master initialization file with the date record, a disc label (records 3 and 4) and a
// live studio identification (record 31), so the system starts at the main menu.
inline std::string ready_master() {
  std::string master(81 * 31, ' ');
  auto put = [&](int record, std::string_view text) {
    const std::size_t at = static_cast<std::size_t>(record - 1) * 81;
    master[at] = 9;
    master.replace(at + 1, text.size(), text);
  };
  put(1, "");
  put(3, "WEDDINGS 1987");
  put(4, "DISC TWO");
  put(31, "STUDIO ONE");
  return master;
}

// How a session is started: the disc it finds and the start program's settings.
struct Session {
  bool ready = true;  // the disc has a label and a studio identification
  int machine_type = 1;
  int data_drive = 2;
  int function_number = 0;
  std::string date = "12/22/2026";
  bool studio = false;  // ask for the studio identification form first
};

inline std::string drive_prefix(int data_drive) {
  return std::string(1, static_cast<char>('A' + data_drive - 1)) + ":";
}

inline std::string master_name(const Session& session) {
  std::string name = drive_prefix(session.data_drive) + "MASINT";
  if (session.function_number != 0) name += std::to_string(session.function_number % 10);
  return name + ".ZEM";
}

// Run the start program and then the trampoline until the keys run out. Returns false when
// the system went back to the operating system instead.
inline bool start_session(test::TestMachine& m, const Session& session) {
  StartSettings s;
  s.date = session.date;
  s.machine_type = session.machine_type;
  s.data_drive = session.data_drive;
  s.function_number = session.function_number;
  s.studio = session.studio;
  const StartResult r = start_program(m.block, m.machine, s);
  EXPECT_TRUE(r.error.empty()) << r.error;
  try {
    run_programs(m.block, m.machine, r.first, all_programs());
  } catch (const test::ScriptEnded&) {
    return true;
  }
  return false;
}

inline std::unique_ptr<test::TestMachine> run_session(std::string_view keys,
                                                      const Session& session) {
  auto m = std::make_unique<test::TestMachine>();
  if (session.ready) m->put_file(master_name(session), ready_master());
  push_keys(*m, keys);
  EXPECT_TRUE(start_session(*m, session)) << "the system returned to the operating system";
  return m;
}

// Start the system on a machine and run it over the script until the keys run out. With
// `ready` the disc already has a label and a studio identification.
inline std::unique_ptr<test::TestMachine> run_system(std::string_view keys, bool ready = true,
                                                     int machine_type = 1) {
  Session session;
  session.ready = ready;
  session.machine_type = machine_type;
  return run_session(keys, session);
}

// One program's run in a traced session: which program ran, the hand-over block it was
// given and left, and the screen it left for the next program.
struct Step {
  ProgramName program;
  HandOverBlock given;
  HandOverBlock left;
  ProgramName next;
  Screen screen;
};

// The same session as run_system, but one program at a time exactly as the trampoline
// runs them, keeping every hand-over. The last step is the program the keys ran out in.
struct TracedRun {
  std::unique_ptr<test::TestMachine> m;
  std::vector<Step> steps;
  // The programs in the order they ran.
  std::vector<ProgramName> programs() const {
    std::vector<ProgramName> out;
    for (const auto& s : steps) out.push_back(s.program);
    return out;
  }
  // The first step of a program given a screen number (nullptr when none).
  const Step* find(ProgramName program, int screen_number) const {
    for (const auto& s : steps) {
      if (s.program == program && s.given.screen_number == screen_number) return &s;
    }
    return nullptr;
  }
};

inline TracedRun run_traced(std::string_view keys, bool ready = true, int machine_type = 1) {
  TracedRun run{std::make_unique<test::TestMachine>(), {}};
  test::TestMachine& m = *run.m;
  if (ready) m.put_file("B:MASINT.ZEM", ready_master());
  push_keys(m, keys);
  StartSettings s;
  s.date = "12/22/2026";
  s.machine_type = machine_type;
  const StartResult r = start_program(m.block, m.machine, s);
  EXPECT_TRUE(r.error.empty()) << r.error;
  const ProgramTable programs = all_programs();
  ProgramName next = r.first;
  while (next != ProgramName::OperatingSystem) {
    Step step{next, m.block, m.block, ProgramName::OperatingSystem, Screen{}};
    m.console.set_machine_type(m.block.machine_type);
    try {
      next = programs[static_cast<std::size_t>(next)](m.block, m.machine);
    } catch (const test::ScriptEnded&) {
      step.left = m.block;
      step.screen = m.screen;
      run.steps.push_back(step);
      return run;
    }
    step.left = m.block;
    step.next = next;
    step.screen = m.screen;
    run.steps.push_back(step);
  }
  ADD_FAILURE() << "the system returned to the operating system";
  return run;
}

inline std::string program_list(const std::vector<ProgramName>& programs) {
  std::string out;
  for (auto p : programs) out += std::string(program_text(p)) + " ";
  return out;
}

// The whole screen, one numbered row a line, for failure messages.
inline std::string dump(const Screen& screen) {
  std::string out = "\n";
  for (int r = 1; r <= 24; ++r) {
    out += (r < 10 ? " " : "") + std::to_string(r) + "|" + screen.row_text(r) + "|\n";
  }
  return out;
}
inline std::string dump(const test::TestMachine& m) {
  return dump(m.screen);
}

// One line of a print job (lines counted from 1, ended by CR LF; a form feed at the start of
// a line is kept).
inline std::string job_line(const std::string& job, int line) {
  std::size_t at = 0;
  for (int l = 1; l < line; ++l) {
    at = job.find("\r\n", at);
    if (at == std::string::npos) return "<no line " + std::to_string(line) + ">";
    at += 2;
  }
  const std::size_t end = job.find("\r\n", at);
  return job.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Key scripts of the common steps, each from where the last one leaves the operator.

// Main menu > INITIALIZE STUDIO DATA > PHOTOGRAPHS: two print sizes, ESC; back at the main
// menu.
inline constexpr std::string_view kTwoSizes =
    "<CR><CR>X<CR>X"
    "5X7<CR>12.50<CR>3.00<CR>3.25<CR>9.00<CR>2<CR>2.25<CR>"
    "8X10<CR>20<CR>5<CR>5.50<CR>15<CR>4<CR>4.5<CR>"
    "<ESC>";

// Main menu > DISPLAY CURRENT ACCOUNTS on an empty directory: account 1 opens; the account
// data entry selection menu.
inline constexpr std::string_view kNewAccount = "<CR>X";

// Account menu > CUSTOMER FACT SHEET: account 1001, booked 12/01/26, new, groom JOHN SMITH,
// bride MARY JONES; ESC saves.
inline constexpr std::string_view kFactSheet =
    "<CR><CR><CR>X1001<CR>12/01/26<CR>N<CR><CR>JOHN<CR>SMITH<CR>MARY<CR>JONES<CR><ESC>";

// Account menu > ROLL/FRAME NO., PROOF NO. DIRECTORY: a generic set of 12 horizontal
// proofs; ESC saves.
inline constexpr std::string_view kTwelveProofs = "<CR><CR><CR><CR>X<^G>Y<CR>Y<CR>12<CR>H<CR><ESC>";

// Account menu > SEPARATE PHOTOGRAPH PURCHASE: SMITH 5X7 F 2 of proof 1; then SMITH 5X7 D
// 2 of proof 3 with purchaser, size and quantity dittoed; JONES 8X10 F 1 of proof 12.
inline constexpr std::string_view kOpenPurchases = "<CR><CR><CR><CR><CR>X";
inline constexpr std::string_view kThreePurchases =
    "SMITH<CR>5X7<CR>F<CR>2<CR>1<CR>"
    "<CR><CR>D<CR><CR>3<CR>"
    "JONES<CR>8X10<CR>F<CR>1<CR>12<CR>";

// The whole order so far: sizes, a new account with its fact sheet, the proofs and the three
// purchases, saved; the account data entry selection menu is shown.
inline std::string order_script() {
  std::string s;
  s += kTwoSizes;
  s += kNewAccount;
  s += kFactSheet;
  s += kTwelveProofs;
  s += kOpenPurchases;
  s += kThreePurchases;
  s += "<ESC>";
  return s;
}

// Main menu > INITIALIZE STUDIO DATA > GIFT FOLIOS, then > PACKAGE/MISC/STUDIO EXPENSES.
inline constexpr std::string_view kFolioAndPackageTables =
    "<CR><CR>X<CR><CR>XTRIO<CR>45<CR>20<CR>3<CR>5X7<CR>THREE-FOLD<CR><ESC>"
    "<CR><CR>X<CR><CR><CR>XPKGA<CR>150<CR>100<CR>50<CR>40<CR>BRIDAL<CR><ESC>";

// From the account menu: a TRIO folio for SMITH, left side, one 5X7 of proof 3; package
// PKGA, first, 1, on invoice, included, taxable; a payment of 50 by check.
inline constexpr std::string_view kFolioPackagePayment =
    "<CR><CR><CR><CR><CR><CR><CR><CR>XSMITH<CR>TRIO<CR>1<CR>L<CR>1<CR>5X7<CR><CR>3<CR><ESC>"
    "<CR><CR><CR><CR><CR><CR><CR><CR><CR>XSMITH<CR>PKGA<CR>F<CR>1<CR>Y<CR>Y<CR>Y<CR><ESC>"
    "<CR><CR><CR><CR><CR><CR><CR><CR><CR><CR>XSMITH<CR>12/10/26<CR>CHECK<CR>P<CR>50<CR>"
    "DEPOSIT<CR><ESC>";

// The whole order with a folio, a package and a payment besides the photographs.
inline std::string full_order() {
  std::string s;
  s += kFolioAndPackageTables;
  s += order_script();
  s += kFolioPackagePayment;
  return s;
}

// From the account menu: ALBUM PURCHASE, an album for SMITH of two pages; ESC twice.
inline constexpr std::string_view kAlbum =
    "<CR><CR><CR><CR><CR><CR>XSMITH<CR>10X10<CR>"
    "2<CR>5X7<CR>F<CR><CR>1<CR>2<CR>"
    "1<CR>8X10<CR>D<CR><CR>5<CR><ESC><ESC>";

}  // namespace zembra::flow
