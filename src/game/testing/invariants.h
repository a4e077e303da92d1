#pragma once

#include <string>

#include "game/game.h"

namespace zandrel::testing {

// What must hold between any two ticks, whatever the level and the keys: the gauges within
// 0 … 100, every live shot and every object in play on the board, at most 39 shots in flight with
// the last slot free, and a shown sprite on the player's cell. Returns the first that is broken,
// or an empty text.
std::string BrokenInvariant(const Game& game);

}  // namespace zandrel::testing
