#pragma once
// How the studio prices what it sells and what it buys: the one place every report takes
// a price from. Amounts are whole cents; rates are hundredths of a percent.

#include <cstdint>
#include <string>
#include <vector>

#include "common/account_data.h"

namespace zembra {

using Cents = std::int64_t;

// The sales tax rate and the studio discount rate are kept in two places, written alike by
// either screen that takes them: master record 7 (the rates screen, pieces 1 and 2 and 3
// and 4) and record 37 (the studio identification, the same pieces). The rates in force
// are those of record 7 once it is written, else those of record 37.
inline constexpr int kStudioFormRates = master::kStudioForm + 2;
// The stored texts of the rates in force (10 characters each, as typed).
struct StoredRates {
  std::string tax, discount;
  bool stored = false;  // false when neither record was ever written
};
StoredRates rates_in_force(const RecordFile& master);
// The rate fields' pieces in both records.
void set_rate_pieces(FormRecord& record, const StoredRates& rates);

// A rate above 100.00% is refused where it is typed.
inline constexpr std::int64_t kMaxRate = 10000;
struct Rates {
  std::int64_t tax = 0;  // hundredths of a percent: 6.25% is 625; 0 to 100.00%
  std::int64_t discount = 0;
};
Rates read_rates(Disc& disc, const HandOverBlock& block);
// The master initialization file, read. A stored rate outside 0 to 100.00% (a file
// written by something else) counts as the nearest of the two.
Rates read_rates(const RecordFile& master);
// A part of an amount, to the cent, a half cent rounding away from zero.
Cents percent_of(Cents amount, std::int64_t hundredths_of_percent);
// A rate as the invoice names it: "6.25%".
std::string rate_text(std::int64_t hundredths_of_percent);

// How a print is bought: the package / first / duplicate letter (F, P, anything else D).
enum class PrintKind { First, Duplicate, Package };
PrintKind print_kind(std::string_view letter);

// One print of a size. The retail price: a first print bought as one at the first print
// price, every other print at the duplicate price, a package print at nothing (the
// package carries its price). The lab cost: the lab's first or duplicate print cost.
Cents print_retail(const AccountData& data, int size, PrintKind kind, bool first_print);
Cents print_lab_cost(const AccountData& data, int size, int lab, bool first_print);

// A package / misc. / studio expense purchase: quantity times the first or duplicate
// price. Charged on the invoice only when marked for it and not included; taxable when
// its taxable mark is Y.
struct ProductPrice {
  std::string description;
  long quantity = 0;
  Cents unit_retail = 0;  // what the customer pays for one (0 when not charged)
  Cents unit_cost = 0;
  bool on_invoice = false;
  bool included = false;
  bool taxable = false;
  // The description, marked when the purchase is included at no charge.
  std::string text() const { return included ? description + " (INCLUDED)" : description; }
};
ProductPrice price_product(const AccountData& data, RecordView purchase);

// A gift folio: one purchaser's folio of one type and folio ID number, whatever its sides
// (two purchasers' folios of the same type and ID are two folios). The folio retail price
// and cost.
struct Folio {
  int purchaser = 0;
  int type = 0;
  std::string id;
  std::string name;
  Cents retail = 0;
  Cents cost = 0;
  bool is(int of_purchaser, int of_type, std::string_view of_id) const {
    return purchaser == of_purchaser && type == of_type && id == of_id;
  }
};
// The folio ID number of a gift folio side as the folios are told apart by it: blanks cut
// off both ends.
std::string folio_id(RecordView side);
// The account's folios, in the order their first sides were entered.
std::vector<Folio> folios_of(const AccountData& data);

// Photographs, gift folios and products are taxable unless marked otherwise.
inline constexpr bool kPhotographsTaxable = true;
inline constexpr bool kFoliosTaxable = true;

}  // namespace zembra
