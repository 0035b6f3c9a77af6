/*
 * Turns one account's records into the named tables of an export, and single cells into text.
 * account_tables reads the lists and opens the master file, then hands them to one builder for
 * each table. The builders look index fields up as names and put money in as cents, each cell
 * keeping its kind. The form is settled later: cell_text gives the text, while a caller that wants
 * numbers can take a cell's value directly.
 */
#include "tools/export_tables.h"

#include <cstdlib>

#include "common/invoice.h"

namespace zembra::tools {
namespace {

// Only the end is trimmed, so blanks at the front stay. The bytes are kept as stored because
// cell_text does the change to UTF-8; done here as well, a byte past 127 would be encoded twice.
Cell text(std::string_view stored) {
  return {Cell::Kind::Text, trim_right(stored), 0};
}
Cell whole(std::int64_t value) {
  return {Cell::Kind::Whole, {}, value};
}
Cell amount(std::int64_t cents) {
  return {Cell::Kind::Amount, {}, cents};
}
// A number typed as text ("  3", " 1"): its digits without the blanks.
Cell typed(std::string_view stored) {
  // "  3" gives first = 2 and the cell "3". A field of blanks alone gives npos, which substr would
  // throw on, so it becomes an empty cell. The result stays a Text: zeros at the front are kept,
  // and JSON shows a string.
  const std::size_t first = stored.find_first_not_of(' ');
  return text(first == std::string_view::npos ? std::string_view() : stored.substr(first));
}

// An index without an entry gives an empty name, so the purchase keeps its row with that cell
// blank.
std::string folio_name(const AccountData& data, int index) {
  const auto entry = entry_at(data.folios, index);
  return entry ? trim_right(entry->text(gint::folio_name)) : std::string();
}

// json_of looks for the name "account" and a single row to write an object instead of a list;
// another name or a second row would change the shape of the JSON.
Table account_table(Disc& disc, const HandOverBlock& block, const RecordFile& master,
                    const std::string& disc_name) {
  const PageHeaderData header = read_page_header_data(disc, block, master);
  return {"account",
          {"disc", "account", "account_number", "customer"},
          {{text(disc_name), whole(block.account_number), typed(header.account_text),
            text(header.customer_name)}}};
}

Table purchasers(const AccountData& data) {
  Table t{"purchasers", {"purchaser_number", "purchaser"}, {}};
  for (std::size_t i = 0; i < data.purchasers.size(); ++i) {
    // The number is the place in the list, counted from 1: i = 0 is purchaser 1. A blank name
    // still gets its row.
    t.rows.push_back({whole(static_cast<std::int64_t>(i + 1)), text(data.purchasers[i])});
  }
  return t;
}

Table proofs(const AccountData& data) {
  Table t{"proofs", {"proof", "description", "roll", "frame", "format", "mask"}, {}};
  std::int64_t n = 0;
  for (const RecordView r : data.proofs) {
    t.rows.push_back({whole(++n), text(r.text(ide::description)), typed(r.text(ide::roll)),
                      typed(r.text(ide::frame)), text(r.text(ide::format)),
                      text(r.text(ide::mask))});
  }
  return t;
}

Table photographs(const AccountData& data) {
  Table t{"photographs", {"purchaser", "size", "kind", "quantity", "proof"}, {}};
  for (const RecordView r : data.photos) {
    t.rows.push_back({text(name_at(data.purchasers, r.index(fde::purchaser))),
                      text(size_name(data, r.index(fde::size))), text(r.text(fde::kind)),
                      typed(r.text(fde::quantity)), typed(r.text(fde::proof))});
  }
  return t;
}

Table albums(const AccountData& data) {
  Table t{"albums", {"album", "purchaser", "album_size", "pages"}, {}};
  for (const Album& a : data.albums) {
    // The block number stands for the album here and in album_pages, so rows of the two tables can
    // be matched by it.
    t.rows.push_back({whole(a.block), text(name_at(data.purchasers, a.purchaser)),
                      text(a.page_size), whole(static_cast<std::int64_t>(a.pages.size()))});
  }
  return t;
}

Table album_pages(const AccountData& data) {
  Table t{"album_pages",
          {"album", "page", "size", "kind", "style", "proof_1", "proof_2", "proof_3", "proof_4"},
          {}};
  for (const Album& a : data.albums) {
    // Pages count from 1 again in each album: albums of two pages and one page give 1, 2, 1. An
    // album without pages has no row here, but albums shows it with 0 pages.
    std::int64_t page = 0;
    for (const RecordView r : a.pages) {
      t.rows.push_back({whole(a.block), whole(++page), text(size_name(data, r.index(apr::size))),
                        text(r.text(apr::kind)), text(r.text(apr::style)),
                        typed(r.text(apr::proof1)), typed(r.text(apr::proof2)),
                        typed(r.text(apr::proof3)), typed(r.text(apr::proof4))});
    }
  }
  return t;
}

Table folios(const AccountData& data) {
  Table t{"folios",
          {"purchaser", "folio", "folio_id", "side", "size", "style", "proof_1", "proof_2",
           "proof_3", "proof_4"},
          {}};
  for (const RecordView r : data.folio_purchases) {
    t.rows.push_back({text(name_at(data.purchasers, r.index(gde::purchaser))),
                      text(folio_name(data, r.index(gde::folio))), typed(r.text(gde::folio_id)),
                      text(r.text(gde::side)), text(size_name(data, r.index(gde::size))),
                      text(r.text(gde::style)), typed(r.text(gde::proof1)),
                      typed(r.text(gde::proof2)), typed(r.text(gde::proof3)),
                      typed(r.text(gde::proof4))});
  }
  return t;
}

Table packages(const AccountData& data) {
  Table t{"packages",
          {"purchaser", "product", "description", "kind", "quantity", "on_invoice", "included",
           "taxable"},
          {}};
  for (const RecordView r : data.product_purchases) {
    // A purchase whose index finds no product keeps its row, with code and description empty;
    // product must be tested before each use.
    const auto product = entry_at(data.products, r.index(pde::product));
    t.rows.push_back({text(name_at(data.purchasers, r.index(pde::purchaser))),
                      text(product ? product->text(pint::product_code) : ""),
                      text(product ? product->text(pint::description) : ""),
                      text(r.text(pde::kind)), typed(r.text(pde::quantity)),
                      text(r.text(pde::on_invoice)), text(r.text(pde::included)),
                      text(r.text(pde::taxable))});
  }
  return t;
}

Table payments(const AccountData& data) {
  Table t{"payments",
          {"purchaser", "date", "payment_type", "credit_or_payment", "amount", "remarks"},
          {}};
  for (const RecordView r : data.payments) {
    t.rows.push_back({text(name_at(data.purchasers, r.index(mde::purchaser))),
                      text(r.text(mde::date)), text(r.text(mde::payment_type)),
                      text(r.text(mde::credit_payment)), amount(money_cents(r.text(mde::amount))),
                      text(r.text(mde::remarks))});
  }
  return t;
}

// The cells must stay in the order of the invoices table's eight columns. Rows and column names
// are matched by position alone, and json_of would read past the names if a row had more cells.
std::vector<Cell> figures_row(std::string_view invoice, const std::string& purchaser,
                              const InvoiceFigures& f) {
  return {text(invoice), text(purchaser), amount(f.subtotal), amount(f.discount),
          amount(f.tax), amount(f.total), amount(f.paid),     amount(f.balance)};
}

Table invoices(const RecordFile& master, const AccountData& data) {
  Table t{"invoices",
          {"invoice", "purchaser", "subtotal", "discount", "tax", "total", "payments", "balance"},
          {}};
  // The figures come from account_figures with the master file's rates, not from amounts added up
  // here. The ACCOUNT row follows the purchasers' rows and is there even when no purchaser has
  // figures.
  const AccountFigures figures = account_figures(data, read_rates(master));
  for (const auto& [purchaser, f] : figures.purchasers) {
    t.rows.push_back(figures_row("PURCHASER", name_at(data.purchasers, purchaser), f));
  }
  t.rows.push_back(figures_row("ACCOUNT", "", figures.account));
  return t;
}

}  // namespace

std::vector<Table> account_tables(Disc& disc, const HandOverBlock& block,
                                  const std::string& disc_name) {
  // A copy of the invoices' choice of lists, with proofs and albums switched on for the tables
  // that need them.
  Lists lists = kInvoiceLists;
  lists.proofs = true;
  lists.albums = true;
  const AccountData data = read_account(disc, block, lists);
  // The studio's master file, read once for the account's header and the invoices' rates.
  const RecordFile master(disc, master_file(block), kFormRecordLength);
  return {account_table(disc, block, master, disc_name),
          purchasers(data),
          proofs(data),
          photographs(data),
          albums(data),
          album_pages(data),
          folios(data),
          packages(data),
          payments(data),
          invoices(master, data)};
}

std::string cell_text(const Cell& cell) {
  switch (cell.kind) {
    case Cell::Kind::Whole:
      return std::to_string(cell.value);
    case Cell::Kind::Amount:
      return cents_text(cell.value);
    case Cell::Kind::Text:
      break;
  }
  std::string utf8;
  for (const char c : cell.text) {
    // Where char is signed, a byte such as 0xE9 would be negative and pass the test below as a
    // control byte, so it is made unsigned first.
    const auto byte = static_cast<unsigned char>(c);
    // One blank for each control byte keeps the text's length, and a line break inside a field
    // cannot split a CSV row.
    if (byte < 0x20 || byte == 0x7f) {
      utf8 += ' ';
    } else if (byte < 0x80) {
      utf8 += c;
    } else {
      // Latin-1 bytes have the same numbers as their Unicode characters, so two UTF-8 bytes are
      // enough: the top two bits go into the first, the low six into the second. 0xE9 gives 0xC3
      // 0xA9.
      utf8 += static_cast<char>(0xc0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3f));
    }
  }
  return utf8;
}

}  // namespace zembra::tools
