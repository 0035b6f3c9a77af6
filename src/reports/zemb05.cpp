// ZEMB05: sales invoices (screens 41 and 42), colour lab invoices (39 and 40) and net
// profit summaries (37 and 38). The lab invoices and summaries take their print counts
// from the work file ZEMB07 writes just before.

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "common/invoice.h"
#include "reports/report_frame.h"
#include "reports/report_lines.h"
#include "reports/reports.h"

namespace zembra::zemb05 {

namespace {

using reports::amount_line;
using reports::Section;

constexpr int kSizes = 15;
constexpr int kCommentIndent = 4;  // comment lines stand where their form shows them

// ---- common pieces -------------------------------------------------------------------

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

// The discount and tax lines' texts, the same on every invoice.
struct RateTexts {
  std::string discount, tax;
};

RateTexts rate_texts(const Rates& rates) {
  return {"LESS STUDIO DISCOUNT " + rate_text(rates.discount), "SALES TAX " + rate_text(rates.tax)};
}

std::vector<std::string> invoice_lines(const Rates& rates, const RateTexts& texts,
                                       const Invoice& invoice, const reports::Mask& mask) {
  std::vector<std::string> lines;
  lines.reserve(invoice.items.size() + invoice.payments.size() + 6);
  for (const InvoiceItem& item : invoice.items) {
    lines.push_back(
        amount_line(mask, item.quantity, 1, item.description, {{2, item.unit}, {3, item.total()}}));
  }
  auto sum_line = [&](std::string_view text, Cents amount) {
    lines.push_back(amount_line(mask, reports::kNoQuantity, 1, text, {{3, amount}}));
  };
  const InvoiceFigures figures = invoice_figures(invoice.items, invoice.payments, rates);
  lines.emplace_back();
  sum_line("SUBTOTAL", figures.subtotal);
  if (rates.discount != 0) sum_line(texts.discount, -figures.discount);
  if (rates.tax != 0) sum_line(texts.tax, figures.tax);
  sum_line("TOTAL", figures.total);
  for (const InvoicePayment& p : invoice.payments) sum_line(p.description, -p.amount);
  sum_line("BALANCE DUE", figures.balance);
  return lines;
}

// Everything the invoices of a run are made from, read once; the invoices are made from it
// one at a time, as the pages reach them. It stays where it is made: the invoice data
// points into the account's lists.
struct InvoiceRun {
  // master: the master initialization file, read once for the rates and the comments.
  InvoiceRun(const HandOverBlock& block, Disc& disc, const RecordFile& master)
      : data(read_account(disc, block, kInvoiceLists)),
        rates(read_rates(master)),
        texts(rate_texts(rates)),
        mask(reports::mask_line(*reports::report_screen(block.screen_number))),
        each_purchaser(block.screen_number == 41),
        invoices(data, each_purchaser),
        comments(each_purchaser
                     ? comment_lines(master, master::kIndividualComments,
                                     master::kIndividualComments + 2)
                     : comment_lines(master, master::kTotalComments, master::kTotalComments + 2)) {}

  // The next invoice with something on it, as a section of its own; false after the last.
  bool next_invoice(std::vector<Section>& sections) {
    // An invoice for each purchaser the lists name, in purchaser order; or one for all.
    while (next < invoices.size()) {
      const Invoice invoice = invoices.invoice(next++);
      if (invoice.empty()) continue;
      Section section;
      section.line3 = "PURCHASER: " + (each_purchaser ? name_at(data.purchasers, invoice.purchaser)
                                                      : std::string("ALL PURCHASERS"));
      section.lines = invoice_lines(rates, texts, invoice, mask);
      section.lines.reserve(section.lines.size() + comments.size());
      section.lines.insert(section.lines.end(), comments.begin(), comments.end());
      sections.push_back(std::move(section));
      return true;
    }
    return false;
  }

  const AccountData data;
  const Rates rates;
  const RateTexts texts;
  const reports::Mask mask;
  const bool each_purchaser;
  const AccountInvoices invoices;  // the account's folios and print prices, found once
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

// The first prints and duplicates the lab bills for each size (from 1): the invoice's
// records (6 bytes: first, duplicates) or the net profit's (9 bytes, records 1 to 15 first
// prints and 16 to 30 duplicates, each by the kind of purchase counted: first, duplicate,
// package), whose kinds the lab bills alike.
struct LabCounts {
  std::array<long, kSizes + 1> first{}, duplicate{};
};

LabCounts read_lab_counts(const HandOverBlock& block, Disc& disc) {
  LabCounts counts;
  const bool by_kind = block.screen_number == 37 || block.screen_number == 38;
  const RecordFile file(disc, work_file(block), by_kind ? 9 : 6);
  for (int s = 1; s <= kSizes; ++s) {
    const auto at = static_cast<std::size_t>(s);
    if (!by_kind) {
      counts.first[at] = std::max(0, count_at(file, s, 0));
      counts.duplicate[at] = std::max(0, count_at(file, s, 1));
      continue;
    }
    for (int kind = 0; kind < 3; ++kind) {
      counts.first[at] += std::max(0, count_at(file, s, kind));
      counts.duplicate[at] += std::max(0, count_at(file, s + kSizes, kind));
    }
  }
  return counts;
}

// The lab's lines, first prints and duplicates of each size at its costs; their total.
Cents lab_lines(const HandOverBlock& block, Disc& disc, const AccountData& data,
                const reports::Mask& mask, std::vector<std::string>& lines) {
  const int lab = lab_of(block);
  const LabCounts counts = read_lab_counts(block, disc);
  Cents total = 0;
  for (int s = 1; s <= kSizes; ++s) {
    for (const bool first : {true, false}) {
      const long n = (first ? counts.first : counts.duplicate)[static_cast<std::size_t>(s)];
      if (n <= 0) continue;
      const Cents unit = print_lab_cost(data, s, lab, first);
      lines.push_back(amount_line(
          mask, n, 1, size_label(data, s) + (first ? " FIRST PRINTS" : " DUPLICATE PRINTS"),
          {{2, unit}, {3, unit * n}}));
      total += unit * n;
    }
  }
  return total;
}

std::vector<Section> lab_invoice(const HandOverBlock& block, Disc& disc, const RecordFile& master) {
  const AccountData data = read_account(disc, block, {.sizes = true});
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  std::vector<std::string> prints;
  const Cents total = lab_lines(block, disc, data, mask, prints);
  if (prints.empty()) return {};
  const Lab id = read_lab(master, block);
  Section section;
  auto add = [&](const std::string& label, const std::string& value) {
    if (!value.empty()) section.lines.push_back(label + value);
  };
  section.lines.push_back("COLOR LAB " + std::to_string(lab_of(block)) + ":  " + id.name);
  add("              ", id.address);
  add("              ", id.city);
  add("TELEPHONE:    ", id.telephone);
  add("CUSTOMER SERVICE REP:  ", id.representative);
  add("LAB ACCOUNT NUMBER:    ", id.account);
  section.lines.emplace_back();
  section.lines.insert(section.lines.end(), prints.begin(), prints.end());
  section.lines.emplace_back();
  section.lines.push_back(amount_line(mask, reports::kNoQuantity, 1, "TOTAL", {{3, total}}));
  const auto comments = comment_lines(master, master::kLabComments, master::kLabComments + 1);
  section.lines.insert(section.lines.end(), comments.begin(), comments.end());
  return reports::one_section(std::move(section));
}

// ---- net profit summaries ------------------------------------------------------------

// What the lab bills, then what the account's invoice charges (at the cost of the folios
// and products beside it), then the costs nobody is charged for; the retail total is the
// invoice's subtotal, its discount the invoice's discount.
std::vector<Section> profit_summary(const HandOverBlock& block, Disc& disc,
                                    const RecordFile& master) {
  const AccountData data = read_account(disc, block, kInvoiceLists);
  const Rates rates = read_rates(master);
  const reports::Mask mask(reports::mask_line(*reports::report_screen(block.screen_number)));
  std::vector<std::string> lab;
  const Cents lab_total = lab_lines(block, disc, data, mask, lab);

  const AccountInvoices invoices(data, false);
  const Invoice invoice = invoices.invoice(0);
  std::vector<std::string> sold;
  Cents cost_total = lab_total;
  for (const InvoiceItem& item : invoice.items) {
    const Cents cost = item.unit_cost * item.quantity;
    cost_total += cost;
    sold.push_back(
        item.unit_cost == 0
            ? amount_line(mask, item.quantity, 1, item.description,
                          {{4, item.unit}, {5, item.total()}})
            : amount_line(mask, item.quantity, 1, item.description,
                          {{2, item.unit_cost}, {3, cost}, {4, item.unit}, {5, item.total()}}));
  }
  // Studio expenses and other products the invoice does not carry: a cost only.
  for (RecordView purchase : data.product_purchases) {
    const ProductPrice price = price_product(data, purchase);
    if (price.on_invoice || price.quantity <= 0) continue;
    const Cents cost = price.unit_cost * price.quantity;
    cost_total += cost;
    sold.push_back(amount_line(mask, price.quantity, 1, price.text(),
                               {{2, price.unit_cost}, {3, cost}, {4, 0}, {5, 0}}));
  }
  if (lab.empty() && sold.empty()) return {};

  const InvoiceFigures figures = invoice_figures(invoice.items, {}, rates);
  const Lab id = read_lab(master, block);
  Section section;
  std::vector<std::string>& out = section.lines;
  out.push_back("PRINTS FROM COLOR LAB " + std::to_string(lab_of(block)) + ":  " + id.name);
  out.emplace_back();
  if (!lab.empty()) {
    out.insert(out.end(), lab.begin(), lab.end());
    out.push_back(amount_line(mask, reports::kNoQuantity, 1, "LAB PRINTS TOTAL", {{3, lab_total}}));
    out.emplace_back();
  }
  out.insert(out.end(), sold.begin(), sold.end());
  out.emplace_back();
  out.push_back(amount_line(mask, reports::kNoQuantity, 1, "TOTALS",
                            {{3, cost_total}, {5, figures.subtotal}}));
  if (rates.discount != 0) {
    out.push_back(amount_line(mask, reports::kNoQuantity, 1, rate_texts(rates).discount,
                              {{5, -figures.discount}}));
  }
  out.push_back(amount_line(mask, reports::kNoQuantity, 1, "NET PROFIT",
                            {{5, figures.subtotal - figures.discount - cost_total}}));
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
