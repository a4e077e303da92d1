/*
 * Tests the text of a level against the rules for a shipped level and returns the breaches as
 * faults with a line and column. Checker splits the text into lines, copies the rows into a fixed
 * grid and lets the later checks work on that grid, all adding to one fault list. The order in Run
 * matters: ReadRows must fill the grid before the edge, count and reach checks, and CheckCounts
 * must find the start before CheckReachable floods from it. The file and directory functions feed
 * their text to the same checker.
 */
#include "level_checker.h"

#include <algorithm>
#include <array>
#include <queue>

#include "game/game.h"
#include "game/level_file.h"
#include "game/text_lines.h"

namespace zandrel {
namespace {

constexpr int kMaxObjects = kTableSize;  // objects past the table take no part in play
// The unknown-code message in ReadRow spells this list out again, so the two change together.
constexpr std::string_view kCodes = "XOFEAKS";

// These codes count toward kMaxObjects; wall, start and O do not.
bool IsObject(char code) {
  return code == 'F' || code == 'E' || code == 'A' || code == 'K';
}

std::string CodeText(char code) {
  // Without the cast a code above 127 would be negative where char is signed, and would index kHex
  // out of range below. A tab comes out as byte 0x09.
  const auto byte = static_cast<unsigned char>(code);
  if (byte >= 33 && byte < 127) return std::string("'") + code + "'";
  if (byte == ' ') return "' ' (a space)";
  static constexpr char kHex[] = "0123456789abcdef";
  return std::string("byte 0x") + kHex[byte >> 4] + kHex[byte & 15];
}

// The board as the file draws it; cells past a short row or a missing row read as wall here,
// since those faults are reported on their own.
struct CodeGrid {
  std::array<std::array<char, kColumns>, kRows> codes{};
  int Line(int row) const { return row + 2; }
};

class Checker {
 public:
  Checker(std::string file, std::string_view text)
      : file(std::move(file)), lines(SplitLines(text)) {}

  std::vector<LevelFault> Run() {
    CheckLineEnds();
    CheckTitle();
    ReadRows();
    CheckExtraLines();
    CheckEdge();
    CheckCounts();
    CheckReachable();
    return faults;
  }

 private:
  void Fault(int line, int column, std::string message) {
    faults.push_back({file, line, column, std::move(message)});
  }

  void CheckLineEnds() {
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (lines[k].end != LineEnd::CrLf) {
        // The column is one past the last character, where the line end belongs.
        Fault(static_cast<int>(k) + 1, static_cast<int>(lines[k].text.size()) + 1,
              lines[k].end == LineEnd::None ? "last line has no line end; line ends must be CR LF"
                                            : "line ends must be CR LF");
        return;  // one report is enough: the whole file was saved the same way
      }
    }
  }

  void CheckTitle() {
    if (lines.empty() || lines[0].text.empty()) {
      Fault(1, 1, "first line is empty; it should name the level");
    }
  }

  void ReadRows() {
    // The title is not a row, and max keeps an empty file at 0 rows instead of -1.
    const int rowLines = std::max(0, static_cast<int>(lines.size()) - 1);
    if (rowLines < kRows) {
      Fault(rowLines + 2, 1, std::to_string(rowLines) + " rows, expected " + std::to_string(kRows));
    }
    for (int row = 0; row < kRows; ++row) {
      grid.codes[row].fill('X');
      if (row < rowLines) ReadRow(row, lines[grid.Line(row) - 1].text);
    }
  }

  void ReadRow(int row, std::string_view text) {
    const int line = grid.Line(row);
    const int length = static_cast<int>(text.size());
    if (length != kColumns) {
      // A row of 20 codes is reported at column 21, the first missing one, and a row of 25 at
      // column 23, the first one too many.
      Fault(line, std::min(length, kColumns) + 1,
            "row has " + std::to_string(length) + " codes, expected " + std::to_string(kColumns));
    }
    // Codes past kColumns are left out, since the grid has no room for them.
    for (int column = 0; column < std::min(length, kColumns); ++column) {
      const char code = text[column];
      if (kCodes.find(code) == std::string_view::npos) {
        Fault(line, column + 1, "unknown code " + CodeText(code) + "; codes are X O F E A K S");
        // The cell keeps the wall that ReadRows filled in, so an unknown code on the outer ring is
        // not reported a second time as an open edge.
        continue;
      }
      grid.codes[row][column] = code;
    }
  }

  void CheckExtraLines() {
    // Index 0 is the title and 1 to kRows are the rows, so kRows + 1 is the first line too many.
    for (std::size_t k = kRows + 1; k < lines.size(); ++k) {
      // A blank extra line counts too if it has a line end. The first such line is reported and
      // the rest are skipped.
      if (!lines[k].text.empty() || lines[k].end != LineEnd::None) {
        Fault(static_cast<int>(k) + 1, 1,
              "text after the " + std::to_string(kRows) + " rows; the game never reads it");
        return;
      }
    }
  }

  void CheckEdge() {
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const bool edge = row == 0 || row == kRows - 1 || column == 0 || column == kColumns - 1;
        if (edge && grid.codes[row][column] != 'X') {
          Fault(grid.Line(row), column + 1, "open edge: the outer ring must be wall");
        }
      }
    }
  }

  void CheckCounts() {
    int starts = 0, enemies = 0, objects = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const char code = grid.codes[row][column];
        // Too many starts are reported at the second one. The start kept on the next line is the
        // last one found, which matters only when there is exactly one.
        if (code == 'S' && ++starts == 2) secondStart = {row, column};
        if (code == 'S') start = {row, column};
        if (code == 'F') ++enemies;
        // Remembers the first object that no longer fits the table, in reading order: row by row,
        // left to right.
        if (IsObject(code) && ++objects == kMaxObjects + 1) firstExtra = {row, column};
      }
    }
    startCount = starts;
    // There is no cell to point at, so the fault goes to the first row.
    if (starts == 0) Fault(2, 1, "no start cell (S); a level needs exactly one");
    if (starts > 1) {
      Fault(grid.Line(secondStart[0]), secondStart[1] + 1,
            std::to_string(starts) + " start cells (S); a level needs exactly one");
    }
    if (enemies == 0) Fault(2, 1, "no enemy (F); the level would be cleared as soon as it loads");
    if (objects > kMaxObjects) {
      Fault(grid.Line(firstExtra[0]), firstExtra[1] + 1,
            std::to_string(objects) + " objects; at most " + std::to_string(kMaxObjects) +
                " take part in play");
    }
  }

  // Every cell that is not wall must be walkable to from the start, objects counting as
  // walkable: an object in a pocket could never be reached, and an empty pocket is wasted board.
  void CheckReachable() {
    // Without exactly one start there is no single cell to flood from, and CheckCounts has already
    // reported that.
    if (startCount != 1) return;
    std::array<std::array<int, kColumns>, kRows> pocket{};  // 0 unseen, -1 reachable, k pocket k
    Flood(start[0], start[1], -1, pocket);
    int pockets = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        if (grid.codes[row][column] == 'X' || pocket[row][column] != 0) continue;
        // The flood marks the whole pocket, so its other cells are skipped later and each pocket
        // gives one fault, at its first cell in reading order.
        const int size = Flood(row, column, ++pockets, pocket);
        std::string message = "cell not reachable from the start";
        if (size > 1) message += " (a sealed pocket of " + std::to_string(size) + " cells)";
        Fault(grid.Line(row), column + 1, message);
      }
    }
  }

  // Spreads breadth first from a cell to its open neighbours up, down, left and right, writes mark
  // into each and returns how many it reached. The mark must not be 0, which stands for unseen.
  int Flood(int row, int column, int mark,
            std::array<std::array<int, kColumns>, kRows>& pocket) const {
    std::queue<std::array<int, 2>> queue;
    queue.push({row, column});
    pocket[row][column] = mark;
    int size = 0;
    while (!queue.empty()) {
      const auto [r, c] = queue.front();
      queue.pop();
      ++size;
      constexpr std::array<std::array<int, 2>, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
      for (const auto& [dr, dc] : kSteps) {
        const int nr = r + dr, nc = c + dc;
        if (nr < 0 || nr >= kRows || nc < 0 || nc >= kColumns) continue;
        if (grid.codes[nr][nc] == 'X' || pocket[nr][nc] != 0) continue;
        // Marked on entering the queue, not on leaving it, so that no cell is queued twice and
        // size counts each once.
        pocket[nr][nc] = mark;
        queue.push({nr, nc});
      }
    }
    return size;
  }

  std::string file;
  std::vector<TextLine> lines;
  std::vector<LevelFault> faults;
  CodeGrid grid;
  int startCount = 0;
  std::array<int, 2> start{}, secondStart{}, firstExtra{};
};

}  // namespace

std::string FormatFault(const LevelFault& fault) {
  return fault.file + ":" + std::to_string(fault.line) + ":" + std::to_string(fault.column) + ": " +
         fault.message;
}

std::vector<LevelFault> CheckLevelText(const std::string& file, std::string_view text) {
  return Checker(file, text).Run();
}

std::vector<LevelFault> CheckLevelFile(const std::filesystem::path& path) {
  const LevelFileText file = ReadLevelFile(path);
  // A file that cannot be read gives this one fault, and its text is not checked.
  if (!file.problem.empty()) return {{path.string(), 1, 1, file.problem}};
  return CheckLevelText(path.string(), file.text);
}

std::vector<LevelFault> CheckLevelDirectory(const std::filesystem::path& directory) {
  std::vector<LevelFault> faults;
  for (int level = kFirstLevel; level <= kLastLevel; ++level) {
    // Files are looked up by name, not by listing the directory, so a missing level shows up as a
    // fault and other files are ignored.
    auto more = CheckLevelFile(directory / ("b" + std::to_string(level) + ".qwe"));
    faults.insert(faults.end(), more.begin(), more.end());
  }
  return faults;
}

}  // namespace zandrel
