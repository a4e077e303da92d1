#pragma once

// The replay room owns the replay file: what a recorded game holds, its text form, the recorder
// that sits at the model's key and tick boundary, and the re-player that checks a file against
// the levels it names. It uses the model (src/game) and the standard library, nothing else.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board.h"
#include "game/random_source.h"

namespace zandrel {

inline constexpr int kReplayFormat = 1;

// The limits a file is refused beyond, so a broken or hostile file costs little to read.
inline constexpr std::size_t kMaxReplayLine = 1024;  // bytes, the line end not counted
inline constexpr int kMaxReplayLevels = 50;          // level hashes, one per level file
inline constexpr int kMaxReplayTicks = 864'000;      // 24 hours at 100 ms
inline constexpr int kMaxReplayKeys = 4 * kMaxReplayTicks;
inline constexpr int kMaxReplayExtraHeader = 64;  // header lines with keys we do not know

// Why a recorded game ended.
enum class ReplayEnd { Lost, Cleared, Restarted, Quit, Closed, Signal };

std::string_view EndName(ReplayEnd end);
std::optional<ReplayEnd> EndFromName(std::string_view name);
// Whether the game itself ended (power gone or the last level passed), rather than the player
// leaving it.
constexpr bool GameOverEnd(ReplayEnd end) {
  return end == ReplayEnd::Lost || end == ReplayEnd::Cleared;
}

// The state at a level's end, and at the game's end.
struct Checkpoint {
  int level = 0;  // the level that ended, or the level the game ended on
  int tick = 0;   // ticks played up to and including this one
  std::int32_t score = 0;
  std::int32_t power = 0;
  std::uint64_t stateHash = 0;
  bool operator==(const Checkpoint&) const = default;
};

// The input stream: every key code the model received, in order, with a marker for each tick.
// Key codes are 1 … 65535; the marker is 0.
inline constexpr std::uint16_t kTickMark = 0;
using ReplayInput = std::vector<std::uint16_t>;

// One recorded game: what it started from, what it claims, its checkpoints and its input.
struct Replay {
  std::string program;  // the program and version that recorded it
  SeededRandom::State random{};
  std::array<Cell, kCellCount> board{};  // every cell at the game's start, cell 1 first
  std::vector<std::uint64_t> levels;     // a hash of each level as loaded, level 1 first
  int level = 1;
  std::int32_t score = 0;
  int ticks = 0;
  ReplayEnd ended = ReplayEnd::Lost;
  std::uint64_t inputHash = 0;
  std::optional<std::string> name;  // with rank, when the game entered the high-score table
  int rank = 0;
  std::vector<std::pair<std::string, std::string>> extraHeader;  // keys this version ignores
  std::vector<Checkpoint> checkpoints;
  ReplayInput input;
};

}  // namespace zandrel
