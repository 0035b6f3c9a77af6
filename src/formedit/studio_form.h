#pragma once
// Screen 1, the studio identification: its fields live in master records 35 to 37, and
// saving it also writes the identification lines every page header and label reads.

#include <array>
#include <string>
#include <vector>

#include "common/form_files.h"

namespace zembra::zemb04 {

inline constexpr int kStudioScreen = 1;

// Fields: 0 studio name, 1 address, 2 city/state/zip, 3 telephone, 4 sales tax,
// 5 discount rate, 6 studio name for negative labels.
// Records 31 to 34: name and address, city/state/zip and telephone (40 characters each),
// a blank fifth line, the negative label name.
std::array<FormRecord, 4> identification_records(const std::vector<std::string>& values);

}  // namespace zembra::zemb04
