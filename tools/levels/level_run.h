#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zandrel {

inline constexpr int kDefaultTickLimit = 20000;

// How one play of one level went.
struct LevelRun {
  int level = 0;
  std::uint64_t seed = 0;
  bool cleared = false;
  bool died = false;
  int ticks = 0;      // ticks played, up to the one that cleared the level
  int powerLeft = 0;  // power at the start of the clearing tick, before the level bonus
  int enemies = 0;    // enemies the level starts with
  int hits = 0;       // enemy shots that hit the player
};

class Game;

// Called after every tick with the game and the number of ticks played, to watch a run.
using TickWatcher = std::function<void(const Game&, int)>;

// Who plays: the perfect player (no reaction time), or the human-like player that sees the board
// this many ticks late and presses one key a tick.
using Reaction = std::optional<int>;
inline constexpr int kHumanReaction = 3;  // 300 ms

// Plays one level of the files in directory from a fresh game's full power and ammunition, with
// the random generator seeded by seed, until it is cleared, the game ends or tickLimit passes.
LevelRun PlayLevel(const std::filesystem::path& directory, int level, std::uint64_t seed,
                   int tickLimit = kDefaultTickLimit, Reaction reaction = std::nullopt,
                   const TickWatcher& watch = {});

// The runs of one level over all seeds, as the table shows them.
struct LevelSummary {
  int level = 0;
  int runs = 0;
  int cleared = 0;
  int medianTicks = 0;  // over the cleared runs; 0 when none
  int medianPower = 0;  // over the cleared runs; 0 when none
  int medianHits = 0;   // over all runs
  int enemies = 0;
};

LevelSummary Summarize(const std::vector<LevelRun>& runs);

}  // namespace zandrel
