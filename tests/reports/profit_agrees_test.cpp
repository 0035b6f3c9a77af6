// The net profit summary agrees with the invoices and the lab invoices of the same account,
// as the programs print them: the print counts go through the work file as they do from the
// menus. Over the test fixtures and over accounts a generator makes.

#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "fixture.h"
#include "photoreq/photoreq.h"

namespace zembra::test {
namespace {

using Cents = std::int64_t;

// The amount in the 8 columns from column `at` of a printed line; nothing when the line
// is too short or the amount did not fit.
std::optional<Cents> amount_at(const std::string& line, int at) {
  const auto from = static_cast<std::size_t>(at - 1);
  if (line.size() < from + 8) return std::nullopt;
  std::string cell = line.substr(from, 8);
  if (cell.find('*') != std::string::npos) return std::nullopt;
  if (cell[0] == '$') cell[0] = ' ';
  return money_cents(cell);
}

// The lines of a report's print job whose text field (at column text_at) is exactly text.
std::vector<std::string> lines_named(const std::string& job, int text_at, const std::string& text) {
  std::vector<std::string> found;
  for (const std::string& line : job_lines(job)) {
    const auto at = static_cast<std::size_t>(text_at - 1);
    if (line.size() <= at) continue;
    const std::string rest = line.substr(at);
    if (rest.rfind(text, 0) == 0 && (rest.size() == text.size() || rest[text.size()] == ' ')) {
      found.push_back(line);
    }
  }
  return found;
}

// What the printed reports of one account say.
struct Printed {
  Cents subtotals = 0;         // the purchasers' invoices' subtotals, added up
  Cents account_subtotal = 0;  // the whole account's invoice
  Cents account_discount = 0;
  std::array<Cents, 2> lab_invoice{};  // each lab invoice's total
  std::array<Cents, 2> profit_lab{};   // what each profit summary says its lab bills
  std::array<Cents, 2> profit_cost{};
  std::array<Cents, 2> profit_retail{};
  std::array<Cents, 2> profit_net{};
  std::array<bool, 2> profit_shown{};
  std::string trouble;  // an amount that could not be read
};

std::string job_of(TestMachine& m, int screen) {
  m.printer.jobs.clear();
  m.block.screen_number = static_cast<std::int16_t>(screen);
  m.block.queue_item = 12;
  const bool counted = screen >= 37 && screen <= 40;
  if (counted && m.run(zemb07::run) != ProgramName::ZEMB05) return {};
  m.run(zemb05::run);
  return m.printer.jobs.empty() ? std::string() : m.printer.jobs[0];
}

Printed print_reports(TestMachine& m) {
  Printed p;
  auto read = [&](const std::string& line, int at, Cents& into, const char* what) {
    const std::optional<Cents> v = amount_at(line, at);
    if (!v) p.trouble += std::string(what) + ": " + line + "\n";
    into += v.value_or(0);
  };
  for (const std::string& line : lines_named(job_of(m, 41), 12, "SUBTOTAL")) {
    read(line, 72, p.subtotals, "subtotal");
  }
  const std::string total = job_of(m, 42);
  for (const std::string& line : lines_named(total, 12, "SUBTOTAL")) {
    read(line, 72, p.account_subtotal, "account subtotal");
  }
  for (const std::string& line : lines_named(total, 12, "LESS STUDIO DISCOUNT")) {
    read(line, 72, p.account_discount, "discount");
  }
  p.account_discount = -p.account_discount;
  for (std::size_t lab = 0; lab < 2; ++lab) {
    for (const std::string& line :
         lines_named(job_of(m, 39 + static_cast<int>(lab)), 12, "TOTAL")) {
      read(line, 72, p.lab_invoice[lab], "lab invoice");
    }
    const std::string profit = job_of(m, 37 + static_cast<int>(lab));
    p.profit_shown[lab] = !profit.empty();
    for (const std::string& line : lines_named(profit, 7, "LAB PRINTS TOTAL")) {
      read(line, 54, p.profit_lab[lab], "profit lab");
    }
    for (const std::string& line : lines_named(profit, 7, "TOTALS")) {
      read(line, 54, p.profit_cost[lab], "profit cost");
      read(line, 72, p.profit_retail[lab], "profit retail");
    }
    for (const std::string& line : lines_named(profit, 7, "NET PROFIT")) {
      read(line, 72, p.profit_net[lab], "net profit");
    }
  }
  return p;
}

// The property: retail is what the invoices charge before discount, the lab's part of the
// cost is what the lab invoice bills, and the net profit is retail less the invoice's
// discount less every cost.
void expect_agreement(TestMachine& m, const std::string& what) {
  const Printed p = print_reports(m);
  ASSERT_EQ(p.trouble, "") << what;
  EXPECT_EQ(p.account_subtotal, p.subtotals) << what;
  for (std::size_t lab = 0; lab < 2; ++lab) {
    if (!p.profit_shown[lab]) {
      EXPECT_EQ(p.subtotals, 0) << what << " lab " << lab + 1 << ": sales without a summary";
      continue;
    }
    EXPECT_EQ(p.profit_retail[lab], p.subtotals) << what << " lab " << lab + 1;
    EXPECT_EQ(p.profit_lab[lab], p.lab_invoice[lab]) << what << " lab " << lab + 1;
    EXPECT_EQ(p.profit_net[lab], p.profit_retail[lab] - p.account_discount - p.profit_cost[lab])
        << what << " lab " << lab + 1;
  }
}

std::string money_text(Cents cents) {
  std::string c = std::to_string(cents % 100);
  if (c.size() < 2) c.insert(0, "0");
  return std::to_string(cents / 100) + "." + c;
}

// A studio and an account of random size: every list a report reads, with the cases that
// went wrong before among the likely ones (shared frames, two purchasers' folios of one
// type and ID, album pages, zero and blank quantities, products with no photographs).
void random_account(TestMachine& m, std::mt19937& random) {
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  auto price = [&] { return T(money_text(pick(0, 5000))); };
  auto one_of = [&](std::initializer_list<const char*> texts) {
    return T(*(texts.begin() + pick(0, static_cast<int>(texts.size()) - 1)));
  };
  auto index = [&](int high) { return X(static_cast<std::int16_t>(pick(1, high))); };
  studio(m, 41);
  const int sizes = pick(1, 4);
  std::vector<Record> fint;
  const char* names[] = {"8X10", "5X7 GLOSSY", "5X7 MATTE", "WALLET"};
  for (int s = 0; s < sizes; ++s) {
    fint.push_back(
        record(kFint, {T(names[s]), price(), price(), price(), price(), price(), price()}));
  }
  put_list(m, kFint, fint);
  const int products = pick(1, 3);
  std::vector<Record> pint;
  for (int p = 0; p < products; ++p) {
    pint.push_back(record(kPint, {T("P" + std::to_string(p)), price(), price(), price(), price(),
                                  T("PRODUCT " + std::to_string(p))}));
  }
  put_list(m, kPint, pint);
  const int folios = pick(1, 2);
  std::vector<Record> gint;
  for (int f = 0; f < folios; ++f) {
    gint.push_back(
        record(kGint, {T("FOLIO" + std::to_string(f)), price(), price(), T("3"), T("5X7"), T("")}));
  }
  put_list(m, kGint, gint);
  const int purchasers = pick(1, 3);
  put_list(m, kNde,
           {record(kNde, {T("BRIDE")}), record(kNde, {T("GROOM")}), record(kNde, {T("MOTHER")})});
  std::vector<Record> ide;
  for (int n = pick(0, 6); n > 0; --n) {
    ide.push_back(record(kIde, {T(""), T(std::to_string(pick(1, 2))), T(std::to_string(pick(1, 3))),
                                one_of({"H", "V", "S"}), T("")}));
  }
  put_list(m, kIde, ide);
  auto proof = [&] { return T(std::to_string(pick(1, 7))); };
  auto proof_or_blank = [&] { return pick(0, 2) == 0 ? T("") : proof(); };
  std::vector<Record> fde;
  for (int n = pick(0, 8); n > 0; --n) {
    fde.push_back(record(kFde, {index(purchasers), index(sizes), one_of({"F", "D", "P", "f", " "}),
                                one_of({"1", "2", "3", "12", "0", "", "5"}), proof()}));
  }
  put_list(m, kFde, fde);
  std::vector<Record> gde;
  for (int n = pick(0, 6); n > 0; --n) {
    gde.push_back(record(kGde, {index(purchasers), index(folios), one_of({"1", "2"}),
                                one_of({"L", "C", "R"}), index(sizes), one_of({"", "O", "P", "B"}),
                                proof_or_blank(), proof_or_blank(), T(""), T("")}));
  }
  put_list(m, kGde, gde);
  std::vector<Record> pde;
  for (int n = pick(0, 4); n > 0; --n) {
    pde.push_back(record(
        kPde, {index(purchasers), index(products), one_of({"F", "D"}), one_of({"1", "2", "0", "3"}),
               one_of({"Y", "N"}), one_of({"Y", "N", "N"}), one_of({"Y", "N"})}));
  }
  put_list(m, kPde, pde);
  std::vector<Record> mde;
  for (int n = pick(0, 2); n > 0; --n) {
    mde.push_back(record(
        kMde, {index(purchasers), T("12/01/26"), T("CHECK"), one_of({"P", "C"}), price(), T("")}));
  }
  put_list(m, kMde, mde);
  if (pick(0, 2) == 0) {
    put_list(m, kAde, {record(kAde, {index(purchasers), T("10X10"), T(" 1"), T(" 4"), T("")})});
    std::vector<Record> pages;
    for (int n = pick(1, 4); n > 0; --n) {
      pages.push_back(record(kApr, {index(sizes), one_of({"F", "D", "P"}), one_of({"", "O", "P"}),
                                    proof(), proof_or_blank(), T(""), T("")}));
    }
    put_list(m, kApr, pages);
  } else {
    put_list(m, kAde, {});
  }
  std::string master = m.file(master_file(m.block));
  master.replace(7 * 81 - 80, 20,
                 fit(fit(money_text(pick(0, 2000)), 10) + money_text(pick(0, 3000)), 20));
  m.put_file(master_file(m.block), master);
}

TEST(ProfitAgreesWithTheInvoices, OnTheStudioFixture) {
  TestMachine m;
  studio(m, 41);
  expect_agreement(m, "studio");
}

TEST(ProfitAgreesWithTheInvoices, OnAThousandGeneratedAccounts) {
  std::mt19937 random(1313);
  for (int n = 0; n < 1000; ++n) {
    TestMachine m;
    random_account(m, random);
    expect_agreement(m, "account " + std::to_string(n));
    if (HasFailure()) return;  // the first account that disagrees is the one to look at
  }
}

}  // namespace
}  // namespace zembra::test
