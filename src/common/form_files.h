#pragma once
// Form records of the master initialization file and the customer form file: 81 bytes,
// a status byte and an 80-character text of sixteen 5-character pieces. Other readers see
// the same text as two 40-character halves, a 50- and a 30-character field, or four 20s.

#include <string>
#include <string_view>

#include "common/record_file.h"

namespace zembra {

inline constexpr int kFormRecordLength = 81;

struct FormRecord {
  std::uint8_t status = 0;
  std::string text = std::string(80, ' ');

  // Pieces count from 1; characters count from 1.
  std::string pieces(int first, int count) const;
  void set_pieces(int first, int count, std::string_view value);
  std::string chars(int first, int count) const;
  void set_chars(int first, int count, std::string_view value);
};

// A record that is not live (or past the end) reads as blank text; its status is kept.
FormRecord read_form_record(const RecordFile& file, int record);
// Written with status 9.
void write_form_record(RecordFile& file, int record, const FormRecord& form);

// Master initialization file records the system places.
namespace master {
inline constexpr int kDate = 1;        // characters 21 to 30
inline constexpr int kLabelLine1 = 3;  // characters 1 to 50
inline constexpr int kLabelLine2 = 4;
inline constexpr int kRates = 7;
inline constexpr int kIndividualComments = 8;  // 8 to 10
inline constexpr int kTotalComments = 11;      // 11 to 13
inline constexpr int kLabComments = 14;        // 14 and 15
inline constexpr int kLab1 = 17;               // 17 to 19
inline constexpr int kLab2 = 20;               // 20 to 22
inline constexpr int kTaskNames = 23;          // 23 to 30
inline constexpr int kIdentification = 31;     // 31 to 34: identification lines 1 to 6
inline constexpr int kStudioForm = 35;         // 35 to 37: the studio identification form
inline constexpr int kLabelWidth = 50;         // characters of a label line
}  // namespace master

// A line of the data disc label (master record 3 or 4): its characters 1 to 50, and the
// line typed into them (the rest of the record kept).
std::string label_line(const RecordFile& master_file, int record);
void set_label_line(RecordFile& master_file, int record, std::string_view text);

// Customer form file records.
namespace customer {
inline constexpr int kTaskDates = 2;    // 2 and 3
inline constexpr int kFactSheet = 4;    // 4 to 15
inline constexpr int kAlbumCover = 21;  // 21 to 23 (cover c: + 3 x (c - 1))
inline constexpr int kScratchPad = 31;  // 31 to 46
}  // namespace customer

}  // namespace zembra
