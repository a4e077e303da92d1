#pragma once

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
inline constexpr int F8 = 119;
}  // namespace Key

// A menu entry selected from the keyboard, for the window to run.
enum class MenuEntry { None, ToggleMusic, Start, HighScore, Credits, Quit };

}  // namespace zandrel
