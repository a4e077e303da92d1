#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/board.h"

namespace zandrel::testing {

// A full 28 × 22 level drawn as text, all wall unless a test opens it.
class LevelGrid {
 public:
  explicit LevelGrid(char fill = 'X') {
    for (auto& row : rows) row = std::string(kColumns, fill);
  }
  LevelGrid& Set(int cell, char code) {
    rows[RowOf(cell)][ColumnOf(cell)] = code;
    return *this;
  }
  LevelGrid& Set(int row, int column, std::string_view codes) {
    rows[row].replace(column, codes.size(), codes);
    return *this;
  }
  LevelGrid& Row(int row, const std::string& codes) {
    rows[row] = codes;
    return *this;
  }
  // Walls all round the board's edge.
  LevelGrid& Walled() {
    rows.front() = rows.back() = std::string(kColumns, 'X');
    for (auto& row : rows) row.front() = row.back() = 'X';
    return *this;
  }
  // The level file's text: a title line the game never reads, then the rows.
  std::string Text(std::string_view title = "test level", std::string_view lineEnd = "\n") const {
    std::string text = std::string(title) + std::string(lineEnd);
    for (const auto& row : rows) text += row + std::string(lineEnd);
    return text;
  }

 private:
  std::array<std::string, kRows> rows;
};

// A walled room with the start at row 5, column 5 and one enemy shut in a pocket, so that a game
// on it runs for as long as a test or a benchmark likes.
inline std::string FixtureLevel() {
  return LevelGrid('O')
      .Walled()
      .Set(5, 5, "S")
      .Set(19, 14, "XXX")
      .Set(20, 14, "XFX")
      .Set(21, 14, "XXX")
      .Text("fixture level", "\r\n");
}

}  // namespace zandrel::testing
