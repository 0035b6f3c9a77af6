// The automatic set-up of the proof directory tells why it came on the proof screen itself,
// where the operator can read it, until the first key there.

#include <gtest/gtest.h>

#include "start/flow_support.h"

namespace zembra {
namespace {

TEST(FlowAutoSetUp, TheReasonStandsOnTheProofScreenUntilTheFirstKey) {
  for (const int machine_type : {1, 2}) {
    SCOPED_TRACE(machine_type);
    // Purchases opened on a new account: no proof directory yet.
    auto m = flow::run_system(flow::script({flow::kNewAccount, flow::kOpenPurchases}), true,
                              machine_type);
    EXPECT_NE((m->row(1) + m->row(2)).find("PROOF ID DEFINITIONS"), std::string::npos)
        << flow::dump(*m);
    // The message row stands with the picture: one row lower on machine type 2.
    const int message_row = machine_type == 2 ? 20 : 19;
    EXPECT_EQ(m->text(message_row, 1, 43), "PROOF DIRECTORY NOT DEFINED  -  AUTO SETUP ")
        << flow::dump(*m);
    EXPECT_FALSE(m->block.proof_auto_setup);
  }
  // The proof directory opened from the menu on a new account says nothing of it.
  auto m = flow::run_system(flow::script({flow::kNewAccount, "<CR><CR><CR><CR>X"}));
  EXPECT_EQ(m->text(1, 26, 20), "PROOF ID DEFINITIONS") << flow::dump(*m);
  EXPECT_EQ(m->text(19, 1, 43).find("AUTO SETUP"), std::string::npos) << flow::dump(*m);
}

}  // namespace
}  // namespace zembra
