#pragma once

#include <cstdint>
#include <filesystem>

#include "replay/replay.h"

namespace zandrel {

// Plays a whole game from level 1 with the human-like player of this reaction time (in ticks), the
// way the program does it: the
// idle board twinkles for idleSteps steps, then Start, then the player's keys go through the
// recorder to Game::FormKeyDown before every tick. The game ends by itself, or is quit after
// tickLimit ticks.
Replay RecordGame(const std::filesystem::path& directory, std::uint64_t seed, int idleSteps,
                  int tickLimit, int reaction);

}  // namespace zandrel
