#pragma once
// The eleven list kinds of the column editor and their screen parameters.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/records.h"

namespace zembra::zemb03 {

// What a column is checked against once it is typed.
enum class Check : std::uint8_t { None, Purchaser, Size, Folio, Proof, Letters };

// Where a file field comes from: a column's text, or one of the entry's three indexes.
enum class Source : std::uint8_t { Text, Purchaser, Size, Folio };

// Which table the size lookup uses.
enum class SizeTable : std::uint8_t { None, Photo, Package };

struct ColumnRule {
  int start = 0;  // screen and print column; 0 = kept but never shown
  int code = 0;   // field code; 0 = never typed
  Check check = Check::None;
  std::string_view letters{};
};

struct FieldSource {
  Source source = Source::Text;
  int column = 0;  // the column (from 1) that shows the field
};

// Which list a kind is (the number it has always had).
enum class ListName : std::uint8_t {
  Sizes = 1,   // the size and price table
  Proofs = 2,  // the proof directory
  Photographs = 3,
  AlbumPages = 4,
  Accounts = 5,  // the customer directory
  Packages = 6,  // package purchases
  Albums = 7,    // the album index
  Folios = 8,    // folio purchases
  PackageTable = 9,
  FolioTable = 10,
  Payments = 11,
};

struct ListKind {
  ListName kind;
  int screen;
  const Layout* layout;
  int max_entries;
  int first_row;
  int blank_width;
  int shown;  // columns shown
  std::array<ColumnRule, 11> columns;
  std::array<FieldSource, 10> fields;  // one per file field
  bool purchasers;
  SizeTable sizes;
  bool folios;
  bool proofs;
  int prints_column;       // computed number of prints; 0 = none
  int first_proof_column;  // the first of the four proof columns that follow it
  int end_column;          // blanks are written up to here when a page ends early
};

// A field code packs character type, ditto slot and width.
struct FieldCode {
  int type;
  int slot;
  int width;
};
constexpr FieldCode split_code(int code) {
  return code < 1000 ? FieldCode{code / 100, (code / 10) % 10, code % 10}
                     : FieldCode{code / 1000, (code / 100) % 10, code % 100};
}

inline constexpr int kCommandCode = 500;      // "ENTER COMMAND? "
inline constexpr int kEntryNumberCode = 103;  // the entry-number prompts

// The kind that serves a screen, or nothing.
const ListKind* kind_for_screen(int screen);

}  // namespace zembra::zemb03
