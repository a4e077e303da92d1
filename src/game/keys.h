#pragma once

#include <array>

#include "board.h"

namespace zandrel {

// The key codes the game speaks (the classic virtual-key numbers).
namespace Key {
inline constexpr int Enter = 13;
inline constexpr int Space = 32;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int P = 80;
inline constexpr int F1 = 112;
inline constexpr int F2 = 113;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F5 = 116;  // the window's own: the controls-and-options panel
inline constexpr int F8 = 119;
}  // namespace Key

// The arrow keys and the way each steers.
struct ArrowKey {
  int key;
  Direction direction;
};
inline constexpr std::array<ArrowKey, 4> kArrowKeys = {{
    {Key::Up, Direction::Up},
    {Key::Right, Direction::Right},
    {Key::Down, Direction::Down},
    {Key::Left, Direction::Left},
}};

// The way an arrow key steers, or None for any other key.
constexpr Direction ArrowDirection(int key) {
  for (const ArrowKey& arrow : kArrowKeys) {
    if (arrow.key == key) return arrow.direction;
  }
  return Direction::None;
}

// The arrow key that steers a way, or 0 for none.
constexpr int KeyFor(Direction d) {
  for (const ArrowKey& arrow : kArrowKeys) {
    if (arrow.direction == d) return arrow.key;
  }
  return 0;
}

// A menu entry selected from the keyboard, for the window to run.
enum class MenuEntry { None, ToggleMusic, Start, HighScore, Credits, Quit };

}  // namespace zandrel
