#pragma once
// Fixture data of the form editor tests: form records, label records of the screens whose
// printouts are checked, and the printer lines of a job.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/label_tables.h"
#include "support/records.h"
#include "support/test_machine.h"

namespace zembra::test {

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
