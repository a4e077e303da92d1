/*
 * Plays single levels without a window and condenses the runs into medians. PlayLevel feeds the
 * chosen player's keys to the game before each tick until the level number rises, the game ends or
 * the ticks run out; Summarize then combines the runs of one level.
 */
#include "level_run.h"

#include <algorithm>

#include "auto_player.h"
#include "game/game.h"
#include "game/random_source.h"
#include "game/testing/game_hosts.h"
#include "human_player.h"

namespace zandrel {
namespace {

int CountEnemies(const Game& game) {
  int count = 0;
  for (int k = 1; k <= kTableSize; ++k) count += game.objects[k].IsEnemy() ? 1 : 0;
  return count;
}

// Takes a copy, since it sorts. An even count gives the mean of the middle two, rounded toward
// zero: 3 and 4 give 3.
int Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

}  // namespace

LevelRun PlayLevel(const std::filesystem::path& directory, int level, std::uint64_t seed,
                   int tickLimit, Reaction reaction, const TickWatcher& watch) {
  // Stands in for the window; its record tells the hits and the end of the game.
  testing::RecordingHost host;
  const auto ended = [&host] { return host.endGames > 0 || host.fileErrors > 0; };
  SeededRandom random(seed);
  Game game(host, random, directory);
  // A new game, beginning at the level asked for.
  game.StartGame();
  game.state.level = level;

  AutoPlayer perfect;
  HumanPlayer human(reaction.value_or(0));
  LevelRun run{.level = level, .seed = seed};
  int power = game.gauge.Progress();
  while (run.ticks < tickLimit && !ended() && game.TickRunning()) {
    const auto keys = reaction ? human.ChooseKeys(game) : perfect.ChooseKeys(game);
    for (int key : keys) game.FormKeyDown(key);
    // Read before every tick, because only afterwards is it known whether that tick cleared the
    // level.
    power = game.gauge.Progress();
    game.TimerSpelTimer();
    ++run.ticks;
    if (run.ticks == 1) run.enemies = CountEnemies(game);
    if (watch) watch(game, run.ticks);
    if (game.state.level == level + 1) {
      run.cleared = true;
      run.powerLeft = power;
      break;
    }
  }
  // A run that cleared its level does not count as died, even if the game ended on the same tick.
  run.died = ended() && !run.cleared;
  run.hits = static_cast<int>(std::ranges::count(host.sounds, SoundSlot::PlayerHit));
  return run;
}

LevelSummary Summarize(const std::vector<LevelRun>& runs) {
  LevelSummary summary;
  std::vector<int> ticks, power, hits;
  for (const LevelRun& run : runs) {
    // The runs must all be of one level: level and enemies are simply taken from the last one.
    summary.level = run.level;
    summary.enemies = run.enemies;
    ++summary.runs;
    // Hits are collected before the uncleared runs drop out, ticks and power after.
    hits.push_back(run.hits);
    if (!run.cleared) continue;
    ++summary.cleared;
    ticks.push_back(run.ticks);
    power.push_back(run.powerLeft);
  }
  summary.medianTicks = Median(ticks);
  summary.medianPower = Median(power);
  summary.medianHits = Median(hits);
  return summary;
}

}  // namespace zandrel
