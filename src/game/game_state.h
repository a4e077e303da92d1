#pragma once

#include <algorithm>
#include <cstdint>

#include "board.h"

namespace zandrel {

// The shared scalar state of a game.
struct GameState {
  std::int32_t level = 1;
  std::int32_t score = 0;
  std::int32_t playerCell = 0;
  Direction facing = Direction::None;
  std::uint8_t moving = 0;
  std::uint8_t loadPending = 0;
  std::int32_t tickInterval = 100;  // ms, the tick's period during play
  std::int32_t ammoTick = 1;        // toggled every tick; enemies step when it is 1
};

// A bar gauge's progress, clamped to 0 … 100 on every write. Power and ammunition live here.
class Gauge {
 public:
  std::int32_t Progress() const { return progress; }
  void SetProgress(std::int32_t value) { progress = std::clamp(value, 0, 100); }
  void Add(std::int32_t delta) { SetProgress(progress + delta); }

 private:
  std::int32_t progress = 100;
};

enum class GaugeColor : std::uint8_t { Olive, Yellow };  // the ammunition gauge's fore colour

// The player's sprite view f1: drawn above the cells at a pixel position of the play panel.
struct PlayerSprite {
  std::int32_t left = 0;
  std::int32_t top = 0;
  Picture picture = Picture::b43;
  bool shown = false;
};

// The game tick timer's settings. An interval of 1000 ms marks that no game is running.
struct TickTimer {
  bool enabled = false;
  std::int32_t interval = 1000;
};

inline constexpr std::int32_t kNoGameInterval = 1000;

}  // namespace zandrel
