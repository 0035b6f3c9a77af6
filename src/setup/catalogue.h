#pragma once
// The screen catalogue: every numbered screen's kind, serving program and heading, and the
// lines the set-up draws and stores in the screen header file.

#include <array>
#include <string>
#include <vector>

#include "common/header_file.h"
#include "common/program.h"
#include "common/screen_headings.h"

namespace zembra::setup {

enum class ScreenKind { Unused, List, Form, Summary };

struct ScreenEntry {
  int number = 0;
  ScreenKind kind = ScreenKind::Unused;
  ProgramName served_by = ProgramName::ZEMB02;
  // The title and its indent, and for list and summary screens header lines 3 to 8; none
  // for a number not in use.
  const ScreenHeading* heading = nullptr;
};

inline constexpr int kFirstScreen = 1;
inline constexpr int kLastScreen = 42;

// The entry of a screen number; an unused entry for any number outside the catalogue.
const ScreenEntry& screen_entry(int number);

// Header line 1: the indent and the title.
std::string title_line(const ScreenEntry& screen);

// What the data disc puts into some headings (missing data is an empty name).
struct SideData {
  std::array<std::string, 30> product_codes;  // screen 12
  std::array<std::string, 15> size_names;     // screens 13, 26, 27
  std::string purchaser;                      // screen 14
  std::string page_size;                      // screen 14
  int album_entry = 0;                        // screen 14
  std::array<std::string, 32> task_names;     // screen 19
};

// The eight header lines of a list or summary screen.
std::array<std::string, 8> header_lines(const ScreenEntry& screen, int machine_type,
                                        const SideData& data);

// Rows 9 to 19 of list and summary screens: what stands below the header lines.
std::array<std::string, 11> lower_rows(const ScreenEntry& screen, const SideData& data);

// A form screen: its picture rows 1 to 20 (header lines 2 to 21) and its label records.
struct FormPicture {
  std::array<std::string, 20> rows;
  std::vector<LabelRecord> labels;
};
FormPicture form_picture(const ScreenEntry& screen, int machine_type, const SideData& data);

// The key legend under the dashed line, one text per line.
std::vector<std::string> key_legend(const ScreenEntry& screen);

}  // namespace zembra::setup
