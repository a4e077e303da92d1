/*
 * Wraps the model's key, tick and pause calls so that what drives the game is also written down in
 * order. Begin resets the replay, the wrapped calls add to it, and Finish closes it with a
 * checkpoint and the input hash. Calls made while not recording go straight to the model.
 */
#include "replay_recorder.h"

#include <utility>

#include "replay_hash.h"

namespace zandrel {

namespace {

// Room for a ten-minute game's ticks and about as many keys, so that recording rarely grows its
// buffer during play.
constexpr std::size_t kInputReserve = 12000;

}  // namespace

void ReplayRecorder::Begin(const Game& game, const SeededRandom::State& random) {
  replay = Replay{};
  replay.program = "zandrel " ZANDREL_VERSION;
  replay.random = random;
  for (int i = 1; i <= kCellCount; ++i)
    replay.board[static_cast<std::size_t>(i - 1)] = game.board.CellAt(i);
  replay.input.reserve(kInputReserve);
  recording = true;
}

MenuEntry ReplayRecorder::FormKeyDown(Game& game, int key) {
  // Codes outside 1 … 65535 are no key the model acts on.
  if (recording && key >= 1 && key <= 0xffff)
    replay.input.push_back(static_cast<std::uint16_t>(key));
  return game.FormKeyDown(key);
}

void ReplayRecorder::TimerSpelTimer(Game& game) {
  if (!recording) {
    game.TimerSpelTimer();
    return;
  }
  // Read before the tick, which may change both the level and the pending load.
  const int levelBefore = game.state.level;
  const bool loads =
      game.state.loadPending == 1 && levelBefore >= kFirstLevel && levelBefore <= kLastLevel;
  game.TimerSpelTimer();
  replay.input.push_back(kTickMark);
  ++replay.ticks;
  if (loads) replay.levels.push_back(HashLevelLines(game.levelLines));
  // Comes after the marker and the count, so the checkpoint's tick includes this one; it names the
  // level that ended, while the state has already moved on.
  if (game.state.level > levelBefore) replay.checkpoints.push_back(CheckpointOf(game, levelBefore));
}

void ReplayRecorder::PauseIfPlaying(Game& game) {
  // A re-play feeds this P through FormKeyDown, so it is written just when there is a running,
  // unpaused game to stop.
  if (recording && game.TickRunning() && game.GameInProgress() && !game.paused) {
    replay.input.push_back(static_cast<std::uint16_t>(Key::P));
  }
  game.PauseIfPlaying();
}

Replay ReplayRecorder::Finish(const Game& game, ReplayEnd ended) {
  recording = false;
  replay.checkpoints.push_back(CheckpointOf(game, game.state.level));
  replay.level = game.state.level;
  replay.score = game.state.score;
  replay.ended = ended;
  replay.inputHash = HashInput(replay.input);
  return std::exchange(replay, Replay{});
}

Checkpoint ReplayRecorder::CheckpointOf(const Game& game, int level) const {
  return {level, replay.ticks, game.state.score, game.gauge.Progress(), HashGameState(game)};
}

}  // namespace zandrel
