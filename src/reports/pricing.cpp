/*
 * Works out the amounts the reports need, in cents, from rates, price fields and purchase records.
 * The print and product functions look up an entry by its number and choose a price field by print
 * kind, lab or first print. folios_of reduces the folio purchases to distinct folios, and
 * folio_types takes that list and counts it by type.
 */
#include "reports/pricing.h"

#include <cctype>

namespace zembra::reports {

namespace {

bool is_yes(std::string_view letter) {
  return !letter.empty() && (letter[0] == 'Y' || letter[0] == 'y');
}

Cents field_cents(const Record& r, int field) {
  return money_cents(r.fields[field].text);
}

}  // namespace

Rates read_rates(Disc& disc, const HandOverBlock& block) {
  const RecordFile master(disc, master_file(block), kFormRecordLength);
  const FormRecord rates = read_form_record(master, master::kRates);
  // A rate is typed as "III.II": its cents reading is hundredths of a percent.
  return {money_cents(rates.pieces(1, 2)), money_cents(rates.pieces(3, 2))};
}

Cents percent_of(Cents amount, std::int64_t hundredths_of_percent) {
  // Multiplying before dividing keeps the fraction for rounding, so the product itself has to fit
  // Cents.
  const Cents product = amount * hundredths_of_percent;
  const Cents whole = product / 10000;
  const Cents rest = product % 10000;
  // Division cuts toward zero and the rest has the product's sign, so halves round away from zero
  // both ways. 1050 cents at 625 (6.25%) make 656250: whole 65, rest 6250, result 66; -1050 gives
  // -66.
  if (rest >= 5000) return whole + 1;
  if (rest <= -5000) return whole - 1;
  return whole;
}

std::string rate_text(std::int64_t hundredths_of_percent) {
  std::string text = trim_right(money_in_mask(hundredths_of_percent, "IIIII.II"));
  return text.substr(text.find_first_not_of(' ')) + "%";
}

// An empty, blank or unknown letter counts as a duplicate.
PrintKind print_kind(std::string_view letter) {
  if (letter.empty()) return PrintKind::Duplicate;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  if (c == 'F') return PrintKind::First;
  if (c == 'P') return PrintKind::Package;
  return PrintKind::Duplicate;
}

// The first-print price needs both the kind First and first_print; a First print without the flag
// takes the duplicate price. Packages and undefined sizes cost 0.
Cents print_retail(const AccountData& data, int size, PrintKind kind, bool first_print) {
  const Record* prices = entry_at(data.sizes, size);
  if (prices == nullptr || kind == PrintKind::Package) return 0;
  if (kind == PrintKind::First && first_print) return field_cents(*prices, fint::first_retail);
  return field_cents(*prices, fint::dupl_retail);
}

Cents print_lab_cost(const AccountData& data, int size, int lab, bool first_print) {
  const Record* prices = entry_at(data.sizes, size);
  if (prices == nullptr) return 0;
  // The kind plays no part here, so a package print still has a lab cost. Any lab number but 2
  // takes the prices of lab 1.
  if (first_print) return field_cents(*prices, lab == 2 ? fint::first_lab2 : fint::first_lab1);
  return field_cents(*prices, lab == 2 ? fint::dupl_lab2 : fint::dupl_lab1);
}

ProductPrice price_product(const AccountData& data, const Record& purchase) {
  ProductPrice price;
  price.quantity = stored_number(purchase.fields[pde::quantity].text);
  price.on_invoice = is_yes(purchase.fields[pde::on_invoice].text);
  price.included = is_yes(purchase.fields[pde::included].text);
  price.taxable = is_yes(purchase.fields[pde::taxable].text);
  const Record* product = entry_at(data.products, purchase.fields[pde::product].index);
  // Quantity and flags are filled in before this point, so a purchase of an undefined product
  // still carries them.
  if (product == nullptr) {
    price.description = "UNDEFINED PRODUCT";
    return price;
  }
  price.description = trim_right(product->fields[pint::description].text);
  if (price.description.empty())
    price.description = trim_right(product->fields[pint::product_code].text);
  const bool first = print_kind(purchase.fields[pde::kind].text) == PrintKind::First;
  // The cost is set even for a product that is included or not on the invoice; only the retail
  // price depends on those flags. Package prints take the duplicate fields.
  price.unit_cost = field_cents(*product, first ? pint::cost_first : pint::cost_dupl);
  if (price.on_invoice && !price.included) {
    price.unit_retail = field_cents(*product, first ? pint::retail_first : pint::retail_dupl);
  }
  return price;
}

std::vector<Folio> folios_of(const AccountData& data) {
  std::vector<Folio> folios;
  for (const Record& side : data.folio_purchases) {
    const int type = side.fields[gde::folio].index;
    std::string id = trim_right(side.fields[gde::folio_id].text);
    id.erase(0, id.find_first_not_of(' '));
    bool known = false;
    // Type and id together make a folio. The purchaser is not compared, so sides sold to several
    // purchasers stay one folio under the purchaser met first.
    for (const Folio& f : folios) known = known || (f.type == type && f.id == id);
    if (known) continue;
    Folio folio;
    folio.purchaser = side.fields[gde::purchaser].index;
    folio.type = type;
    folio.id = id;
    // A folio of an undefined type stays in the list, without name and prices from a definition.
    if (const Record* def = entry_at(data.folios, type)) {
      folio.name = trim_right(def->fields[gint::folio_name].text);
      folio.retail = field_cents(*def, gint::retail);
      folio.cost = field_cents(*def, gint::cost);
    }
    folios.push_back(std::move(folio));
  }
  return folios;
}

std::vector<FolioType> folio_types(const std::vector<Folio>& folios) {
  std::vector<FolioType> types;
  for (const Folio& folio : folios) {
    std::size_t i = 0;
    while (i < types.size() && types[i].folio.type != folio.type) ++i;
    // A new type starts at 0 and is counted by the next line like a known one. Types 2, 5, 2 give
    // type 2 with count 2, then type 5 with count 1, each with its first folio.
    if (i == types.size()) types.push_back({folio, 0});
    ++types[i].count;
  }
  return types;
}

}  // namespace zembra::reports
