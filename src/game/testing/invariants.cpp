/*
 * Checks a game's state from outside and reports the first broken rule as text, testing the
 * gauges, then the shots, the objects and the sprite; an empty string means that all of them held.
 */
#include "invariants.h"

namespace zandrel::testing {
namespace {

bool GaugeInRange(const Gauge& gauge) {
  return gauge.Progress() >= 0 && gauge.Progress() <= 100;
}

std::string BrokenShot(const ShotTable& shots) {
  int live = 0;
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = shots[k];
    if (shot.direction == Direction::None) continue;
    ++live;
    if (!OnBoard(shot.cell)) return "shot " + std::to_string(k) + " off the board";
  }
  if (live > kFiringSlots) return std::to_string(live) + " shots in flight";
  // The count above passes 39 only when all 40 slots are live; this catches the last slot in use
  // alongside fewer shots.
  if (shots[kTableSize].direction != Direction::None) return "the last shot slot is in use";
  return {};
}

}  // namespace

std::string BrokenInvariant(const Game& game) {
  if (!GaugeInRange(game.gauge)) return "power out of range";
  if (!GaugeInRange(game.gaugeAm)) return "ammunition out of range";
  if (std::string shot = BrokenShot(game.shots); !shot.empty()) return shot;
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    // Killed and collected entries are passed over, whatever cell they hold.
    if ((object.IsEnemy() || object.IsPickup()) && !OnBoard(object.cell)) {
      return "object " + std::to_string(k) + " off the board";
    }
  }
  if (game.f1.shown) {
    const int cell = game.state.playerCell;
    // Tested first, so that a position is worked out only for a cell on the board.
    if (!OnBoard(cell)) return "the player's cell is off the board";
    if (game.f1.left != LeftOf(cell) || game.f1.top != TopOf(cell)) {
      return "the sprite is not on the player's cell";
    }
  }
  return {};
}

}  // namespace zandrel::testing
