/*
 * Turns levels, game states and input streams into the 64-bit numbers that a recording stores and
 * a re-play compares. Each helper starts a fresh Fnv1a64 and feeds it bytes in a fixed order. That
 * order, the widths and the choice of fields act as part of the file format: after a change to
 * them, replays recorded earlier no longer match.
 */
#include "replay_hash.h"

#include "game/game.h"

namespace zandrel {

void Fnv1a64::Add(std::string_view bytes) {
  for (const char c : bytes) AddByte(static_cast<std::uint8_t>(c));
}

// Converting to unsigned keeps the low 32 bits and makes the shifts well defined for negative
// values: 258 goes in as 02 01 00 00, -1 as four ff bytes.
void Fnv1a64::AddInt(std::int64_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) AddByte(static_cast<std::uint8_t>(bits >> shift));
}

std::uint64_t HashBytes(std::string_view bytes) {
  Fnv1a64 hash;
  hash.Add(bytes);
  return hash.Value();
}

std::uint64_t HashLevelLines(const std::vector<std::string>& lines) {
  Fnv1a64 hash;
  for (const std::string& line : lines) {
    hash.Add(line);
    // The LF keeps line boundaries in the hash, so the lines "ab", "c" and "a", "bc" give
    // different byte streams.
    hash.AddByte('\n');
  }
  return hash.Value();
}

std::uint64_t HashGameState(const Game& game) {
  Fnv1a64 hash;
  for (int i = 1; i <= kCellCount; ++i) {
    hash.AddByte(game.board.Shown(i) ? 1 : 0);
    hash.AddByte(static_cast<std::uint8_t>(game.board.PictureAt(i)));
  }
  // Both tables are walked together from slot 1; slot 0 stays out of the hash.
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    hash.AddByte(static_cast<std::uint8_t>(object.kind));
    hash.AddInt(object.cell);
    hash.AddInt(static_cast<int>(object.direction));
    const Shot& shot = game.shots[k];
    hash.AddInt(shot.cell);
    hash.AddInt(static_cast<int>(shot.direction));
    hash.AddInt(shot.fromEnemy);
  }
  const GameState& s = game.state;
  for (const std::int64_t value :
       {std::int64_t{s.level}, std::int64_t{s.score}, std::int64_t{s.playerCell},
        std::int64_t{static_cast<int>(s.facing)}, std::int64_t{s.moving},
        std::int64_t{s.loadPending}, std::int64_t{s.tickInterval}, std::int64_t{s.ammoTick},
        std::int64_t{game.gauge.Progress()}, std::int64_t{game.gaugeAm.Progress()},
        std::int64_t{game.f1.left}, std::int64_t{game.f1.top},
        std::int64_t{static_cast<int>(game.f1.picture)}, std::int64_t{game.f1.shown},
        std::int64_t{game.timerSpel.enabled}, std::int64_t{game.timerSpel.interval},
        std::int64_t{game.paused}}) {
    hash.AddInt(value);
  }
  return hash.Value();
}

std::uint64_t HashInput(const ReplayInput& input) {
  Fnv1a64 hash;
  for (const std::uint16_t code : input) {
    hash.AddByte(static_cast<std::uint8_t>(code & 0xff));
    hash.AddByte(static_cast<std::uint8_t>(code >> 8));
  }
  return hash.Value();
}

}  // namespace zandrel
