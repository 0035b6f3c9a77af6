/*
 * Turns an account's photographs, folios, product purchases and payments into invoice lines and
 * the figures under them. The AccountInvoices constructor makes a Run, which gathers the lists
 * once, groups them by purchaser if asked and works out the print texts and prices of each size.
 * Each invoice is then built on demand from a Bought, a set of spans into those shared vectors, so
 * the vectors must not change once the spans are taken. account_figures follows this path for each
 * purchaser and again for the whole account, handing the lines and payments to invoice_figures.
 */
#include "common/invoice.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <span>

namespace zembra {

std::string size_label(const AccountData& data, int size) {
  std::string name = size_name(data, size);
  return name.empty() ? "SIZE " + std::to_string(size) : name;
}

std::string folio_text(const Folio& folio) {
  return (folio.name.empty() ? std::string("UNDEFINED") : folio.name) + " GIFT FOLIO";
}

namespace {

// The invoice texts and prices of the prints of one size.
struct SizePrints {
  // There is no package price here because items() charges package prints at 0.
  std::string first, duplicate, package;
  Cents first_retail = 0, duplicate_retail = 0;
};

// What an invoice is made of, in the order of the account's lists.
struct Bought {
  // These spans own nothing; they stay valid only while the Run that holds the vectors does.
  std::span<const RecordView> photos;
  std::span<const Folio* const> folios;
  std::span<const RecordView> products;
  std::span<const RecordView> payments;
};

struct Entries {
  std::vector<RecordView> photos;
  std::vector<const Folio*> folios;
  std::vector<RecordView> products;
  std::vector<RecordView> payments;
};

int purchaser_of(const Folio* folio) {
  return folio->purchaser;
}

// The purchaser field of a photograph, package or payment record.
struct PurchaserField {
  int field;
  int operator()(RecordView r) const { return r.index(field); }
};

// Entries by purchaser, in list order within each purchaser, beside their purchasers.
template <typename T>
struct ByPurchaser {
  // Parallel to entries: purchasers[i] is the purchaser of entries[i], which lets entries_of
  // search the numbers and use the positions found on the entries.
  std::vector<int> purchasers;  // ascending
  std::vector<T> entries;
};

// Sorts positions instead of the entries, so key is called once per entry. Keys 2, 1, 2 give the
// order 1, 0, 2: purchaser 1 first, then the two entries of purchaser 2 as they were listed.
template <typename T, typename Key>
ByPurchaser<T> by_purchaser(const std::vector<T>& entries, Key key) {
  std::vector<int> keys;
  keys.reserve(entries.size());
  for (const T& entry : entries) keys.push_back(key(entry));
  // The order of the entries by purchaser, list order within one.
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort must be stable, or the entries of one purchaser could lose their list order.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  ByPurchaser<T> sorted;
  sorted.purchasers.reserve(order.size());
  sorted.entries.reserve(order.size());
  for (const std::size_t i : order) {
    sorted.purchasers.push_back(keys[i]);
    sorted.entries.push_back(entries[i]);
  }
  return sorted;
}

template <typename T>
std::span<const T> entries_of(const ByPurchaser<T>& sorted, int purchaser) {
  // For purchasers 1, 2, 2, 5 and purchaser 2 the range runs from position 1 up to 3, giving
  // subspan(1, 2). A purchaser not present gives an empty range, hence an empty span.
  const auto [first, last] =
      std::equal_range(sorted.purchasers.begin(), sorted.purchasers.end(), purchaser);
  return std::span<const T>(sorted.entries)
      .subspan(static_cast<std::size_t>(first - sorted.purchasers.begin()),
               static_cast<std::size_t>(last - first));
}

struct SortedEntries {
  ByPurchaser<RecordView> photos;
  ByPurchaser<const Folio*> folios;
  ByPurchaser<RecordView> products;
  ByPurchaser<RecordView> payments;
};

std::vector<InvoicePayment> payments_of(const Bought& bought) {
  std::vector<InvoicePayment> payments;
  payments.reserve(bought.payments.size());
  for (const RecordView r : bought.payments) {
    const std::string_view letter = r.text(mde::credit_payment);
    // Only a leading C or c makes a credit; an empty or other letter reads as a payment. The
    // choice affects the text alone, since both kinds count towards paid alike.
    const bool credit = !letter.empty() && (letter[0] == 'C' || letter[0] == 'c');
    std::string text = credit ? "CREDIT" : "PAYMENT";
    for (int f : {mde::date, mde::payment_type}) {
      const std::string part = trim_right(r.text(f));
      if (!part.empty()) text += "  " + part;
    }
    payments.push_back({text, money_cents(r.text(mde::amount))});
  }
  return payments;
}

}  // namespace

// With a taxable item of 10000, an untaxed one of 5000, a 10 percent discount and 5 percent tax,
// the subtotal is 15000 and the discount 1500. The taxable part falls to 9000, the tax is 450 and
// the total 13950.
InvoiceFigures invoice_figures(const std::vector<InvoiceItem>& items,
                               const std::vector<InvoicePayment>& payments, const Rates& rates) {
  InvoiceFigures f;
  Cents taxable = 0;
  for (const InvoiceItem& item : items) {
    f.subtotal += item.total();
    if (item.taxable) taxable += item.total();
  }
  f.discount = percent_of(f.subtotal, rates.discount);
  const Cents taxable_net = taxable - percent_of(taxable, rates.discount);
  // Tax is never negative, whatever a price table holds.
  f.tax = std::max<Cents>(0, percent_of(taxable_net, rates.tax));
  f.total = f.subtotal - f.discount + f.tax;
  for (const InvoicePayment& p : payments) f.paid += p.amount;
  // Goes negative when more has been paid than the total.
  f.balance = f.total - f.paid;
  return f;
}

// The spans and pointers point into the account's lists and into the vectors here, which
// stay where they are made.
struct AccountInvoices::Run {
  Run(const AccountData& account_data, bool each_purchaser);

  std::vector<InvoiceItem> items(const Bought& bought) const;

  const AccountData& data;
  // Folio pointers in account, sorted and the Bought spans lead here, so this vector must be
  // complete before they are taken.
  std::vector<Folio> folios;        // the account's folios
  std::map<int, SizePrints> sizes;  // every size a photograph names
  Entries account;                  // the whole account, in list order
  SortedEntries sorted;             // the same by purchaser
  // Filled whether or not each is set, so whole() works for both kinds of run.
  Bought all;
  bool each = false;
  std::vector<std::pair<int, Bought>> purchasers;  // each purchaser the lists name, in order
};

AccountInvoices::Run::Run(const AccountData& account_data, bool each_purchaser)
    : data(account_data), folios(folios_of(account_data)), each(each_purchaser) {
  Entries& a = account;
  a.photos.reserve(data.photos.size());
  a.products.reserve(data.product_purchases.size());
  a.payments.reserve(data.payments.size());
  for (RecordView r : data.photos) a.photos.push_back(r);
  // Binding by reference matters: the address kept must be that of the element in folios, not of a
  // loop copy.
  for (const Folio& f : folios) a.folios.push_back(&f);
  for (RecordView r : data.product_purchases) a.products.push_back(r);
  for (RecordView r : data.payments) a.payments.push_back(r);
  // Taken only after the four vectors are full, as a later push_back could move their storage and
  // leave the spans dangling.
  all = {a.photos, a.folios, a.products, a.payments};
  if (each_purchaser) {
    const PurchaserField photo{fde::purchaser}, product{pde::purchaser}, payment{mde::purchaser};
    SortedEntries& s = sorted;
    s.photos = by_purchaser(a.photos, photo);
    s.folios = by_purchaser(a.folios, purchaser_of);
    s.products = by_purchaser(a.products, product);
    s.payments = by_purchaser(a.payments, payment);
    std::vector<int> named;
    for (const std::vector<int>* p : {&s.photos.purchasers, &s.folios.purchasers,
                                      &s.products.purchasers, &s.payments.purchasers}) {
      // Each list is ascending, so this drops repeats within one list; the sort and erase below
      // drop those between lists. Photos 1, 1, 3 and payments 2, 3 gather as 1, 3, 2, 3 and end as
      // 1, 2, 3.
      std::unique_copy(p->begin(), p->end(), std::back_inserter(named));
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    purchasers.reserve(named.size());
    for (const int p : named) {
      purchasers.emplace_back(p, Bought{entries_of(s.photos, p), entries_of(s.folios, p),
                                        entries_of(s.products, p), entries_of(s.payments, p)});
    }
  }
  // Covers every photograph of the account, even those with no quantity, so items() can look up
  // any size with at() without finding it missing.
  for (RecordView photo : data.photos) {
    const int size = photo.index(fde::size);
    if (sizes.contains(size)) continue;
    const std::string name = size_label(data, size);
    sizes[size] = {name + " FIRST PRINT", name + " DUPLICATE PRINT",
                   name + " PACKAGE PRINT (INCLUDED)",
                   print_retail(data, size, PrintKind::First, true),
                   print_retail(data, size, PrintKind::Duplicate, false)};
  }
}

std::vector<InvoiceItem> AccountInvoices::Run::items(const Bought& bought) const {
  std::vector<InvoiceItem> lines;
  // Separate photographs by size: first prints, duplicates, package prints.
  struct Counts {
    long first = 0, duplicate = 0, package = 0;
  };
  // An ordered map, so the print lines come out by ascending size number, not in photograph order.
  std::map<int, Counts> by_size;
  for (const RecordView photo : bought.photos) {
    const long q = stored_number(photo.text(fde::quantity));
    if (q <= 0) continue;
    Counts& counts = by_size[photo.index(fde::size)];
    switch (print_kind(photo.text(fde::kind))) {
      case PrintKind::First:
        // One print of a first-print entry is charged as the first and the rest as duplicates:
        // quantity 3 adds 1 to first and 2 to duplicate.
        counts.first += 1;
        counts.duplicate += q - 1;
        break;
      case PrintKind::Duplicate:
        counts.duplicate += q;
        break;
      case PrintKind::Package:
        counts.package += q;
        break;
    }
  }
  lines.reserve(3 * by_size.size() + 8);
  for (const auto& [size, counts] : by_size) {
    const SizePrints& prints = sizes.at(size);
    const bool tax = kPhotographsTaxable;
    if (counts.first > 0) lines.push_back({counts.first, prints.first, prints.first_retail, tax});
    if (counts.duplicate > 0) {
      lines.push_back({counts.duplicate, prints.duplicate, prints.duplicate_retail, tax});
    }
    if (counts.package > 0) lines.push_back({counts.package, prints.package, 0, tax});
  }
  // Gift folios, one line per folio type, in the order each type first appears.
  std::vector<std::pair<const Folio*, long>> types;
  for (const Folio* folio : bought.folios) {
    std::size_t i = 0;
    while (i < types.size() && types[i].first->type != folio->type) ++i;
    // The first folio of a type stands for the whole type, so its text, retail price and cost
    // serve for the line. Types 2, 1, 2 give a line of 2 for type 2, then a line of 1 for type 1.
    if (i == types.size()) types.emplace_back(folio, 0);
    ++types[i].second;
  }
  for (const auto& [folio, count] : types) {
    lines.push_back({count, folio_text(*folio), folio->retail, kFoliosTaxable, folio->cost});
  }
  // Packages and other products marked for the invoice.
  for (const RecordView purchase : bought.products) {
    const ProductPrice price = price_product(data, purchase);
    if (!price.on_invoice || price.quantity <= 0) continue;
    lines.push_back(
        {price.quantity, price.text(), price.unit_retail, price.taxable, price.unit_cost});
  }
  return lines;
}

AccountInvoices::AccountInvoices(const AccountData& data, bool each_purchaser)
    : run_(std::make_unique<const Run>(data, each_purchaser)) {}

// Defined here, where Run is complete, because unique_ptr must see the whole type to delete it.
AccountInvoices::~AccountInvoices() = default;

std::size_t AccountInvoices::size() const {
  return run_->each ? run_->purchasers.size() : 1;
}

// For a run by purchaser n must be below size(), as it is not checked; for a whole-account run n
// is ignored.
Invoice AccountInvoices::invoice(std::size_t n) const {
  const Bought& bought = run_->each ? run_->purchasers[n].second : run_->all;
  return {run_->each ? run_->purchasers[n].first : 0, run_->items(bought), payments_of(bought)};
}

Invoice AccountInvoices::whole() const {
  return {0, run_->items(run_->all), payments_of(run_->all)};
}

AccountFigures account_figures(const AccountData& data, const Rates& rates) {
  AccountFigures figures;
  const AccountInvoices each(data, true);
  for (std::size_t n = 0; n < each.size(); ++n) {
    const Invoice invoice = each.invoice(n);
    // A purchaser can be named by the lists and still have nothing to show, for example when the
    // only entry is a photograph of quantity 0.
    if (invoice.empty()) continue;
    figures.purchasers.emplace_back(invoice.purchaser,
                                    invoice_figures(invoice.items, invoice.payments, rates));
  }
  const Invoice whole = each.whole();
  // Worked out from the account's own lines, not by adding up the purchasers: discount, tax and
  // the floor of 0 on tax apply to the account's sums, so the two can differ.
  figures.account = invoice_figures(whole.items, whole.payments, rates);
  return figures;
}

}  // namespace zembra
