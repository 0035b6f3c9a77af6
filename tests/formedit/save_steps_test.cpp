// A form saved with the customer directory: whatever step of the save the power goes at or
// fails, the form and the directory stay of one side of it.
#include "support/save_steps.h"

#include <gtest/gtest.h>

#include "formedit/formedit.h"

namespace zembra::test {
namespace {

TEST(SaveSteps, AFormAndTheCustomerDirectory) {
  expect_one_side_at_every_step({{"B:CUST05.ZEM", "B:CUSDIR.ZEM"},
                                 [](TestMachine& m) {
                                   m.block.screen_number = 20;
                                   m.block.account_number = 5;
                                   m.put_file("B:CUSDIR.ZEM", std::string(5 * 66, '\x09'));
                                   m.type("42\r").esc();
                                 },
                                 zemb04::run});
}

}  // namespace
}  // namespace zembra::test
