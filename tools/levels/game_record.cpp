/*
 * Plays a whole game without a window and returns its replay, with the recorder standing between
 * the player and the game so that keys and ticks pass through it.
 */
#include "game_record.h"

#include "game/game.h"
#include "human_player.h"
#include "level_run.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"

namespace zandrel {

Replay RecordGame(const std::filesystem::path& directory, std::uint64_t seed, int idleSteps,
                  int tickLimit, int reaction) {
  ReplayHost host;
  SeededRandom random(seed);
  Game game(host, random, directory);
  host.game = &game;
  for (int step = 0; step < idleSteps; ++step) game.IdleAnimationStep();
  game.StartGame();
  ReplayRecorder recorder;
  recorder.Begin(game, random.SavedState());
  HumanPlayer player(reaction);
  for (int tick = 0; tick < tickLimit && game.TickRunning(); ++tick) {
    for (const int key : player.ChooseKeys(game)) recorder.FormKeyDown(game, key);
    recorder.TimerSpelTimer(game);
  }
  // With endGames still 0 the loop ran out of ticks or the timer stopped; otherwise a level number
  // past kLastLevel tells a win from a loss.
  if (host.endGames == 0) return recorder.Finish(game, ReplayEnd::Quit);
  return recorder.Finish(game,
                         game.state.level > kLastLevel ? ReplayEnd::Cleared : ReplayEnd::Lost);
}

}  // namespace zandrel
