#include "common/pricing.h"

#include <algorithm>
#include <cctype>

namespace zembra {

namespace {

bool is_yes(std::string_view letter) {
  return !letter.empty() && (letter[0] == 'Y' || letter[0] == 'y');
}

Cents field_cents(RecordView r, int field) {
  return money_cents(r.text(field));
}

}  // namespace

Rates read_rates(Disc& disc, const HandOverBlock& block) {
  return read_rates(RecordFile(disc, master_file(block), kFormRecordLength));
}

StoredRates rates_in_force(const RecordFile& master) {
  FormRecord rates = read_form_record(master, master::kRates);
  if (rates.status != kLive) {
    const FormRecord studio = read_form_record(master, kStudioFormRates);
    if (studio.status == kLive) rates = studio;
  }
  return {rates.pieces(1, 2), rates.pieces(3, 2), rates.status == kLive};
}

void set_rate_pieces(FormRecord& record, const StoredRates& rates) {
  record.set_pieces(1, 2, rates.tax);
  record.set_pieces(3, 2, rates.discount);
}

Rates read_rates(const RecordFile& master) {
  const StoredRates texts = rates_in_force(master);
  // A rate is typed as "III.II": its cents reading is hundredths of a percent.
  auto rate = [](const std::string& text) {
    return std::clamp<std::int64_t>(money_cents(text), 0, kMaxRate);
  };
  return {rate(texts.tax), rate(texts.discount)};
}

Cents percent_of(Cents amount, std::int64_t hundredths_of_percent) {
  const Cents product = amount * hundredths_of_percent;
  const Cents whole = product / 10000;
  const Cents rest = product % 10000;
  if (rest >= 5000) return whole + 1;
  if (rest <= -5000) return whole - 1;
  return whole;
}

std::string rate_text(std::int64_t hundredths_of_percent) {
  std::string text = trim_right(money_in_mask(hundredths_of_percent, "IIIII.II"));
  return text.substr(text.find_first_not_of(' ')) + "%";
}

PrintKind print_kind(std::string_view letter) {
  if (letter.empty()) return PrintKind::Duplicate;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
  if (c == 'F') return PrintKind::First;
  if (c == 'P') return PrintKind::Package;
  return PrintKind::Duplicate;
}

Cents print_retail(const AccountData& data, int size, PrintKind kind, bool first_print) {
  const std::optional<RecordView> prices = entry_at(data.sizes, size);
  if (!prices || kind == PrintKind::Package) return 0;
  if (kind == PrintKind::First && first_print) return field_cents(*prices, fint::first_retail);
  return field_cents(*prices, fint::dupl_retail);
}

Cents print_lab_cost(const AccountData& data, int size, int lab, bool first_print) {
  const std::optional<RecordView> prices = entry_at(data.sizes, size);
  if (!prices) return 0;
  if (first_print) return field_cents(*prices, lab == 2 ? fint::first_lab2 : fint::first_lab1);
  return field_cents(*prices, lab == 2 ? fint::dupl_lab2 : fint::dupl_lab1);
}

ProductPrice price_product(const AccountData& data, RecordView purchase) {
  ProductPrice price;
  price.quantity = stored_number(purchase.text(pde::quantity));
  price.on_invoice = is_yes(purchase.text(pde::on_invoice));
  price.included = is_yes(purchase.text(pde::included));
  price.taxable = is_yes(purchase.text(pde::taxable));
  const std::optional<RecordView> product = entry_at(data.products, purchase.index(pde::product));
  if (!product) {
    price.description = "UNDEFINED PRODUCT";
    return price;
  }
  price.description = trim_right(product->text(pint::description));
  if (price.description.empty()) price.description = trim_right(product->text(pint::product_code));
  const bool first = print_kind(purchase.text(pde::kind)) == PrintKind::First;
  price.unit_cost = field_cents(*product, first ? pint::cost_first : pint::cost_dupl);
  if (price.on_invoice && !price.included) {
    price.unit_retail = field_cents(*product, first ? pint::retail_first : pint::retail_dupl);
  }
  return price;
}

std::string folio_id(RecordView side) {
  std::string id = trim_right(side.text(gde::folio_id));
  id.erase(0, id.find_first_not_of(' '));
  return id;
}

std::vector<Folio> folios_of(const AccountData& data) {
  std::vector<Folio> folios;
  for (RecordView side : data.folio_purchases) {
    const int purchaser = side.index(gde::purchaser);
    const int type = side.index(gde::folio);
    const std::string id = folio_id(side);
    bool known = false;
    for (const Folio& f : folios) known = known || f.is(purchaser, type, id);
    if (known) continue;
    Folio folio;
    folio.purchaser = purchaser;
    folio.type = type;
    folio.id = id;
    if (std::optional<RecordView> def = entry_at(data.folios, type)) {
      folio.name = trim_right(def->text(gint::folio_name));
      folio.retail = field_cents(*def, gint::retail);
      folio.cost = field_cents(*def, gint::cost);
    }
    folios.push_back(std::move(folio));
  }
  return folios;
}

}  // namespace zembra
