#pragma once
// What an export holds of an account: its lists as tables of named columns, the index
// fields resolved to the names they point at, and every purchaser's invoice figures from
// the invoices' own pricing.

#include <cstdint>
#include <string>
#include <vector>

#include "common/common.h"

namespace zembra::tools {

struct Cell {
  enum class Kind { Text, Whole, Amount };
  Kind kind = Kind::Text;
  std::string text;        // Text: as stored, blanks cut off the end
  std::int64_t value = 0;  // Whole: the number; Amount: cents
};

struct Table {
  std::string name;  // "purchasers", "photographs"...
  std::vector<std::string> columns;
  std::vector<std::vector<Cell>> rows;
};

// Every table of an account, in a fixed order: the account itself, purchasers, proofs,
// photographs, albums, album pages, gift folios, packages, payments, invoices.
std::vector<Table> account_tables(Disc& disc, const HandOverBlock& block,
                                  const std::string& disc_name);

// A cell as CSV and JSON show its text: a Whole as decimal digits, an Amount by
// cents_text, a Text in UTF-8 (bytes past 127 taken as Latin-1, control bytes as blanks).
std::string cell_text(const Cell& cell);

}  // namespace zembra::tools
