// The figures of an account's invoices, as the shared layer hands them to every program.

#include <gtest/gtest.h>

#include "common/invoice.h"
#include "fixture.h"

namespace zembra {

void PrintTo(const InvoiceFigures& f, std::ostream* os) {
  *os << f.subtotal << "/" << f.discount << "/" << f.tax << "/" << f.total << "/" << f.paid << "/"
      << f.balance;
}

namespace test {
namespace {

TEST(InvoiceFigures, EachPurchaserAndTheWholeAccountWorkedByHand) {
  TestMachine m;
  studio(m, 41);
  const AccountData data = read_account(m.disc, m.block, kInvoiceLists);
  const AccountFigures figures = account_figures(data, read_rates(m.disc, m.block));
  // SMITH: 25 + 36 + 20 + 60 + 350 = 491.00; 10% off; 6.25% of the 141.00 taxable less 10%.
  // JONES: 25 + 40 + 80 = 145.00; all taxable: 6.25% of 130.50 = 8.15625.
  // The account: 636.00; 6.25% of 257.40 = 16.0875.
  ASSERT_EQ(figures.purchasers.size(), 2u);
  EXPECT_EQ(figures.purchasers[0].first, 1);
  EXPECT_EQ(figures.purchasers[0].second, (InvoiceFigures{49100, 4910, 793, 44983, 10000, 34983}));
  EXPECT_EQ(figures.purchasers[1].first, 2);
  EXPECT_EQ(figures.purchasers[1].second, (InvoiceFigures{14500, 1450, 816, 13866, 1000, 12866}));
  EXPECT_EQ(figures.account, (InvoiceFigures{63600, 6360, 1609, 58849, 11000, 47849}));
}

}  // namespace
}  // namespace test
}  // namespace zembra
