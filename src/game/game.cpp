/*
 * Advances a game one timer tick at a time and turns key presses into changes of its state. A new
 * game sets loadPending, so its first tick loads the level before the player, shots, gauge and
 * objects take their turns. UpdateObjects sets the flag again when it finds no enemy, and the tick
 * after that loads the next level. The timer's enabled field says whether ticks run, its interval
 * whether a game is in progress.
 */
#include "game.h"

#include <array>
#include <utility>

namespace zandrel {

namespace {

constexpr std::array<Picture, 8> kIdlePictures = {Picture::b41, Picture::b42, Picture::b43,
                                                  Picture::b44, Picture::b11, Picture::b12,
                                                  Picture::b13, Picture::b14};

}  // namespace

Game::Game(GameHost& host, RandomSource& random, std::filesystem::path levelDirectory)
    : host(host), random(random), levelDirectory(std::move(levelDirectory)) {}

void Game::TimerSpelTimer() {
  if (state.loadPending == 1) {
    // Clearing level 50 raises the level to 51, which ends the game here instead of asking for a
    // file.
    if (state.level < kFirstLevel || state.level > kLastLevel) {
      FinishLastLevel();
      return;
    }
    if (!LoadLevel()) return;
  }
  PlayerStep();
  StopRule();
  UpdateShots();
  UpdateAmmoGauge();
  UpdateObjects();
  CheckLevelCleared();
}

MenuEntry Game::FormKeyDown(int key) {
  const bool steerable = TickRunning() && !paused;
  if (key == Key::Space && steerable && gaugeAm.Progress() > 0) {
    FirePlayerShot();
    return MenuEntry::None;
  }
  switch (key) {
    case Key::F8:
      return MenuEntry::ToggleMusic;
    case Key::F1:
      return MenuEntry::Start;
    case Key::F2:
      return MenuEntry::HighScore;
    case Key::F3:
      return MenuEntry::Credits;
    case Key::F4:
      return MenuEntry::Quit;
    default:
      break;
  }
  if (const Direction d = ArrowDirection(key); d != Direction::None) {
    if (steerable) Steer(d);
  } else if (key == Key::P) {
    TogglePause();
  }
  return MenuEntry::None;
}

void Game::Steer(Direction d) {
  // The sprite turns at once, even where a wall makes the next PlayerStep clear moving.
  if (state.facing != d) f1.picture = PlayerPicture(d);
  state.moving = 1;
  state.facing = d;
}

// Pausing is refused while no game runs, which the tick's 1000 ms period marks.
void Game::TogglePause() {
  if (!GameInProgress()) return;
  if (!paused) {
    timerSpel.enabled = false;
    paused = true;
  } else {
    timerSpel.enabled = true;
    paused = false;
  }
}

void Game::PauseIfPlaying() {
  if (TickRunning() && GameInProgress() && !paused) TogglePause();
}

void Game::ResetGame() {
  state.score = 0;
  gauge.SetProgress(100);
  gaugeAm.SetProgress(100);
  state.moving = 0;
  state.ammoTick = 1;
  shots.Fill(Shot{});
  state.level = 1;
  paused = false;
  state.facing = Direction::None;
  state.tickInterval = 100;
  state.loadPending = 1;
}

void Game::StartGame() {
  ResetGame();
  timerSpel.interval = state.tickInterval;
  timerSpel.enabled = true;
}

void Game::StopGame() {
  timerSpel.interval = kNoGameInterval;
  timerSpel.enabled = false;
}

void Game::IdleAnimationStep() {
  // Cells are numbered from 1, hence the + 1.
  const int cell = RandomBelow(kCellCount) + 1;
  if (RandomBelow(2) == 1) {
    board.Show(cell);
    board.SetPicture(cell, kIdlePictures[RandomBelow(8)]);
  } else {
    board.Hide(cell);
  }
}

void Game::MoveSprite(int cell) {
  f1.left = LeftOf(cell);
  f1.top = TopOf(cell);
}

bool Game::ShownOrOffBoard(int cell) const {
  // OnBoard must come first: beside cell 1 StopRule asks about cell 0, which Board would look up
  // at index -1.
  return !OnBoard(cell) || board.Shown(cell);
}

}  // namespace zandrel
