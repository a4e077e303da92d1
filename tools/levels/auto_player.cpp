#include "auto_player.h"

#include <algorithm>
#include <deque>

#include "game/keys.h"

namespace zandrel {
namespace {

constexpr std::array<int, 5> kNear = {0, -1, 1, -kColumns, kColumns};

// A shot fired now passes next to an enemy within this many cells: worth the ammunition. An
// enemy that stands right in the shot's path is worth a shot from any distance.
constexpr int kFireRange = 7;
// The hunt walks to a cell from which a shot would pass an enemy within this many cells.
constexpr int kAttackRange = 4;

}  // namespace

void AutoPlayer::Look(const Game& game) {
  player = game.state.playerCell;
  enemies.clear();
  occupied.fill(false);
  nearEnemy.fill(false);
  for (int i = 1; i <= kCellCount; ++i) shown[i] = game.board.Shown(i);
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    if (object.IsEnemy() && OnBoard(object.cell)) {
      enemies.push_back(object.cell);
      occupied[object.cell] = true;
      for (int offset : kNear) {
        if (OnBoard(object.cell + offset)) nearEnemy[object.cell + offset] = true;
      }
    } else if (object.IsPickup() && OnBoard(object.cell)) {
      occupied[object.cell] = true;
    }
  }
  shotCell.fill(false);
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = game.shots[k];
    if (OnBoard(shot.cell)) shotCell[shot.cell] = true;
    if (shot.direction != Direction::None && OnBoard(shot.cell)) occupied[shot.cell] = true;
  }
  for (auto& map : hitDistance) map.fill(-1);  // filled on demand by HitDistance
  ComputeDanger(game);
}

// How many cells a shot fired from cell in direction d travels before it passes next to an
// enemy, or kFar if it hits a blocker first. Nearness ignores walls, so one wall between a
// corridor and an enemy does not save it; a cell with a shot in it lets a shot pass.
int AutoPlayer::HitDistance(Direction d, int cell) {
  int& known = hitDistance[static_cast<int>(d)][cell];
  if (known >= 0) return known;
  const int next = Step(cell, d);
  if (nearEnemy[cell]) {
    known = 0;
  } else if (!OnBoard(next) || !ShotPasses(next)) {
    known = kFar;
  } else {
    known = std::min(kFar, HitDistance(d, next) + 1);
  }
  return known;
}

void AutoPlayer::MarkDanger(int cell, int weight) {
  for (int offset : kNear) {
    if (OnBoard(cell + offset)) danger[cell + offset] += weight;
  }
}

// Where the enemy shots in flight will be tested against the player: at the next tick on their
// present cells (a certain hit for a player standing near one), then one and two cells on.
void AutoPlayer::ComputeDanger(const Game& game) {
  constexpr std::array<int, 3> kWeights = {1000, 60, 20};
  danger.fill(0);
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = game.shots[k];
    if (shot.direction == Direction::None || shot.fromEnemy != 1) continue;
    int cell = shot.cell;
    for (int weight : kWeights) {
      if (!OnBoard(cell)) break;
      MarkDanger(cell, weight);
      const int next = Step(cell, shot.direction);
      if (!OnBoard(next) || !ShotPasses(next)) break;
      cell = next;
    }
  }
}

bool AutoPlayer::ShotPasses(int cell) const {
  return !shown[cell] || shotCell[cell];
}

bool AutoPlayer::Passable(int cell) const {
  return !shown[cell] || occupied[cell];
}

void AutoPlayer::Distances(int from, CellMap& dist) const {
  dist.fill(kFar);
  std::deque<int> queue{from};
  dist[from] = 0;
  while (!queue.empty()) {
    const int cell = queue.front();
    queue.pop_front();
    for (Direction d : kDirections) {
      const int next = Step(cell, d);
      if (!StepStaysOnBoard(cell, d) || dist[next] != kFar || !Passable(next)) continue;
      dist[next] = dist[cell] + 1;
      queue.push_back(next);
    }
  }
}

// The cell to walk to: the nearest cell with a shot on an enemy, unless a pickup is worth more.
// Energy counts for more the lower the power, ammunition when it runs short, and a bonus item
// when it is only a little out of the way.
int AutoPlayer::ChooseTarget(const Game& game) {
  CellMap dist;
  Distances(player, dist);
  int best = 0, bestCost = kFar;
  auto consider = [&](int cell, int cost) {
    if (OnBoard(cell) && dist[cell] < kFar && cost < bestCost) {
      best = cell;
      bestCost = cost;
    }
  };
  for (int cell = 1; cell <= kCellCount; ++cell) {
    if (shown[cell] || dist[cell] == kFar) continue;
    for (Direction d : kDirections) {
      if (HitDistance(d, cell) <= kAttackRange) consider(cell, dist[cell]);
    }
  }
  const int power = game.gauge.Progress();
  const int ammo = game.gaugeAm.Progress();
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    if (!object.IsPickup() || !OnBoard(object.cell)) continue;
    int bonus = -kFar;
    if (object.kind == 'E' && power < 70) bonus = (70 - power) / 2;
    if (object.kind == 'A' && ammo < 25) bonus = 25 - ammo;
    if (object.kind == 'K') bonus = -6;
    if (bonus == -kFar) continue;
    for (int offset : kNear) {
      const int cell = object.cell + offset;
      if (offset != 0 && OnBoard(cell) && !shown[cell]) consider(cell, dist[cell] - bonus);
    }
  }
  if (best == 0) {
    for (int enemy : enemies) {
      for (int offset : kNear) {
        const int cell = enemy + offset;
        if (OnBoard(cell)) consider(cell, dist[cell] + 100);
      }
    }
  }
  return best;
}

// The direction to fire in now, or None: the shortest way to an enemy a shot would pass, unless
// a shot of ours already flies that way.
Direction AutoPlayer::ChooseShot(const Game& game) {
  if (game.gaugeAm.Progress() <= 0 || shown[player]) return Direction::None;
  Direction best = Direction::None;
  int bestDistance = kFireRange + 1;
  for (Direction d : kDirections) {
    int distance = HitDistance(d, player);
    if (distance > kFireRange && EnemyInPath(d)) distance = kFireRange;
    const bool current = d == game.state.facing;
    if (distance < bestDistance || (distance == bestDistance && current)) {
      if (OwnShotAhead(game, d)) continue;
      best = d;
      bestDistance = distance;
    }
  }
  return best;
}

bool AutoPlayer::EnemyInPath(Direction d) const {
  int cell = player;
  while (StepStaysOnBoard(cell, d)) {
    cell = Step(cell, d);
    if (!ShotPasses(cell)) {
      return std::find(enemies.begin(), enemies.end(), cell) != enemies.end();
    }
  }
  return false;
}

// Whether a shot of ours already flies from here in direction d; a second one would be wasted.
bool AutoPlayer::OwnShotAhead(const Game& game, Direction d) const {
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = game.shots[k];
    if (shot.fromEnemy != 0 || shot.direction != d) continue;
    for (int cell = player; OnBoard(cell); cell = Step(cell, d)) {
      if (shot.cell == cell) return true;
      if ((cell != player && shown[cell]) || !StepStaysOnBoard(cell, d)) break;
    }
  }
  return false;
}

// An enemy with a clear line to the cell that faces it may fire down that line.
int AutoPlayer::Exposure(const Game& game, int cell) const {
  int exposure = 0;
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& enemy = game.objects[k];
    if (!enemy.IsEnemy() || !OnBoard(enemy.cell)) continue;
    for (Direction d : kDirections) {
      int at = enemy.cell;
      for (int step = 0; step < 10 && StepStaysOnBoard(at, d); ++step) {
        at = Step(at, d);
        if (at == cell) {
          exposure += enemy.direction == d ? 3 : 1;
          break;
        }
        if (shown[at]) break;
      }
    }
  }
  return exposure;
}

int AutoPlayer::OptionCost(const Game& game, int cell, const CellMap& toTarget) const {
  const int lowPower = game.gauge.Progress() < 40 ? 12 : 3;
  return danger[cell] + lowPower * Exposure(game, cell) + 10 * toTarget[cell];
}

std::vector<int> AutoPlayer::ChooseKeys(const Game& game) {
  if (!game.f1.shown || !game.TickRunning()) return {};
  Look(game);
  std::vector<int> keys;
  const Direction shot = ChooseShot(game);
  if (shot != Direction::None) {
    if (game.state.facing != shot) keys.push_back(KeyFor(shot));
    keys.push_back(Key::Space);
  }
  CellMap toTarget;
  const int target = ChooseTarget(game);
  if (target != 0) {
    Distances(target, toTarget);
  } else {
    toTarget.fill(0);
  }
  Direction move = Direction::None;
  int bestCost = OptionCost(game, player, toTarget);
  for (Direction d : kDirections) {
    const int next = Step(player, d);
    if (!StepStaysOnBoard(player, d) || shown[next]) continue;
    const int cost = OptionCost(game, next, toTarget);
    if (cost < bestCost) {
      move = d;
      bestCost = cost;
    }
  }
  if (move != Direction::None) {
    keys.push_back(KeyFor(move));
  } else if (shot == Direction::None && game.state.moving == 1) {
    keys.push_back(KeyFor(StandStill(game)));
  }
  return keys;
}

// A walk that is still under way is stopped by steering into a blocked side cell: the next tick's
// neighbour test then refuses the step.
Direction AutoPlayer::StandStill(const Game& game) const {
  for (Direction d : kDirections) {
    if (!StepStaysOnBoard(player, d) || shown[Step(player, d)]) return d;
  }
  return game.state.facing;
}

}  // namespace zandrel
