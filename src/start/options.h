#pragma once
// The start program's options:
//   zembra [--data DIR] [--drive A|B|C] [--machine 1|2] [--function N]
//          [--colours FG,BG,BORDER] [--printer DEST] [--date MM/DD/YYYY] [--studio]
//          [--disc NAME] [--library] [--help] [--version]

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "start/system.h"

namespace zembra {

// What the options fall back on, from the environment.
struct Environment {
  std::string zembra_data;    // $ZEMBRA_DATA
  std::string xdg_data_home;  // $XDG_DATA_HOME
  std::string home;           // $HOME
};

struct Options {
  std::filesystem::path data;  // the root of the drives
  StartSettings settings;
  std::string printer;   // empty: a text file per job in DATA/PRINTER
  std::string disc;      // the library's disc to open; empty: chosen on the library screen
  bool library = false;  // the library screen even with one disc
  bool help = false;
  bool version = false;

  char drive_letter() const { return static_cast<char>('A' + settings.data_drive - 1); }
  std::filesystem::path drive_folder() const { return data / std::string(1, drive_letter()); }
};

// A failure is one line naming the option.
Result<Options> parse_options(const std::vector<std::string>& args, const Environment& env);

// The text --help prints.
std::string usage_text();

// A real calendar date written MM/DD/YYYY.
bool valid_date(const std::string& text);

}  // namespace zembra
