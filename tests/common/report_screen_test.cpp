// The report programs' shared rows: the account line and the message line on both machines,
// from where the set-up leaves the cursor.

#include <gtest/gtest.h>

#include "common/common.h"
#include "common/report_screen.h"
#include "support/test_machine.h"

namespace zembra {
namespace {

using test::TestMachine;

struct MachineRows {
  int machine_type;
  int title_row;   // where the set-up draws header line 1
  int cursor_row;  // after the account line
  int message_row;
};

TEST(ReportScreen, AccountLineOnRow24FromWhereTheSetUpEnds) {
  const MachineRows cases[] = {{1, 1, 24, 19}, {2, 2, 20, 20}};
  for (const MachineRows& c : cases) {
    TestMachine m;
    m.console.set_machine_type(c.machine_type);
    m.console.clear_screen();
    m.console.move_to(c.title_row, 1);
    m.console.write("TITLE");
    // The last legend line ends on row 24 on machine type 2, without a line end.
    m.console.move_to(24, 1);
    if (c.machine_type == 2) m.console.write("<CTRL-P> VIEW PREVIOUS SCREEN");
    PageHeaderData header;
    header.account_text = "12345";
    header.customer_name = "SMITH";
    header.identification[0] = "PORTRAITS BY ANN";
    show_account_line(m.console, header);
    EXPECT_EQ(m.text(c.title_row, 1, 5), "TITLE") << "nothing scrolled, type " << c.machine_type;
    EXPECT_EQ(m.row(24), fit("  ACCT#: 12345   NAME: SMITH          PORTRAITS BY ANN", 80));
    EXPECT_EQ(m.screen.cursor_row, c.cursor_row);
    EXPECT_EQ(message_row(m.console), c.message_row);
    show_message(m.console, 40, "ACCESSING ACCOUNT FILES ");
    EXPECT_EQ(m.trimmed(c.message_row), "ACCESSING ACCOUNT FILES") << c.machine_type;
    EXPECT_EQ(m.text(24, 3, 5), "ACCT#");
  }
}

}  // namespace
}  // namespace zembra
