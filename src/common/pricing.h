#pragma once
// How the studio prices what it sells and what it buys: the one place every report takes
// a price from. Amounts are whole cents; rates are hundredths of a percent.

#include <cstdint>
#include <string>
#include <vector>

#include "common/account_data.h"

namespace zembra {

using Cents = std::int64_t;

// Master record 7: sales tax rate (pieces 1 and 2) and studio discount rate (3 and 4).
struct Rates {
  std::int64_t tax = 0;  // hundredths of a percent: 6.25% is 625
  std::int64_t discount = 0;
};
Rates read_rates(Disc& disc, const HandOverBlock& block);
Rates read_rates(const RecordFile& master);  // the master initialization file, read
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

// A gift folio (a folio type and folio ID number, whatever its sides): the folio retail
// price and cost.
struct Folio {
  int purchaser = 0;  // of its first side entered
  int type = 0;
  std::string id;
  std::string name;
  Cents retail = 0;
  Cents cost = 0;
};
// The account's folios, in the order their first sides were entered.
std::vector<Folio> folios_of(const AccountData& data);

// Folios counted by type, in the order each type first appears.
struct FolioType {
  Folio folio;  // the first of the type
  long count = 0;
};
std::vector<FolioType> folio_types(const std::vector<Folio>& folios);

// Photographs, gift folios and products are taxable unless marked otherwise.
inline constexpr bool kPhotographsTaxable = true;
inline constexpr bool kFoliosTaxable = true;

}  // namespace zembra
