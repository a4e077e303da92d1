#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "replay.h"

namespace zandrel {

class Game;

// FNV-1a, 64 bits: offset basis 0xcbf29ce484222325, prime 0x100000001b3, one byte at a time. It
// catches mistakes and casual edits, not a forger.
class Fnv1a64 {
 public:
  static constexpr std::uint64_t kOffsetBasis = 0xcbf29ce484222325ULL;
  static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

  void Add(std::string_view bytes);
  void AddByte(std::uint8_t byte) { hash = (hash ^ byte) * kPrime; }
  // Little-endian, four bytes: every number of the game fits in 32 bits.
  void AddInt(std::int64_t value);
  std::uint64_t Value() const { return hash; }

 private:
  std::uint64_t hash = kOffsetBasis;
};

std::uint64_t HashBytes(std::string_view bytes);
// A level as loaded: each of its lines followed by one LF, whatever its line ends were.
std::uint64_t HashLevelLines(const std::vector<std::string>& lines);
// Everything the rules read between ticks: the cells, both tables, the state, the gauges, the
// player's sprite, the tick timer and the pause. The ammunition gauge's blink colour is left out:
// it is drawn, never read by a rule.
std::uint64_t HashGameState(const Game& game);
// The input stream, each code as two bytes, little-endian.
std::uint64_t HashInput(const ReplayInput& input);

}  // namespace zandrel
