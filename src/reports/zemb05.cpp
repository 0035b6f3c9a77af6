// ZEMB05: sales invoices (screens 41 and 42), colour lab invoices (39 and 40) and net
// profit summaries (37 and 38). The lab invoices and summaries take their print counts
// from the work file ZEMB07 writes just before.

#include <algorithm>
#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "reports/pricing.h"
#include "reports/report_frame.h"
#include "reports/report_lines.h"
#include "reports/reports.h"

namespace zembra::zemb05 {

namespace {

using reports::AccountData;
using reports::Cents;
using reports::line_of;
using reports::money_cell;
using reports::PrintKind;
using reports::Section;

constexpr int kSizes = 15;
constexpr int kCommentIndent = 4;  // comment lines stand where their form shows them

// ---- common pieces -------------------------------------------------------------------

std::string size_label(const AccountData& data, int size) {
  std::string name = reports::size_name(data, size);
  return name.empty() ? "SIZE " + std::to_string(size) : name;
}

std::string folio_text(const reports::Folio& folio) {
  return (folio.name.empty() ? std::string("UNDEFINED") : folio.name) + " GIFT FOLIO";
}

// The non-blank comment lines of master records first to last (pieces 1 to 14).
std::vector<std::string> comment_lines(const RecordFile& master, int first, int last) {
  std::vector<std::string> lines;
  for (int r = first; r <= last; ++r) {
    const std::string text = trim_right(read_form_record(master, r).pieces(1, 14));
    if (!text.empty()) lines.push_back(blanks(kCommentIndent) + text);
  }
  if (!lines.empty()) lines.insert(lines.begin(), std::string());
  return lines;
}

// ---- sales invoices ------------------------------------------------------------------

struct InvoiceItem {
  long quantity = 0;
  std::string description;
  Cents unit = 0;
  bool taxable = false;
  Cents total() const { return unit * quantity; }
};

// The invoice texts and prices of the prints of one size.
struct SizePrints {
  std::string first, duplicate, package;
  Cents first_retail = 0, duplicate_retail = 0;
};

// What an invoice is made of, in the order of the account's lists.
struct Bought {
  std::span<const RecordView> photos;
  std::span<const reports::Folio* const> folios;
  std::span<const RecordView> products;
  std::span<const RecordView> payments;
};

struct Entries {
  std::vector<RecordView> photos;
  std::vector<const reports::Folio*> folios;
  std::vector<RecordView> products;
  std::vector<RecordView> payments;
};

int purchaser_of(const reports::Folio* folio) {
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
  std::vector<int> purchasers;  // ascending
  std::vector<T> entries;
};

template <typename T, typename Key>
ByPurchaser<T> by_purchaser(const std::vector<T>& entries, Key key) {
  std::vector<int> keys;
  keys.reserve(entries.size());
  for (const T& entry : entries) keys.push_back(key(entry));
  // The order of the entries by purchaser, list order within one: counted into place when
  // the purchaser numbers lie close together (as they do), else sorted.
  std::vector<std::size_t> order(entries.size());
  const auto [low, high] = std::minmax_element(keys.begin(), keys.end());
  if (!keys.empty() && *high - *low < 4096) {
    const int first = *low;
    std::vector<std::size_t> starts(static_cast<std::size_t>(*high - first) + 2, 0);
    for (const int k : keys) ++starts[static_cast<std::size_t>(k - first) + 1];
    for (std::size_t i = 1; i < starts.size(); ++i) starts[i] += starts[i - 1];
    for (std::size_t i = 0; i < keys.size(); ++i) {
      order[starts[static_cast<std::size_t>(keys[i] - first)]++] = i;
    }
  } else {
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return keys[a] < keys[b]; });
  }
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
  const auto [first, last] =
      std::equal_range(sorted.purchasers.begin(), sorted.purchasers.end(), purchaser);
  return std::span<const T>(sorted.entries)
      .subspan(static_cast<std::size_t>(first - sorted.purchasers.begin()),
               static_cast<std::size_t>(last - first));
}

struct SortedEntries {
  ByPurchaser<RecordView> photos;
  ByPurchaser<const reports::Folio*> folios;
  ByPurchaser<RecordView> products;
  ByPurchaser<RecordView> payments;
};

// What every invoice of the run needs of the account, worked out once for all of them.
// The spans and pointers point into the account's lists and into the vectors here (whose
// storage a move keeps).
struct InvoiceData {
  const AccountData& data;
  std::vector<reports::Folio> folios;  // the account's folios
  std::map<int, SizePrints> sizes;     // every size a photograph names
  Entries account;                     // the whole account, in list order
  SortedEntries sorted;                // the same by purchaser
  Bought all;
  std::vector<std::pair<int, Bought>> each;  // each purchaser the lists name, in order
};

InvoiceData invoice_data(const AccountData& data, bool each_purchaser) {
  InvoiceData run{data, reports::folios_of(data), {}, {}, {}, {}, {}};
  Entries& a = run.account;
  a.photos.reserve(data.photos.size());
  a.products.reserve(data.product_purchases.size());
  a.payments.reserve(data.payments.size());
  for (RecordView r : data.photos) a.photos.push_back(r);
  for (const reports::Folio& f : run.folios) a.folios.push_back(&f);
  for (RecordView r : data.product_purchases) a.products.push_back(r);
  for (RecordView r : data.payments) a.payments.push_back(r);
  run.all = {a.photos, a.folios, a.products, a.payments};
  if (each_purchaser) {
    const PurchaserField photo{fde::purchaser}, product{pde::purchaser}, payment{mde::purchaser};
    SortedEntries& s = run.sorted;
    s.photos = by_purchaser(a.photos, photo);
    s.folios = by_purchaser(a.folios, purchaser_of);
    s.products = by_purchaser(a.products, product);
    s.payments = by_purchaser(a.payments, payment);
    std::vector<int> named;
    for (const std::vector<int>* p : {&s.photos.purchasers, &s.folios.purchasers,
                                      &s.products.purchasers, &s.payments.purchasers}) {
      std::unique_copy(p->begin(), p->end(), std::back_inserter(named));
    }
    std::sort(named.begin(), named.end());
    named.erase(std::unique(named.begin(), named.end()), named.end());
    run.each.reserve(named.size());
    for (const int p : named) {
      run.each.emplace_back(p, Bought{entries_of(s.photos, p), entries_of(s.folios, p),
                                      entries_of(s.products, p), entries_of(s.payments, p)});
    }
  }
  for (RecordView photo : data.photos) {
    const int size = photo.index(fde::size);
    if (run.sizes.contains(size)) continue;
    const std::string name = size_label(data, size);
    run.sizes[size] = {name + " FIRST PRINT", name + " DUPLICATE PRINT",
                       name + " PACKAGE PRINT (INCLUDED)",
                       reports::print_retail(data, size, PrintKind::First, true),
                       reports::print_retail(data, size, PrintKind::Duplicate, false)};
  }
  return run;
}

std::vector<InvoiceItem> invoice_items(const InvoiceData& run, const Bought& bought) {
  const AccountData& data = run.data;
  std::vector<InvoiceItem> items;
  // Separate photographs by size: first prints, duplicates, package prints.
  struct Counts {
    long first = 0, duplicate = 0, package = 0;
  };
  std::map<int, Counts> by_size;
  for (const RecordView photo : bought.photos) {
    const long q = reports::stored_number(photo.text(fde::quantity));
    if (q <= 0) continue;
    Counts& counts = by_size[photo.index(fde::size)];
    switch (reports::print_kind(photo.text(fde::kind))) {
      case PrintKind::First:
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
  items.reserve(3 * by_size.size() + 8);
  for (const auto& [size, counts] : by_size) {
    const SizePrints& prints = run.sizes.at(size);
    const bool tax = reports::kPhotographsTaxable;
    if (counts.first > 0) items.push_back({counts.first, prints.first, prints.first_retail, tax});
    if (counts.duplicate > 0) {
      items.push_back({counts.duplicate, prints.duplicate, prints.duplicate_retail, tax});
    }
    if (counts.package > 0) items.push_back({counts.package, prints.package, 0, tax});
  }
  // Gift folios, one line per folio type, in the order each type first appears.
  std::vector<std::pair<const reports::Folio*, long>> types;
  for (const reports::Folio* folio : bought.folios) {
    std::size_t i = 0;
    while (i < types.size() && types[i].first->type != folio->type) ++i;
    if (i == types.size()) types.emplace_back(folio, 0);
    ++types[i].second;
  }
  for (const auto& [folio, count] : types) {
    items.push_back({count, folio_text(*folio), folio->retail, reports::kFoliosTaxable});
  }
  // Packages and other products marked for the invoice.
  for (const RecordView purchase : bought.products) {
    const reports::ProductPrice price = reports::price_product(data, purchase);
    if (!price.on_invoice || price.quantity <= 0) continue;
    items.push_back({price.quantity, price.text(), price.unit_retail, price.taxable});
  }
  return items;
}

struct Payment {
  std::string description;
  Cents amount = 0;
};

std::vector<Payment> payments_of(const Bought& bought) {
  std::vector<Payment> payments;
  payments.reserve(bought.payments.size());
  for (const RecordView r : bought.payments) {
    const std::string_view letter = r.text(mde::credit_payment);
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

// The discount and tax lines' texts, the same on every invoice.
struct RateTexts {
  std::string discount, tax;
};

RateTexts rate_texts(const reports::Rates& rates) {
  return {"LESS STUDIO DISCOUNT " + reports::rate_text(rates.discount),
          "SALES TAX " + reports::rate_text(rates.tax)};
}

std::vector<std::string> invoice_lines(const reports::Rates& rates, const RateTexts& texts,
                                       const std::vector<InvoiceItem>& items,
                                       const std::vector<Payment>& payments,
                                       const reports::Mask& mask) {
  std::vector<std::string> lines;
  lines.reserve(items.size() + payments.size() + 6);
  Cents subtotal = 0;
  Cents taxable = 0;
  for (const InvoiceItem& item : items) {
    lines.push_back(line_of(mask, {{0, reports::number_in_mask(item.quantity, 3)},
                                   {1, item.description},
                                   {2, money_cell(item.unit)},
                                   {3, money_cell(item.total())}}));
    subtotal += item.total();
    if (item.taxable) taxable += item.total();
  }
  auto sum_line = [&](std::string_view text, Cents amount) {
    lines.push_back(line_of(mask, {{1, text}, {3, money_cell(amount)}}));
  };
  lines.emplace_back();
  sum_line("SUBTOTAL", subtotal);
  // The discount is taken off the whole subtotal; the tax is on what is left of the
  // taxable part after the same discount.
  const Cents discount = reports::percent_of(subtotal, rates.discount);
  const Cents taxable_net = taxable - reports::percent_of(taxable, rates.discount);
  const Cents tax = reports::percent_of(taxable_net, rates.tax);
  if (rates.discount != 0) sum_line(texts.discount, -discount);
  if (rates.tax != 0) sum_line(texts.tax, tax);
  const Cents total = subtotal - discount + tax;
  sum_line("TOTAL", total);
  Cents paid = 0;
  for (const Payment& p : payments) {
    sum_line(p.description, -p.amount);
    paid += p.amount;
  }
  sum_line("BALANCE DUE", total - paid);
  return lines;
}

// Everything the invoices of a run are made from, read once; the invoices are made from it
// one at a time, as the pages reach them. It stays where it is made: the invoice data
// points into the account's lists.
struct InvoiceRun {
  // master: the master initialization file, read once for the rates and the comments.
  InvoiceRun(const HandOverBlock& block, Disc& disc, const RecordFile& master)
      : data(reports::read_account(disc, block,
                                   {.sizes = true,
                                    .products = true,
                                    .folios = true,
                                    .purchasers = true,
                                    .photos = true,
                                    .folio_purchases = true,
                                    .product_purchases = true,
                                    .payments = true})),
        rates(reports::read_rates(master)),
        texts(rate_texts(rates)),
        mask(reports::mask_line(*reports::report_screen(block.screen_number))),
        each_purchaser(block.screen_number == 41),
        run(invoice_data(data, each_purchaser)),
        comments(each_purchaser
                     ? comment_lines(master, master::kIndividualComments,
                                     master::kIndividualComments + 2)
                     : comment_lines(master, master::kTotalComments, master::kTotalComments + 2)) {}

  // The next invoice with something on it, as a section of its own; false after the last.
  bool next_invoice(std::vector<Section>& sections) {
    // An invoice for each purchaser the lists name, in purchaser order; or one for all.
    const std::size_t invoices = each_purchaser ? run.each.size() : 1;
    while (next < invoices) {
      const std::size_t n = next++;
      const Bought& bought = each_purchaser ? run.each[n].second : run.all;
      const std::vector<InvoiceItem> items = invoice_items(run, bought);
      const std::vector<Payment> payments = payments_of(bought);
      if (items.empty() && payments.empty()) continue;
      Section section;
      section.line3 =
          "PURCHASER: " + (each_purchaser ? reports::name_at(data.purchasers, run.each[n].first)
                                          : std::string("ALL PURCHASERS"));
      section.lines = invoice_lines(rates, texts, items, payments, mask);
      section.lines.reserve(section.lines.size() + comments.size());
      section.lines.insert(section.lines.end(), comments.begin(), comments.end());
      sections.push_back(std::move(section));
      return true;
    }
    return false;
  }

  const AccountData data;
  const reports::Rates rates;
  const RateTexts texts;
  const reports::Mask mask;
  const bool each_purchaser;
  const InvoiceData run;  // the account's folios and print prices, found once
  const std::vector<std::string> comments;
  std::size_t next = 0;
};

reports::Report sales_invoices(const HandOverBlock& block, Disc& disc, const RecordFile& master) {
  auto invoices = std::make_shared<InvoiceRun>(block, disc, master);
  return reports::Report(
      [invoices](std::vector<Section>& sections) { return invoices->next_invoice(sections); });
}

// ---- print counts from the work file ---------------------------------------------------

// One count of the work file: two bytes, low first, then a blank.
int count_at(const RecordFile& file, int record, int field) {
  const auto bytes = file.read(record);
  if (!bytes) return 0;
  return int16_from(std::string_view(*bytes).substr(static_cast<std::size_t>(3 * field), 2));
}

int lab_of(const HandOverBlock& block) {
  return block.screen_number == 38 || block.screen_number == 40 ? 2 : 1;
}

struct Lab {
  std::string name, address, city, telephone, representative, account;
};

Lab read_lab(const RecordFile& master, const HandOverBlock& block) {
  const int r = lab_of(block) == 2 ? master::kLab2 : master::kLab1;
  const FormRecord a = read_form_record(master, r);
  const FormRecord b = read_form_record(master, r + 1);
  const FormRecord c = read_form_record(master, r + 2);
  return {trim_right(a.pieces(1, 8)), trim_right(a.pieces(9, 8)), trim_right(b.pieces(1, 8)),
          trim_right(b.pieces(9, 8)), trim_right(c.pieces(1, 8)), trim_right(c.pieces(9, 1))};
}

// ---- colour lab invoices -------------------------------------------------------------

std::vector<Section> lab_invoice(const HandOverBlock& block, Disc& disc, const RecordFile& master) {
  const AccountData data = reports::read_account(disc, block, {.sizes = true});
  const int lab = lab_of(block);
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  std::vector<std::string> prints;
  Cents total = 0;
  {
    const RecordFile counts(disc, work_file(block), 6);
    for (int s = 1; s <= kSizes; ++s) {
      for (const bool first : {true, false}) {
        const int n = count_at(counts, s, first ? 0 : 1);
        if (n <= 0) continue;
        const Cents unit = reports::print_lab_cost(data, s, lab, first);
        prints.push_back(line_of(
            mask, {{0, reports::number_in_mask(n, 3)},
                   {1, size_label(data, s) + (first ? " FIRST PRINTS" : " DUPLICATE PRINTS")},
                   {2, money_cell(unit)},
                   {3, money_cell(unit * n)}}));
        total += unit * n;
      }
    }
  }
  if (prints.empty()) return {};
  const Lab id = read_lab(master, block);
  Section section;
  auto add = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) section.lines.push_back(label + value);
  };
  section.lines.push_back("COLOR LAB " + std::to_string(lab) + ":  " + id.name);
  add("              ", id.address);
  add("              ", id.city);
  add("TELEPHONE:    ", id.telephone);
  add("CUSTOMER SERVICE REP:  ", id.representative);
  add("LAB ACCOUNT NUMBER:    ", id.account);
  section.lines.emplace_back();
  section.lines.insert(section.lines.end(), prints.begin(), prints.end());
  section.lines.emplace_back();
  section.lines.push_back(line_of(mask, {{1, "TOTAL"}, {3, money_cell(total)}}));
  const auto comments = comment_lines(master, master::kLabComments, master::kLabComments + 1);
  section.lines.insert(section.lines.end(), comments.begin(), comments.end());
  return reports::one_section(std::move(section));
}

// ---- net profit summaries ------------------------------------------------------------

std::vector<Section> profit_summary(const HandOverBlock& block, Disc& disc,
                                    const RecordFile& master) {
  const AccountData data = reports::read_account(disc, block,
                                                 {.sizes = true,
                                                  .products = true,
                                                  .folios = true,
                                                  .folio_purchases = true,
                                                  .product_purchases = true});
  const reports::Rates rates = reports::read_rates(master);
  const int lab = lab_of(block);
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  std::vector<std::string> lines;
  Cents cost_total = 0;
  Cents retail_total = 0;
  auto item = [&](long quantity, const std::string& text, Cents cost, Cents retail) {
    lines.push_back(line_of(mask, {{0, reports::number_in_mask(quantity, 3)},
                                   {1, text},
                                   {2, money_cell(cost)},
                                   {3, money_cell(cost * quantity)},
                                   {4, money_cell(retail)},
                                   {5, money_cell(retail * quantity)}}));
    cost_total += cost * quantity;
    retail_total += retail * quantity;
  };
  {
    // Records 1 to 15: first prints of each size; 16 to 30 duplicates; the three fields
    // of a record are the categories first, duplicate and package.
    constexpr std::array<PrintKind, 3> kCategories = {PrintKind::First, PrintKind::Duplicate,
                                                      PrintKind::Package};
    constexpr std::array<std::string_view, 3> kMarks = {" (FIRST)", " (DUPL)", " (PKG)"};
    const RecordFile counts(disc, work_file(block), 9);
    for (int s = 1; s <= kSizes; ++s) {
      for (std::size_t c = 0; c < kCategories.size(); ++c) {
        for (const bool first : {true, false}) {
          const int n = count_at(counts, first ? s : s + kSizes, static_cast<int>(c));
          if (n <= 0) continue;
          item(n,
               size_label(data, s) + (first ? " FIRST PRINTS" : " DUPL PRINTS") +
                   std::string(kMarks[c]),
               reports::print_lab_cost(data, s, lab, first),
               reports::print_retail(data, s, kCategories[c], first));
        }
      }
    }
  }
  for (const reports::FolioType& type : reports::folio_types(reports::folios_of(data))) {
    item(type.count, folio_text(type.folio), type.folio.cost, type.folio.retail);
  }
  for (RecordView purchase : data.product_purchases) {
    const reports::ProductPrice price = reports::price_product(data, purchase);
    if (price.quantity <= 0) continue;
    item(price.quantity, price.text(), price.unit_cost, price.unit_retail);
  }
  if (lines.empty()) return {};

  const Lab id = read_lab(master, block);
  Section section;
  section.lines.push_back("PRINTS FROM COLOR LAB " + std::to_string(lab) + ":  " + id.name);
  section.lines.emplace_back();
  section.lines.insert(section.lines.end(), lines.begin(), lines.end());
  section.lines.emplace_back();
  section.lines.push_back(
      line_of(mask, {{1, "TOTALS"}, {3, money_cell(cost_total)}, {5, money_cell(retail_total)}}));
  const Cents discount = reports::percent_of(retail_total, rates.discount);
  if (rates.discount != 0) {
    section.lines.push_back(
        line_of(mask, {{1, "LESS STUDIO DISCOUNT " + reports::rate_text(rates.discount)},
                       {5, money_cell(-discount)}}));
  }
  section.lines.push_back(
      line_of(mask, {{1, "NET PROFIT"}, {5, money_cell(retail_total - discount - cost_total)}}));
  return reports::one_section(std::move(section));
}

reports::Report build(const HandOverBlock& block, Disc& disc, const RecordFile& master) {
  switch (block.screen_number) {
    case 37:
    case 38:
      return profit_summary(block, disc, master);
    case 39:
    case 40:
      return lab_invoice(block, disc, master);
    default:
      return sales_invoices(block, disc, master);
  }
}

}  // namespace

ProgramName run(HandOverBlock& block, Machine& machine) {
  return reports::run_report(block, machine, {37, 38, 39, 40, 41, 42}, build);
}

}  // namespace zembra::zemb05
