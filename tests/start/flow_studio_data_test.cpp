// The studio's form data (task names, colour lab, invoice rates and comments) typed in
// the form editor and read by the set-up, the column editor and the report programs.

#include <gtest/gtest.h>

#include "flow_support.h"

namespace zembra {
namespace {

using flow::dump;
using flow::run_system;

using flow::script;

// Main menu > INITIALIZE STUDIO DATA > TASK TIMELINE LABEL IDENTIFIERS: three tasks.
constexpr std::string_view kTaskNames =
    "<CR><CR>X<CR><CR><CR><CR>XBOOKING<CR>DEPOSIT<CR>PROOFS<CR><ESC>";
// Account menu > CUSTOMER STATUS TIMELINE UPDATES: tasks 1 and 3 done.
constexpr std::string_view kOpenTimeline = "<CR><CR>X";
// The bare <CR> between the two dates passes over task 2, so its date stays blank and its place in
// the task map stays a space.
constexpr std::string_view kTwoDates = "12/01<CR><CR>12/05<CR>";

// Main menu > INITIALIZE STUDIO DATA > COLOR LAB 1 IDENTIFICATION, then > INVOICE
// COMMENTS/TAX-DISCOUNT RATES: tax 12.50 %, discount 10 %, one comment line.
constexpr std::string_view kLabAndRates =
    "<CR><CR>X<CR><CR><CR><CR><CR>XACME COLOR<CR>1 LAB ROAD<CR><ESC>"
    "<CR><CR>X<CR><CR><CR><CR><CR><CR><CR>X12.50<CR>10<CR>THANK YOU FOR YOUR ORDER<CR><ESC>";

// The parameter is the machine type, 1 or 2. Each script in the test repeats the one before it and
// adds keys, because a run shows only the machine's final state and the studio data must be typed
// again for each run.
class FlowTimeline : public ::testing::TestWithParam<int> {};

TEST_P(FlowTimeline, TaskNamesHeadTheTimelineAndItsDatesReachTheDirectory) {
  const int machine_type = GetParam();
  const int shift = machine_type == 2 ? 1 : 0;  // the Kaypro picture stands one row lower
  {
    auto m = run_system(script({kTaskNames, flow::kNewAccount, kOpenTimeline}), true, machine_type);
    EXPECT_EQ(m->block.screen_number, 19);
    EXPECT_EQ(m->text(1 + shift, 21, 33), "CUSTOMER STATUS TRACKING TIMELINE") << dump(*m);
    EXPECT_EQ(m->text(6 + shift, 1, 14), " 1     BOOKING") << dump(*m);
    EXPECT_EQ(m->text(7 + shift, 1, 14), " 2     DEPOSIT") << dump(*m);
    EXPECT_EQ(m->text(8 + shift, 1, 13), " 3     PROOFS") << dump(*m);
    // The carets mark a field from the row below it. Task 1 stands on row 6, so they appear on row
    // 7, in the date column of task 2.
    EXPECT_EQ(m->text(7 + shift, 31, 5), "^^^^^") << "editing task 1's date" << dump(*m);
  }
  {
    auto m = run_system(script({kTaskNames, flow::kNewAccount, kOpenTimeline, kTwoDates}), true,
                        machine_type);
    EXPECT_EQ(m->text(6 + shift, 31, 5), "12/01") << dump(*m);
    EXPECT_EQ(m->text(8 + shift, 31, 5), "12/05") << dump(*m);
  }
  auto m = run_system(script({kTaskNames, flow::kNewAccount, kOpenTimeline, kTwoDates, "<ESC>"}),
                      true, machine_type);
  // No shift here: the account menu's title is on row 1 for both machine types, and only the
  // timeline and directory screens move down.
  EXPECT_EQ(m->text(1, 23, 33), "ACCOUNT DATA ENTRY SELECTION MENU") << dump(*m);
  const std::string dir = m->file("B:CUSDIR.ZEM");
  ASSERT_GE(dir.size(), 66U);
  // A directory entry takes 66 bytes, and the only account opened here has the first one. The size
  // check above stops the test before a short file is decoded.
  const Record entry = decode(kCusdir, std::string_view(dir).substr(0, 66));
  EXPECT_EQ(entry.status, kLive);
  EXPECT_EQ(entry.fields[cusdir::last_date].text, "12/05");
  // The map holds 30 characters, one place per task: 3 for "* *" and 27 blanks. Tasks 1 and 3 have
  // dates, task 2 has none.
  EXPECT_EQ(entry.fields[cusdir::task_map].text, "* *" + std::string(27, ' '));
  // Leave the account: the directory shows the last date and the task map.
  auto d = run_system(
      script({kTaskNames, flow::kNewAccount, kOpenTimeline, kTwoDates, "<ESC>", "<CR>X<CR>X"}),
      true, machine_type);
  EXPECT_EQ(d->block.screen_number, 22);
  EXPECT_EQ(d->text(7 + shift, 42, 5), "12/05") << dump(*d);
  EXPECT_EQ(d->text(7 + shift, 50, 4), "* * ") << dump(*d);
}

INSTANTIATE_TEST_SUITE_P(MachineTypes, FlowTimeline, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& param) {
                           // gtest accepts only letters, digits and underscores in these names,
                           // and each must be unique within the suite.
                           return "MachineType" + std::to_string(param.param);
                         });

TEST(FlowStudioData, FactSheetAndTimelineKeepEachOthersDirectoryFields) {
  // Both screens write to the same directory entry. Going through the fact sheet, the timeline and
  // the fact sheet again makes each one save over an entry the other has already filled, so a save
  // that started from a blank entry would lose the name or the dates.
  auto m = run_system(script({kTaskNames, flow::kNewAccount, flow::kFactSheet, kOpenTimeline,
                              kTwoDates, "<ESC>", flow::kFactSheet}));
  const std::string dir = m->file("B:CUSDIR.ZEM");
  ASSERT_GE(dir.size(), 66U);
  const Record entry = decode(kCusdir, std::string_view(dir).substr(0, 66));
  EXPECT_EQ(entry.fields[cusdir::name].text, "SMITH     ");
  EXPECT_EQ(entry.fields[cusdir::account].text, "1001");
  EXPECT_EQ(entry.fields[cusdir::book_date].text, "12/01");
  EXPECT_EQ(entry.fields[cusdir::last_date].text, "12/05");
  EXPECT_EQ(entry.fields[cusdir::task_map].text, "* *" + std::string(27, ' '));
  auto d = run_system(script({kTaskNames, flow::kNewAccount, flow::kFactSheet, kOpenTimeline,
                              kTwoDates, "<ESC>", "<CR>X<CR>X"}));
  EXPECT_EQ(d->trimmed(7), " 1   SMITH       1001     N     12/01    12/05   * *") << dump(*d);
}

// Finds the topmost row holding the text, counting from 1. It returns 0 when no row matches, so
// callers check for 0 before using the result as a row.
int row_with(const test::TestMachine& m, std::string_view text) {
  for (int r = 1; r <= 24; ++r) {
    if (m.row(r).find(text) != std::string::npos) return r;
  }
  return 0;
}

TEST(FlowStudioData, AStudioFormPrintsUnderTheStudioHeader) {
  auto m = run_system("<CR><CR>X<CR><CR><CR><CR><CR>XACME COLOR<CR><^L>");
  ASSERT_EQ(m->printer.jobs.size(), 1U) << dump(*m);
  const std::string& job = m->printer.jobs[0];
  // The line is 79 columns wide: 37 up to the studio name, 40 for the name padded with blanks, and
  // 2 for the border.
  EXPECT_EQ(flow::job_line(job, 4), "* NAME: STUDIO INIT" + std::string(18, ' ') + "STUDIO ONE" +
                                        std::string(30, ' ') + " *");
  EXPECT_EQ(flow::job_line(job, 5), "* ACCT:" + std::string(70, ' ') + " *");
  // The value accepted before CTRL-L is printed beside its label.
  EXPECT_NE(job.find("ACME COLOR"), std::string::npos) << job;
}

TEST(FlowStudioData, TheColorLabIdentificationHeadsTheLabInvoice) {
  auto m = run_system(script({kLabAndRates, flow::full_order(), "XX<CR><CR><CR><CR><CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 39);
  const int lab = row_with(*m, "COLOR LAB 1:");
  ASSERT_NE(lab, 0) << dump(*m);
  EXPECT_EQ(m->trimmed(lab), "COLOR LAB 1:  ACME COLOR") << dump(*m);
  // The 14 leading blanks match the width of "COLOR LAB 1:  ", so the address lines up under the
  // lab's name.
  EXPECT_EQ(m->trimmed(lab + 1), "              1 LAB ROAD") << dump(*m);
  // The lab is billed its costs: two first and three duplicate 5X7 (one in the folio).
  const int total = row_with(*m, "           TOTAL   ");
  ASSERT_NE(total, 0) << dump(*m);
  EXPECT_NE(m->row(total).find("$  17.00"), std::string::npos) << dump(*m);
}

TEST(FlowStudioData, TheRatesAndCommentsReachTheCustomerInvoice) {
  auto m = run_system(script({kLabAndRates, flow::full_order(), "X<CR><CR>X"}));
  EXPECT_EQ(m->block.screen_number, 41);
  const int discount = row_with(*m, "LESS STUDIO DISCOUNT 10.00%");
  ASSERT_NE(discount, 0) << dump(*m);
  // A 10 % discount of 8.45 means a subtotal of 84.50.
  EXPECT_NE(m->row(discount).find("$  -8.45"), std::string::npos) << dump(*m);
  const int tax = row_with(*m, "SALES TAX 12.50%");
  ASSERT_NE(tax, 0) << dump(*m);
  // Tax is taken after the discount: 84.50 - 8.45 = 76.05, and 12.50 % of that is 9.506, shown as
  // 9.51. Taxing the full 84.50 would give 10.56.
  EXPECT_NE(m->row(tax).find("$   9.51"), std::string::npos) << dump(*m);
  // Showing the invoice must not print it; the second run adds only CTRL-L and gets exactly one
  // job.
  ASSERT_EQ(m->printer.jobs.size(), 0U);
  auto printed = run_system(script({kLabAndRates, flow::full_order(), "X<CR><CR>X<^L>"}));
  ASSERT_EQ(printed->printer.jobs.size(), 1U);
  const std::string& job = printed->printer.jobs[0];
  EXPECT_NE(job.find("BALANCE DUE                                                 $  35.56"),
            std::string::npos)
      << job;
  // The line ends on both sides are part of the match, so the comment must stand on a line of its
  // own, indented by four blanks.
  EXPECT_NE(job.find("\r\n    THANK YOU FOR YOUR ORDER\r\n"), std::string::npos) << job;
}

}  // namespace
}  // namespace zembra
