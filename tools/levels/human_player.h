#pragma once

#include <deque>
#include <vector>

#include "auto_player.h"
#include "game/game.h"

namespace zandrel {

// A player with a person's reaction time. It sees the enemies, their shots and the pickups as
// they were `delay` ticks ago, so it cannot dodge a shot it has not seen yet and fires only where
// its late view shows an enemy in line; its own place, heading and gauges it knows as they are
// now (it knows which keys it pressed). It presses at most one key a tick: turning to fire and
// firing take two ticks.
class HumanPlayer {
 public:
  explicit HumanPlayer(int delay) : delay(delay) {}
  std::vector<int> ChooseKeys(const Game& game);

 private:
  int delay;
  std::deque<Game> seen;  // the last delay + 1 boards, oldest first
  AutoPlayer player;
};

}  // namespace zandrel
