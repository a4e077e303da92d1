#pragma once

#include <filesystem>
#include <string>

#include "game/game.h"
#include "replay.h"
#include "replay_recorder.h"

namespace zandrel {

// Stands in for the window while a game is recorded or re-played without one: it does to the
// model what the window does (a game's end stops the game) and notes how the game ended.
class ReplayHost final : public GameHost {
 public:
  Game* game = nullptr;
  int endGames = 0;
  int fileErrors = 0;
  void PlayOnce(SoundSlot) override {}
  void ShowScorePopup(std::string_view) override {}
  void EndGame() override;
  void LevelFileError() override { ++fileErrors; }
};

// Puts a game where the recording began: the board as it was, then a new game. The game must
// draw from a SeededRandom restored from the replay's random state.
void RestoreStart(Game& game, const Replay& replay);

// Plays a replay's input into a game one tick at a time: the keys before a tick, then the tick.
class ReplayCursor {
 public:
  explicit ReplayCursor(const ReplayInput& input) : input(input) {}
  // Feeds the keys up to the next tick and runs it through the recorder. False once the input
  // is used up, and when a tick is due but the game has stopped: it has gone another way.
  bool Step(Game& game, ReplayRecorder& recorder);
  bool Finished() const { return position >= input.size(); }
  int TicksPlayed() const { return ticks; }

 private:
  const ReplayInput& input;
  std::size_t position = 0;
  int ticks = 0;
};

// What re-playing a file showed.
struct ReplayCheck {
  Replay replayed;         // the game as the re-play recorded it
  std::string difference;  // the first thing that differs; empty when everything matches
  bool Matches() const { return difference.empty(); }
};

// Re-plays a replay without a window, at full speed, on the level files of levelDirectory, and
// compares the level hashes, each checkpoint and the header's claims with what it sees.
ReplayCheck CheckReplay(const Replay& recorded, const std::filesystem::path& levelDirectory);

}  // namespace zandrel
