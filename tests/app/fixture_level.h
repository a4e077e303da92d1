#pragma once

#include <string>
#include <vector>

namespace zandrel::testing {

// A walled room with the start at row 5, column 5 and one enemy shut in a pocket, so that a game
// on it runs for as long as a test or a benchmark likes.
inline std::string FixtureLevel() {
  std::vector<std::string> rows(28, std::string(22, 'O'));
  rows[0] = rows[27] = std::string(22, 'X');
  for (auto& row : rows) row.front() = row.back() = 'X';
  rows[5][5] = 'S';
  rows[19].replace(14, 3, "XXX");
  rows[20].replace(14, 3, "XFX");
  rows[21].replace(14, 3, "XXX");
  std::string text = "fixture level\r\n";
  for (const auto& row : rows) text += row + "\r\n";
  return text;
}

}  // namespace zandrel::testing
