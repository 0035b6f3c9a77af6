#pragma once
// What a sales invoice charges: its lines, its credits and payments, and the figures under
// them. Every program that shows or hands on an invoice's figures takes them from here.

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/account_data.h"
#include "common/pricing.h"

namespace zembra {

// A print size as the invoices name it: its name, or "SIZE 4" when it has none.
std::string size_label(const AccountData& data, int size);
// "TRIPLE GIFT FOLIO"; "UNDEFINED GIFT FOLIO" for a folio type no longer defined.
std::string folio_text(const Folio& folio);

// One line of an invoice: quantity times the unit price.
struct InvoiceItem {
  long quantity = 0;
  std::string description;
  Cents unit = 0;
  bool taxable = false;
  // What one costs the studio: a folio's or a product's cost; a print's cost is what the
  // lab bills, so it is none here.
  Cents unit_cost = 0;
  Cents total() const { return unit * quantity; }
};

// A credit or a payment, its amount as typed: it is taken off the total.
struct InvoicePayment {
  std::string description;
  Cents amount = 0;
};

// The figures under an invoice's lines, in cents.
struct InvoiceFigures {
  Cents subtotal = 0;
  Cents discount = 0;  // taken off the subtotal
  Cents tax = 0;
  Cents total = 0;    // subtotal - discount + tax
  Cents paid = 0;     // the credits and payments
  Cents balance = 0;  // total - paid
  bool operator==(const InvoiceFigures&) const = default;
};

// The discount is taken off the whole subtotal; the tax is on what is left of the taxable
// part after the same discount.
InvoiceFigures invoice_figures(const std::vector<InvoiceItem>& items,
                               const std::vector<InvoicePayment>& payments, const Rates& rates);

// The lists an invoice is made from.
inline constexpr Lists kInvoiceLists{.sizes = true,
                                     .products = true,
                                     .folios = true,
                                     .purchasers = true,
                                     .photos = true,
                                     .folio_purchases = true,
                                     .product_purchases = true,
                                     .payments = true};

struct Invoice {
  int purchaser = 0;  // 0: the whole account
  std::vector<InvoiceItem> items;
  std::vector<InvoicePayment> payments;
  bool empty() const { return items.empty() && payments.empty(); }
};

// The invoices of an account: one for each purchaser the lists name, in purchaser order,
// or one for the whole account. What every invoice needs of the account is worked out once;
// each invoice is made when asked for. The account data must outlive it.
class AccountInvoices {
 public:
  AccountInvoices(const AccountData& data, bool each_purchaser);
  ~AccountInvoices();
  AccountInvoices(const AccountInvoices&) = delete;
  AccountInvoices& operator=(const AccountInvoices&) = delete;

  std::size_t size() const;
  // Invoice n (from 0); it may have nothing on it.
  Invoice invoice(std::size_t n) const;
  // The whole account's invoice, whichever invoices the run makes.
  Invoice whole() const;

 private:
  struct Run;
  std::unique_ptr<const Run> run_;
};

// The figures of each purchaser's invoice that has something on it (in purchaser order)
// and of the whole account's invoice.
struct AccountFigures {
  std::vector<std::pair<int, InvoiceFigures>> purchasers;
  InvoiceFigures account;
};
AccountFigures account_figures(const AccountData& data, const Rates& rates);

}  // namespace zembra
