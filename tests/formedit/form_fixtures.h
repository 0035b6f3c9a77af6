#pragma once
// Fixture data of the form editor tests: form records, label records of the screens whose
// printouts are checked, and the printer lines of a job.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_machine.h"

namespace zembra::test {

// A live 81-byte form record of this text.
inline std::string form_bytes(std::string_view text) {
  return std::string(1, '\x09') + fit(text, 80);
}

// Record r (from 1) of a file's bytes; empty past the end.
inline std::string record_at(const std::string& bytes, int r, int length = kFormRecordLength) {
  const auto at = static_cast<std::size_t>((r - 1) * length);
  if (bytes.size() < at + static_cast<std::size_t>(length)) return {};
  return bytes.substr(at, static_cast<std::size_t>(length));
}

// A form file holding these records (record number to 80-character text), live.
inline void put_form_file(TestMachine& m, const std::string& name,
                          const std::map<int, std::string>& records) {
  RecordFile file(m.disc, name, kFormRecordLength);
  for (const auto& [r, text] : records) {
    FormRecord form;
    form.text = fit(text, 80);
    write_form_record(file, r, form);
  }
  EXPECT_TRUE(file.close().ok()) << name;
}

inline void put_labels(TestMachine& m, const std::vector<LabelRecord>& labels) {
  RecordFile head(m.disc, "B:HEAD.ZEM", kHeaderRecordLength);
  write_label_records(head, labels);
  EXPECT_TRUE(head.close().ok());
}

// The lines of a print job that end with CR LF.
inline std::vector<std::string> ended_lines(const std::string& job) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (;;) {
    const auto end = job.find("\r\n", at);
    if (end == std::string::npos) break;
    lines.push_back(job.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Label records of the timeline screens (10: task names, 19: task dates).
inline std::vector<LabelRecord> timeline_labels(int screen, const std::vector<std::string>& tasks) {
  const bool dates = screen == 19;
  auto task = [&](int k) {
    return dates ? fit(k <= static_cast<int>(tasks.size()) ? tasks[k - 1] : "", 20)
                 : std::string(20, 'A');
  };
  const std::string c3 = dates ? "TASK" : "    ";
  const std::string c4 = dates ? "DONE" : "    ";
  const std::string c5 = dates ? "----" : "    ";
  std::vector<LabelRecord> labels;
  labels.push_back({1, 0, 56, blanks(20) + "TRACKING STATUS TIMELINE DEFINITIONS"});
  labels.push_back(
      {3, 0, 74,
       "STATUS    TIMELINE  " + blanks(10) + c3 + "     STATUS     TIMELINE   " + blanks(10) + c3});
  labels.push_back(
      {4, 0, 74,
       "CODE      FUNCTION  " + blanks(10) + c4 + "     CODE       FUNCTION   " + blanks(10) + c4});
  labels.push_back(
      {5, 0, 74,
       "----      --------  " + blanks(10) + c5 + "     ----       --------   " + blanks(10) + c5});
  for (int k = 1; k <= 15; ++k) {
    labels.push_back(
        {5 + k, k, dates ? 31 : 7, decimal_text(k) + blanks(k < 10 ? 5 : 4) + task(k)});
  }
  for (int k = 1; k <= 15; ++k) {
    labels.push_back({5 + k, k + 15, dates ? 34 : 20,
                      blanks(dates ? 2 : 12) + decimal_text(k + 15) + blanks(5) + task(k + 15)});
  }
  return labels;
}

inline std::vector<LabelRecord> fact_sheet_labels() {
  return {
      {1, 0, 52, blanks(25) + "CUSTOMER ACCOUNT FACT SHEET"},
      {3, 1, 11, "ACCT#:  "},
      {3, 2, 14, "BOOK DATE:  "},
      {3, 3, 13, "NEW/REOR:  "},
      {3, 4, 13, " ACCT. LINK:  "},
      {4, 5, 22, "(GROOM)  FIRST NAME:  "},
      {4, 6, 16, "    LAST NAME:  "},
      {5, 7, 22, "(BRIDE)  FIRST NAME:  "},
      {5, 8, 16, "    LAST NAME:  "},
      {6, 9, 16, "CURRENT ADDR:  "},
      {6, 10, 10, "   CITY:  "},
      {6, 11, 8, "  ZIP:  "},
      {7, 12, 16, "FUTURE ADDR:   "},
      {7, 13, 10, "   CITY:  "},
      {7, 14, 8, "  ZIP:  "},
      {8, 15, 15, "PHONE:  (DAY) "},
      {8, 16, 11, "    (EVE) "},
      {9, 17, 26, "WEDDING/ASSIGNMENT DATE:  "},
      {9, 18, 17, "    REFERRED BY:  "},
      {10, 19, 22, "PRE-BRIDAL LOCATION:  "},
      {10, 20, 2, "  "},
      {11, 21, 22, "WEDDING LOCATION:     "},
      {11, 22, 2, "  "},
      {12, 23, 22, "RECEPTION LOCATION:   "},
      {12, 24, 2, "  "},
      {13, 25, 23, "NO. IN WEDDING PARTY:  "},
      {13, 26, 29, "     NO. OF INVITED GUESTS:  "},
      {14, 27, 18, "BRIDE'S PARENTS:  "},
      {14, 28, 1, " "},
      {15, 29, 18, "GROOM'S PARENTS:  "},
      {15, 30, 1, " "},
      {16, 31, 26, "ENGAGEMENT SITTING DATE:  "},
      {17, 32, 11, "COMMENTS:  "},
      {18, 33, 11, blanks(11)},
  };
}

inline std::vector<LabelRecord> lab_labels() {
  return {
      {1, 0, 49, blanks(25) + "COLOR LAB IDENTIFICATION"},
      {4, 1, 35, "           LAB NAME:              "},
      {6, 2, 35, "           LAB ADDRESS:           "},
      {8, 3, 35, "           CITY,STATE,ZIP:        "},
      {10, 4, 35, "           TELEPHONE:             "},
      {12, 5, 35, "           CUSTOMER SERVICE REP:  "},
      {14, 6, 35, "           LAB ACCOUNT NUMBER:    "},
  };
}

inline std::vector<LabelRecord> studio_labels() {
  return {
      {1, 0, 46, blanks(25) + "STUDIO IDENTIFICATION"},
      {4, 1, 35, "        STUDIO NAME:               "},
      {6, 2, 35, "        STUDIO ADDRESS:            "},
      {8, 3, 35, "        CITY,STATE,ZIP:            "},
      {10, 4, 35, "        TELEPHONE:                 "},
      {12, 5, 35, "        SALES TAX (%):             "},
      {14, 6, 35, "        DISCOUNT RATE (%):         "},
      {16, 7, 35, "        STUDIO NAME (NEG. LABEL):  "},
  };
}

// The labels of a form drawn on the console as the set-up leaves them (picture rows one
// lower on machine type 2), so that a test sees what a redraw brings back.
inline void draw_labels(TestMachine& m, const std::vector<LabelRecord>& labels) {
  m.console.set_machine_type(1);
  const int shift = m.block.machine_type == 2 ? 1 : 0;
  for (const LabelRecord& l : labels) {
    m.console.move_to(l.row + shift, 1);
    m.console.write(trim_right(l.text.substr(0, static_cast<std::size_t>(l.width))));
  }
}

}  // namespace zembra::test
