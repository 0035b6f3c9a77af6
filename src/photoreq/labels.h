#pragma once
// Negative labels for the glassine sleeves: one label per summary line, one or two across,
// six printed lines a label, with up to two EXTRA SIZES labels below a row.

#include <string>
#include <vector>

#include "common/common.h"
#include "photoreq/requirements.h"

namespace zembra::zemb07 {

inline constexpr int kSizeLineWidth = 33;
inline constexpr int kSizeLinesKept = 9;

// What one label shows.
struct Label {
  std::string proof;   // the proof number as a number, leading blank
  std::string format;  // VERT, HORIZ, SQUARE or empty
  std::string customer;
  std::string roll_frame;
  std::string mask;
  std::string description;
  std::vector<std::string> size_lines;  // wrapped at 33 characters, at most nine
};

struct LabelLayout {
  int per_row = 2;
  int indent = 5;  // of the right label, beyond its 36 columns
};

// "5  " gives " 5", "12 " gives " 12", "123" gives "123".
std::string roll_text(std::string_view stored);
std::string format_word(std::string_view letter);
std::vector<std::string> size_lines(const SummaryLine& line,
                                    const std::vector<std::string>& size_words);

Label make_label(const SummaryLine& line, const ProofDirectory& directory,
                 const PageHeaderData& header, const std::vector<std::string>& size_words);

// The printed lines of one row of labels (one or two of them).
std::vector<std::string> label_row_lines(const std::vector<Label>& row, const std::string& name,
                                         const LabelLayout& layout);

struct LabelContext {
  const std::vector<SummaryLine>* lines = nullptr;
  const ProofDirectory* directory = nullptr;
  const PageHeaderData* header = nullptr;
  const std::vector<std::string>* size_words = nullptr;
};

// The dialogue on the message line, then the labels from the starting entry to the end,
// one print job.
void make_negative_labels(Machine& machine, const LabelContext& context);

}  // namespace zembra::zemb07
