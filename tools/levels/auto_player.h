#pragma once

#include <array>
#include <vector>

#include "game/game.h"

namespace zandrel {

// A headless player. Between two ticks it looks at the board the way a player looks at the
// screen and answers with the keys it would press: it hunts the nearest enemy it can line up a
// shot on, fires when a shot would pass next to an enemy, steps out of the way of enemy shots,
// and fetches energy, ammunition and bonus items when they are worth the walk.
class AutoPlayer {
 public:
  std::vector<int> ChooseKeys(const Game& game);

 private:
  static constexpr int kFar = 1 << 20;
  using CellMap = std::array<int, kCellCount + 1>;  // indexed by cell 1 … 616

  void Look(const Game& game);
  int HitDistance(Direction d, int cell);
  void ComputeDanger(const Game& game);
  void MarkDanger(int cell, int weight);
  bool ShotPasses(int cell) const;
  bool Passable(int cell) const;
  void Distances(int from, CellMap& dist) const;
  int ChooseTarget(const Game& game);
  Direction ChooseShot(const Game& game);
  bool EnemyInPath(Direction d) const;
  bool OwnShotAhead(const Game& game, Direction d) const;
  int Exposure(const Game& game, int cell) const;
  int OptionCost(const Game& game, int cell, const CellMap& toTarget) const;
  Direction StandStill(const Game& game) const;

  int player = 0;
  std::vector<int> enemies;
  std::array<bool, kCellCount + 1> shown{};
  std::array<bool, kCellCount + 1> occupied{};  // an enemy, pickup or shot: shown for a while
  std::array<bool, kCellCount + 1> nearEnemy{};
  std::array<bool, kCellCount + 1> shotCell{};  // a shot passes through a cell holding a shot
  std::array<CellMap, 5> hitDistance{};         // by Direction; -1 not yet known
  CellMap danger{};
};

}  // namespace zandrel
