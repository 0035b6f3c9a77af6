/*
 * Keeps the layout of nine form screens as packed numbers and unpacks them into the fields the
 * editor steps through. form_table finds a screen's entry, form_fields decodes as many fields as
 * the machine type keeps, and label_count lowers the number of printed labels to match. The three
 * arrays of a screen run in parallel: position k in place, format and storage describes one field,
 * and FormEditor's values follow the same positions. The tables are constant, so a pointer from
 * form_table stays valid for the whole run.
 */
#include "formedit/form_tables.h"

#include <array>

#include "common/cursor.h"

namespace zembra::zemb04 {
namespace {

// The first place, 10435, is caret kind 1, row 4, column 35. The order matters outside this table:
// rate_fields names positions 4 and 5, and identification_records reads 0 to 3 and 6.
inline constexpr int kPlace1[] = {10435, 10635, 10835, 11035, 11235, 11435, 11635};
inline constexpr int kFormat1[] = {3035, 3035, 3035, 3035, 2005, 2005, 3019};
inline constexpr int kStorage1[] = {1735, 9735, 1736, 9736, 1237, 3237, 5437};

inline constexpr int kPlace4[] = {10329, 10369, 20704, 20804, 10904,
                                  21304, 21404, 11504, 21904, 12004};
inline constexpr int kFormat4[] = {2006, 2006, 3070, 3070, 3070, 3070, 3070, 3070, 3070, 3070};
// Storage 1008 has 0 as its pieces digit, so it means 14 pieces from piece 1 of record 8.
inline constexpr int kStorage4[] = {1207, 3207, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015};

inline constexpr int kPlace7[] = {10434, 10634, 10834, 11034, 11234, 11434};
inline constexpr int kFormat7[] = {3040, 3040, 3040, 3040, 3040, 1005};
inline constexpr int kStorage7[] = {1817, 9817, 1818, 9818, 1819, 9119};

// The same places and formats as screen 7, written out again because ZEMB04_TABLE builds the array
// names from the screen number; the records differ, 20 to 22 instead of 17 to 19.
inline constexpr int kPlace8[] = {10434, 10634, 10834, 11034, 11234, 11434};
inline constexpr int kFormat8[] = {3040, 3040, 3040, 3040, 3040, 1005};
inline constexpr int kStorage8[] = {1820, 9820, 1821, 9821, 1822, 9122};

inline constexpr int kPlace10[] = {607,   20707, 20807, 20907, 21007, 21107, 21207, 21307,
                                   21407, 21507, 21607, 21707, 21807, 21907, 12007, 647,
                                   20747, 20847, 20947, 21047, 21147, 21247, 21347, 21447,
                                   21547, 21647, 21747, 21847, 21947, 12047};
inline constexpr int kFormat10[] = {3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020,
                                    3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020,
                                    3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020, 3020};
// Storage 13423 is 4 pieces from piece 13 of record 23. Fields of one record must stay adjacent,
// here as in the other storage arrays: write_records starts an empty record at each change of
// number, so a record met again later would be written over without its earlier fields.
inline constexpr int kStorage10[] = {1423, 5423, 9423, 13423, 1424, 5424, 9424, 13424,
                                     1425, 5425, 9425, 13425, 1426, 5426, 9426, 13426,
                                     1427, 5427, 9427, 13427, 1428, 5428, 9428, 13428,
                                     1429, 5429, 9429, 13429, 1430, 5430};

inline constexpr int kPlace18[] = {302,   20402, 20502, 20602, 20702, 20802, 20902, 21002,
                                   21102, 21202, 21302, 21402, 21502, 21602, 21702, 11802,
                                   342,   20442, 20542, 20642, 20742, 20842, 20942, 21042,
                                   21142, 21242, 21342, 21442, 21542, 21642, 21742, 11842};
inline constexpr int kFormat18[] = {
    3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035,
    3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035, 3035};
inline constexpr int kStorage18[] = {
    1731, 9731, 1732, 9732, 1733, 9733, 1734, 9734, 1735, 9735, 1736, 9736, 1737, 9737, 1738, 9738,
    1739, 9739, 1740, 9740, 1741, 9741, 1742, 9742, 1743, 9743, 1744, 9744, 1745, 9745, 1746, 9746};

inline constexpr int kPlace19[] = {630,   20730, 20830, 20930, 21030, 21130, 21230, 21330,
                                   21430, 21530, 21630, 21730, 21830, 21930, 12030, 670,
                                   20770, 20870, 20970, 21070, 21170, 21270, 21370, 21470,
                                   21570, 21670, 21770, 21870, 21970, 12070};
inline constexpr int kFormat19[] = {3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005,
                                    3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005,
                                    3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005, 3005};
// One piece per field, fifteen fields to a record. update_directory builds the task map with one
// character per field in this order and takes the last filled field as the last date, so moving an
// entry can change both.
inline constexpr int kStorage19[] = {
    1102, 2102, 3102, 4102, 5102, 6102, 7102, 8102, 9102, 10102, 11102, 12102, 13102, 14102, 15102,
    1103, 2103, 3103, 4103, 5103, 6103, 7103, 8103, 9103, 10103, 11103, 12103, 13103, 14103, 15103};

inline constexpr int kPlace20[] = {30308, 30327, 30349, 30367, 30422, 30453, 30522, 30553, 30615,
                                   30650, 30673, 30715, 30750, 30773, 30814, 30844, 30926, 30952,
                                   31022, 31049, 31122, 31149, 31222, 31249, 31323, 31354, 31418,
                                   31449, 31518, 31549, 31626, 31711, 31811};
inline constexpr int kFormat20[] = {1005, 3008, 3001, 1004, 3015, 3015, 3015, 3015, 3025,
                                    3015, 1005, 3025, 3015, 1005, 3020, 3020, 3008, 3015,
                                    3025, 3030, 3025, 3030, 3025, 3030, 1002, 1003, 3030,
                                    3030, 3030, 3030, 3008, 3045, 3045};
// update_directory copies fields 0, 1, 2 and 5 of this screen to the account's directory entry by
// position, so a field inserted before them shifts what is stored there.
inline constexpr int kStorage20[] = {1104,  3204, 5104, 6204, 8304,  11304, 1305, 4305, 7505,
                                     12305, 1106, 2506, 7306, 10106, 11406, 1407, 5207, 7307,
                                     10507, 1608, 7508, 1609, 7509,  1610,  7110, 8110, 1611,
                                     7611,  1612, 7612, 1213, 1914,  1915};

inline constexpr int kPlace21[] = {20345, 20445, 10545, 20745, 20845, 20945, 21045, 21145,
                                   11245, 21445, 21545, 11645, 21845, 21945, 12045};
inline constexpr int kFormat21[] = {3020, 3020, 3020, 3020, 3020, 3020, 3003, 3010,
                                    3001, 3010, 3010, 1002, 3004, 3004, 1003};
inline constexpr int kStorage21[] = {1421,  5421, 9421, 13421, 1422, 5422, 9122, 13222,
                                     15222, 1223, 3223, 5223,  7223, 9223, 11223};

#define ZEMB04_TABLE(n, fields, labels, file)                             \
  FormTable {                                                             \
    n, fields, labels, FormFile::file, kPlace##n, kFormat##n, kStorage##n \
  }

// The second number is the length of the screen's three arrays; form_fields indexes up to it, so
// it must change with them.
inline constexpr std::array<FormTable, 9> kTables = {
    ZEMB04_TABLE(1, 7, 8, Master),      ZEMB04_TABLE(4, 10, 14, Master),
    ZEMB04_TABLE(7, 6, 7, Master),      ZEMB04_TABLE(8, 6, 7, Master),
    ZEMB04_TABLE(10, 30, 34, Master),   ZEMB04_TABLE(18, 32, 33, Customer),
    ZEMB04_TABLE(19, 30, 34, Customer), ZEMB04_TABLE(20, 33, 34, Customer),
    ZEMB04_TABLE(21, 15, 19, Customer),
};

#undef ZEMB04_TABLE

bool timeline(const FormTable& table) {
  return table.screen == 10 || table.screen == 19;
}

}  // namespace

const FormTable* form_table(int screen_number) {
  for (const FormTable& t : kTables) {
    if (t.screen == screen_number) return &t;
  }
  return nullptr;
}

FormField decode_field(int place, int format, int storage) {
  FormField f{};
  const int kind = place / 10000;
  // 607 / 10000 is 0, so the field at row 6, column 7 gets OverDate, whose own number is 4.
  f.kind = kind == 0 ? Carets::OverDate : static_cast<Carets>(kind);
  f.row = place / 100 % 100;
  f.column = place % 100;
  f.type = format / 1000;
  f.length = format % 1000;
  f.first_piece = storage / 1000;
  f.pieces = storage / 100 % 10;
  if (f.pieces == 0) f.pieces = 14;
  f.record = storage % 100;
  return f;
}

// A timeline shows the tasks the machine's layout keeps; the rest of its fields and labels
// are those tasks'.
int fields_kept(const FormTable& table, int machine_type) {
  return timeline(table) ? machine_layout(machine_type).timeline_tasks : table.fields;
}

std::vector<FormField> form_fields(const FormTable& table, int machine_type) {
  const int count = fields_kept(table, machine_type);
  std::vector<FormField> fields;
  for (int i = 0; i < count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    fields.push_back(decode_field(table.place[k], table.format[k], table.storage[k]));
  }
  // The last field kept has no successor on the screen: next_of wraps to field 0, whose value
  // remove_carets would otherwise write under it. With 20 of 30 fields kept on screen 10, position
  // 19 (place 21047) turns from kind 2 to OverBlank. back() needs at least one field kept.
  if (count < table.fields) fields.back().kind = Carets::OverBlank;
  return fields;
}

int label_count(const FormTable& table, int machine_type) {
  // One label goes with each field dropped: 34 labels and 30 fields with 20 kept leave 24.
  return table.labels - (table.fields - fields_kept(table, machine_type));
}

}  // namespace zembra::zemb04
