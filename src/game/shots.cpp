#include "game.h"

namespace zandrel {

namespace {

bool Vertical(Direction d) {
  return d == Direction::Up || d == Direction::Down;
}

Picture ShotPicture(const Shot& shot) {
  if (shot.fromEnemy == 1) return Vertical(shot.direction) ? Picture::b81 : Picture::b82;
  return Vertical(shot.direction) ? Picture::b85 : Picture::b86;
}

// The same cell or one of its four neighbours. It compares indexes only: it ignores walls and
// wraps across rows. Written without short-circuits: the enemy scan runs it up to 40 × 40 times a
// tick.
bool SameOrAdjacent(int a, int b) {
  const int d = a - b;
  return (static_cast<unsigned>(d + 1) <= 2u) | (d == kColumns) | (d == -kColumns);
}

// The first enemy entry on a cell or next to it, or 0.
int FirstEnemyNear(const ObjectTable& objects, int cell) {
  for (int k = 1; k <= kTableSize; ++k) {
    const bool enemy = objects[k].IsEnemy();
    const bool near = SameOrAdjacent(objects[k].cell, cell);
    if (enemy && near) return k;
  }
  return 0;
}

Shot* FirstFreeFiringSlot(ShotTable& shots) {
  for (int k = 1; k <= kFiringSlots; ++k) {
    if (shots[k].direction == Direction::None) return &shots[k];
  }
  return nullptr;
}

}  // namespace

void Game::FirePlayerShot() {
  state.moving = 0;
  if (ShownOrOffBoard(state.playerCell)) return;
  Shot* slot = FirstFreeFiringSlot(shots);
  if (slot == nullptr) return;
  // Facing none still spends a round and sounds, but the slot stays free.
  slot->direction = state.facing;
  slot->cell = state.playerCell;
  slot->fromEnemy = 0;
  host.PlayOnce(SoundSlot::PlayerFires);
  gaugeAm.Add(-1);
}

void Game::FireEnemyShot(GameObject& enemy) {
  Shot* slot = FirstFreeFiringSlot(shots);
  if (slot == nullptr || enemy.direction == Direction::None) return;
  const int ahead = Step(enemy.cell, enemy.direction);
  if (ShownOrOffBoard(ahead)) return;
  slot->direction = enemy.direction;
  slot->cell = ahead;
  slot->fromEnemy = 1;
  host.PlayOnce(SoundSlot::EnemyFires);
}

void Game::UpdateShots() {
  for (int k = 1; k <= kTableSize; ++k) {
    Shot& shot = shots[k];
    if (shot.direction == Direction::None) continue;
    if (shot.fromEnemy == 1 && SameOrAdjacent(shot.cell, state.playerCell)) {
      HitPlayer(shot);
      continue;
    }
    if (shot.fromEnemy == 0 && HitEnemy(shot)) continue;
    MoveShot(shot);
  }
}

void Game::RemoveShot(Shot& shot) {
  if (OnBoard(shot.cell)) board.Hide(shot.cell);
  shot = Shot{};
}

// Losing the last power stops the tick and ends the game; the rest of the tick still runs.
void Game::HitPlayer(Shot& shot) {
  host.PlayOnce(SoundSlot::PlayerHit);
  gauge.Add(-5);
  RemoveShot(shot);
  if (gauge.Progress() < 1) {
    host.PlayOnce(SoundSlot::GameLost);
    timerSpel.enabled = false;
    host.EndGame();
  }
}

bool Game::HitEnemy(Shot& shot) {
  const int k = FirstEnemyNear(objects, shot.cell);
  if (k == 0) return false;
  GameObject& enemy = objects[k];
  host.PlayOnce(SoundSlot::EnemyDestroyed);
  state.score += 10;
  gauge.Add(2);
  host.ShowScorePopup("10");
  board.Hide(enemy.cell);
  enemy = GameObject{};
  RemoveShot(shot);
  return true;
}

// A shot flies on through a cell where another shot is drawn and stops at any other blocker.
void Game::MoveShot(Shot& shot) {
  const int from = shot.cell;
  const int to = Step(from, shot.direction);
  if (!OnBoard(to)) {
    RemoveShot(shot);
    return;
  }
  if (board.Shown(to)) {
    for (int k = 1; k <= kTableSize; ++k) {
      if (shots[k].cell != to) continue;
      if (OnBoard(from)) board.Hide(from);
      shot.cell = to;
      return;
    }
    RemoveShot(shot);
    return;
  }
  if (OnBoard(from)) board.Hide(from);
  board.Show(to, ShotPicture(shot));
  shot.cell = to;
}

}  // namespace zandrel
