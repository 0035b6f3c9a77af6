#include "common/line_input.h"

#include "common/keys.h"

namespace zembra {

std::string read_line(Console& console, std::size_t max_length) {
  std::string line;
  for (;;) {
    const std::string k = console.wait_key();
    if (key::is(k, key::kReturn)) return line;
    if (key::is(k, key::kBackspace) || key::is(k, key::kDelete)) {
      if (!line.empty()) {
        line.pop_back();
        console.write("\x1d \x1d");
      }
      continue;
    }
    if (k.size() != 1) continue;
    const auto c = static_cast<unsigned char>(k[0]);
    if (c < 32 || c > 126 || line.size() >= max_length) continue;
    line += k;
    console.write(k);
  }
}

std::optional<std::string> type_line(Console& console, std::size_t max_length, bool escape) {
  std::string line;
  for (;;) {
    const std::string k = console.wait_key();
    if (key::is(k, key::kReturn)) return line;
    if (escape && key::is(k, key::kEscape)) return std::nullopt;
    if (key::is(k, key::kBackspace)) {
      if (line.empty()) continue;
      line.pop_back();
      console.back_step();
      console.write(' ');
      console.back_step();
      continue;
    }
    const auto c = k.size() == 1 ? static_cast<unsigned char>(k[0]) : 0;
    if (c < 32 || c > 126 || line.size() >= max_length) continue;
    line += k;
    console.write(k);
  }
}

}  // namespace zembra
