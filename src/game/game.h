#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"
#include "game_host.h"
#include "game_state.h"
#include "keys.h"
#include "random_source.h"
#include "tables.h"

namespace zandrel {

// The level files b1.qwe … b50.qwe; passing the last one ends the game.
inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 50;

// The whole game model: the board, the tables, the state, the gauges, the player's sprite and the
// tick timer's settings, with every rule that changes them. It knows nothing of windows or sound
// devices; it reaches out only through its GameHost.
class Game {
 public:
  // Level files b1.qwe … b50.qwe are read from levelDirectory.
  Game(GameHost& host, RandomSource& random, std::filesystem::path levelDirectory = ".");

  // The shared state, read by the window to draw and by the tools to play.
  Board board;
  ObjectTable objects;
  ShotTable shots;
  GameState state;
  Gauge gauge;    // power
  Gauge gaugeAm;  // ammunition
  GaugeColor gaugeAmColor = GaugeColor::Olive;
  PlayerSprite f1;
  TickTimer timerSpel;
  bool paused = false;                  // the pause label is shown
  std::vector<std::string> levelLines;  // the lines of the last level file read

  int RandomBelow(int n) { return random.Below(n); }

  // One game tick: every phase in order.
  void TimerSpelTimer();

  // The phases of the tick.
  bool LoadLevel();  // false after a file error: the tick ends
  // Builds the level from a file's whole text; LoadLevel calls it once the file is read.
  void LoadLevelFromText(std::string_view text);
  void PlayerStep();
  void StopRule();
  void UpdateShots();
  void UpdateAmmoGauge();
  void UpdateObjects();
  void CheckLevelCleared();
  void FinishLastLevel();

  void FirePlayerShot();
  void FireEnemyShot(GameObject& enemy);

  // Between ticks.
  MenuEntry FormKeyDown(int key);  // acts on play keys; returns the menu entry a key selects
  void Steer(Direction d);         // turns the player and sets it walking
  void TogglePause();
  void PauseIfPlaying();     // as P would, but only while a game is being played
  void ResetGame();          // the model's part of a new game: state, gauges, shots, pause
  void StartGame();          // resets the game and runs the tick at the play period
  void StopGame();           // stops the tick; its period marks that no game runs
  void IdleAnimationStep();  // one twinkle of the idle board

  bool TickRunning() const { return timerSpel.enabled; }
  bool GameInProgress() const { return timerSpel.interval != kNoGameInterval; }

 private:
  void MoveSprite(int cell);
  void PlaceSprite(int cell);
  void PlaceTile(int cell, char code, int& nextEntry);
  void AddObject(int& nextEntry, GameObject object);
  bool ShownOrOffBoard(int cell) const;
  void RemoveShot(Shot& shot);
  void HitPlayer(Shot& shot);
  bool HitEnemy(Shot& shot);
  void MoveShot(Shot& shot);
  void CollectPickup(GameObject& pickup);
  void SteerEnemy(GameObject& enemy, int turn);
  void MoveEnemy(GameObject& enemy);
  void AimAndFire(GameObject& enemy);
  GameHost& host;
  RandomSource& random;
  std::filesystem::path levelDirectory;
};

}  // namespace zandrel
