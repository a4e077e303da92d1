#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace zandrel {

inline constexpr int kColumns = 22;
inline constexpr int kRows = 28;
inline constexpr int kCellCount = kColumns * kRows;       // 616
inline constexpr int kCellSize = 20;                      // pixels
inline constexpr int kPanelWidth = kColumns * kCellSize;  // 440, the play panel
inline constexpr int kPanelHeight = kRows * kCellSize;    // 560

// The twenty tile pictures, by the names the rules give them.
enum class Picture : std::uint8_t {
  b1,   // energy pickup; every cell's picture when the board is built
  b9,   // bonus item
  b10,  // ammunition pickup
  b11,  // enemy facing up
  b12,  // enemy facing right
  b13,  // enemy facing down
  b14,  // enemy facing left
  b21,  // wall, brown
  b22,  // wall, grey
  b23,  // wall, amber
  b24,  // wall, magenta
  b25,  // wall, purple
  b41,  // player facing up
  b42,  // player facing right
  b43,  // player facing down; also every level start
  b44,  // player facing left
  b81,  // enemy shot, vertical
  b82,  // enemy shot, horizontal
  b85,  // player shot, vertical
  b86,  // player shot, horizontal
};
inline constexpr int kPictureCount = 20;

enum class Direction : std::int32_t { None = 0, Up = 1, Right = 2, Down = 3, Left = 4 };
// The four ways, clockwise from up.
inline constexpr std::array<Direction, 4> kDirections = {Direction::Up, Direction::Right,
                                                         Direction::Down, Direction::Left};

// Cell geometry. Cells are numbered 1 … 616 row by row from the top left.
constexpr bool OnBoard(int i) {
  return i >= 1 && i <= kCellCount;
}
constexpr int RowOf(int i) {
  return (i - 1) / kColumns;
}
constexpr int ColumnOf(int i) {
  return (i - 1) % kColumns;
}
constexpr int LeftOf(int i) {
  return kCellSize * ColumnOf(i);
}
constexpr int TopOf(int i) {
  return kCellSize * RowOf(i);
}
constexpr int CellIndexAt(int row, int column) {
  return row * kColumns + column + 1;
}

// Whether the neighbour of cell i in direction d is on the board without wrapping across a row:
// false at the edge the direction faces, and for no direction at all.
constexpr bool StepStaysOnBoard(int i, Direction d) {
  switch (d) {
    case Direction::Up:
      return RowOf(i) > 0;
    case Direction::Right:
      return ColumnOf(i) < kColumns - 1;
    case Direction::Down:
      return RowOf(i) < kRows - 1;
    case Direction::Left:
      return ColumnOf(i) > 0;
    case Direction::None:
      break;
  }
  return false;
}

// The pictures of the player and of an enemy facing each way, by Direction. Facing no way draws
// the left-facing picture.
struct FacingPictures {
  Picture player;
  Picture enemy;
};
inline constexpr std::array<FacingPictures, 5> kFacingPictures = {{
    {Picture::b44, Picture::b14},  // None
    {Picture::b41, Picture::b11},  // Up
    {Picture::b42, Picture::b12},  // Right
    {Picture::b43, Picture::b13},  // Down
    {Picture::b44, Picture::b14},  // Left
}};

constexpr Picture PlayerPicture(Direction d) {
  return kFacingPictures[static_cast<std::size_t>(d)].player;
}
constexpr Picture EnemyPicture(Direction d) {
  return kFacingPictures[static_cast<std::size_t>(d)].enemy;
}

// The neighbour of cell i in direction d. No range check: left and right wrap across rows, and
// the result may lie off the board; the caller decides what that means.
constexpr int Step(int i, Direction d) {
  switch (d) {
    case Direction::Up:
      return i - kColumns;
    case Direction::Right:
      return i + 1;
    case Direction::Down:
      return i + kColumns;
    case Direction::Left:
      return i - 1;
    case Direction::None:
      break;
  }
  return i;
}

struct Cell {
  bool shown = false;
  Picture picture = Picture::b1;
};

// The maze: 616 cells, each shown (blocked) or hidden (open), with its own picture.
class Board {
 public:
  bool Shown(int i) const { return at(i).shown; }
  Picture PictureAt(int i) const { return at(i).picture; }
  const Cell& CellAt(int i) const { return at(i); }
  // All cells in index order, row after row: a view compares them with what it drew.
  const std::array<Cell, kCellCount>& Cells() const { return cells; }

  void Show(int i) { at(i).shown = true; }
  void Show(int i, Picture p) { at(i) = Cell{true, p}; }
  void Hide(int i) { at(i).shown = false; }
  void SetPicture(int i, Picture p) { at(i).picture = p; }

 private:
  Cell& at(int i) {
    assert(OnBoard(i));
    return cells[i - 1];
  }
  const Cell& at(int i) const {
    assert(OnBoard(i));
    return cells[i - 1];
  }
  std::array<Cell, kCellCount> cells{};
};

}  // namespace zandrel
