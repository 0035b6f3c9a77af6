#pragma once
// The form tables of ZEMB04: one packed decimal number per field and table.
//   place   = caret kind x 10000 + row x 100 + column (kind 0 is read as 4; columns from 0)
//   format  = type x 1000 + length (1 integer, 2 decimal, 3 text)
//   storage = first piece x 1000 + pieces x 100 + record (0 pieces is read as 14)

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace zembra::zemb04 {

enum class FormFile { Master, Customer };

struct FormTable {
  int screen;
  int fields;
  int labels;
  FormFile file;
  std::span<const int> place;
  std::span<const int> format;
  std::span<const int> storage;
};

// What the carets under a field stand over (the caret kind, 1 to 4).
enum class Carets : std::uint8_t {
  OverBlank = 1,  // a blank row: blanks when they go (the field that closes a column)
  OverNext = 2,   // the next field: its value shown again when they go
  None = 3,       // no carets
  OverDate = 4,   // the task's date (the next field): shown again also on backing out
};

// One field as the editor uses it, decoded from the three numbers.
struct FormField {
  Carets kind;
  int row;     // picture row (machine type 1 console row)
  int column;  // from 0: the field starts at screen column column + 1
  int type;    // 1 integer, 2 decimal, 3 text
  int length;
  int record;
  int first_piece;
  int pieces;
};

// The table of a form screen (1, 4, 7, 8, 10, 18, 19, 20, 21), or nothing.
const FormTable* form_table(int screen_number);

FormField decode_field(int place, int format, int storage);

// The fields of a screen as edited on this machine type: on machine type 2 the timeline
// screens 10 and 19 keep 20 tasks, and field 20 closes the column (caret kind 1).
std::vector<FormField> form_fields(const FormTable& table, int machine_type);
int label_count(const FormTable& table, int machine_type);

}  // namespace zembra::zemb04
