#include <string_view>

#include "game.h"

namespace zandrel {

namespace {

constexpr int kLastRow = kRows - 1;
constexpr int kLastColumn = kColumns - 1;

// One of the four neighbours, never the same cell. It compares indexes only: it ignores walls
// and wraps across rows.
bool AdjacentNotSame(int a, int b) {
  const int d = a - b;
  return d == 1 || d == -1 || d == kColumns || d == -kColumns;
}

struct PickupEffect {
  std::string_view text;
  int points;
  SoundSlot slot;
  int power;
  int ammunition;
};

PickupEffect EffectOf(char kind) {
  switch (kind) {
    case 'E':
      return {"20", 20, SoundSlot::Energy, 10, 0};
    case 'A':
      return {"15", 15, SoundSlot::Ammunition, 0, 25};
    default:
      return {"100", 100, SoundSlot::Bonus, 0, 0};
  }
}

}  // namespace

// Every second tick, and while ammunition is almost gone, the gauge blinks and slowly refills.
void Game::UpdateAmmoGauge() {
  if (state.ammoTick == 1) {
    state.ammoTick = 0;
    if (gaugeAm.Progress() < 3) {
      gaugeAmColor = gaugeAmColor == GaugeColor::Olive ? GaugeColor::Yellow : GaugeColor::Olive;
      if (RandomBelow(5) == 1) gaugeAm.Add(1);
    }
  } else {
    state.ammoTick = 1;
    gaugeAmColor = GaugeColor::Olive;
  }
}

// loadPending doubles as the "no enemy left" flag that CheckLevelCleared reads.
void Game::UpdateObjects() {
  state.loadPending = 1;
  for (int k = 1; k <= kTableSize; ++k) {
    GameObject& object = objects[k];
    const int turn = RandomBelow(3) + 1;
    if (object.IsEnemy()) {
      state.loadPending = 0;
    } else if (object.IsPickup() && AdjacentNotSame(object.cell, state.playerCell)) {
      CollectPickup(object);
    }
    if (object.direction != Direction::None && state.ammoTick == 1) {
      SteerEnemy(object, turn);
      MoveEnemy(object);
    }
    const int fire = RandomBelow(2);
    if (fire == 1 && object.direction != Direction::None) AimAndFire(object);
  }
}

void Game::CollectPickup(GameObject& pickup) {
  const PickupEffect effect = EffectOf(pickup.kind);
  host.ShowScorePopup(effect.text);
  state.score += effect.points;
  pickup.direction = Direction::None;
  pickup.kind = 'X';
  board.Hide(pickup.cell);
  pickup.cell = 0;
  host.PlayOnce(effect.slot);
  gauge.Add(effect.power);
  gaugeAm.Add(effect.ammunition);
}

// An enemy always turns into an open side cell, except that the right-hand (or, moving sideways,
// the upper) opening alone is taken only on a turn of 1.
void Game::SteerEnemy(GameObject& enemy, int turn) {
  const int c = enemy.cell;
  const Direction d = enemy.direction;
  if (d == Direction::Up || d == Direction::Down) {
    if (ColumnOf(c) == 0 || ColumnOf(c) == kLastColumn) return;
    if (!board.Shown(c + 1) && turn == 1) {
      enemy.direction = Direction::Right;
    } else if (!board.Shown(c - 1)) {
      enemy.direction = Direction::Left;
    }
  } else if (d == Direction::Right || d == Direction::Left) {
    if (RowOf(c) == 0 || RowOf(c) == kLastRow) return;
    if (!board.Shown(c - kColumns) && turn == 1) {
      enemy.direction = Direction::Up;
    } else if (!board.Shown(c + kColumns)) {
      enemy.direction = Direction::Down;
    }
  }
}

// The edge is tested before the target, so no cell off the board is looked at.
void Game::MoveEnemy(GameObject& enemy) {
  const int c = enemy.cell;
  const Direction d = enemy.direction;
  if (!StepStaysOnBoard(c, d) || board.Shown(Step(c, d))) {
    enemy.direction = static_cast<Direction>(RandomBelow(4) + 1);
    return;
  }
  const int target = Step(c, d);
  board.Hide(c);
  enemy.cell = target;
  board.Show(target, EnemyPicture(d));
}

void Game::AimAndFire(GameObject& enemy) {
  const bool inLine = TopOf(enemy.cell) == TopOf(state.playerCell) ||
                      LeftOf(enemy.cell) == LeftOf(state.playerCell);
  if (!inLine) return;
  if (RandomBelow(2) == 1) {
    enemy.direction = TopOf(enemy.cell) > f1.top ? Direction::Up : Direction::Down;
  } else {
    enemy.direction = LeftOf(enemy.cell) > f1.left ? Direction::Left : Direction::Right;
  }
  FireEnemyShot(enemy);
}

void Game::CheckLevelCleared() {
  if (state.loadPending != 1) return;
  host.PlayOnce(SoundSlot::Start);
  state.level += 1;
  gauge.Add(20);
  gaugeAm.Add(20);
}

void Game::FinishLastLevel() {
  state.loadPending = 0;
  host.ShowScorePopup("1000");
  state.score += 1000;
  timerSpel.enabled = false;
  host.EndGame();
}

}  // namespace zandrel
