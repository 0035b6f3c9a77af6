#pragma once
// The 80x24 screen model: what every program writes and the terminal only shows.

#include <array>
#include <cstdint>
#include <string>

namespace zembra {

struct Cell {
  char ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  bool operator==(const Cell&) const = default;
};

class Screen {
 public:
  static constexpr int kRows = 24;
  static constexpr int kColumns = 80;

  // Rows and columns count from 1.
  const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
  Cell& at(int row, int column) { return cells_[index(row, column)]; }

  // The characters of one row (80 of them), or of a part of it.
  std::string row_text(int row) const;
  std::string text(int row, int column, int length) const;

  int cursor_row = 1;
  int cursor_column = 1;
  bool wrap_pending = false;  // cursor stands past column 80 until the next character
  std::uint8_t border = 0;
  int beeps = 0;

  void fill(std::uint8_t fg, std::uint8_t bg);
  void scroll_up(std::uint8_t fg, std::uint8_t bg);

 private:
  static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
  std::array<Cell, kRows * kColumns> cells_{};
};

}  // namespace zembra
