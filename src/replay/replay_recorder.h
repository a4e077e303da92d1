#pragma once

#include "game/game.h"
#include "replay.h"

namespace zandrel {

// Records one game at the model's own boundary: every key that reaches Game::FormKeyDown and
// every tick, appended in memory, with a hash of each level as it is loaded and a checkpoint at
// each level's end. The program calls the model through it while a game runs.
class ReplayRecorder {
 public:
  // Begins with the game that StartGame has just begun: the generator's state and the board as
  // the first tick will find them.
  void Begin(const Game& game, const SeededRandom::State& random);
  bool Recording() const { return recording; }

  // Records the key, then passes it to the model.
  MenuEntry FormKeyDown(Game& game, int key);
  // Runs one tick of the model and records it.
  void TimerSpelTimer(Game& game);
  // A pause the program makes by itself acts as P would, and is recorded as P.
  void PauseIfPlaying(Game& game);

  // Ends the recording with a last checkpoint where the game stands, and hands back the replay.
  Replay Finish(const Game& game, ReplayEnd ended);

 private:
  Checkpoint CheckpointOf(const Game& game, int level) const;

  bool recording = false;
  Replay replay;
};

}  // namespace zandrel
