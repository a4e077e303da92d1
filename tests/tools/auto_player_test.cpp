#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "auto_player.h"
#include "game/game.h"
#include "game/random_source.h"
#include "game/testing/game_hosts.h"
#include "game/testing/level_grid.h"
#include "human_player.h"
#include "level_run.h"

namespace zandrel {
namespace {

// Writes a level as level 1 of a fresh directory and returns the directory.
std::filesystem::path WriteLevel(const std::string& name, const testing::LevelGrid& level) {
  const auto directory = std::filesystem::temp_directory_path() / ("zandrel_autoplay_" + name);
  std::filesystem::remove_all(directory);
  std::filesystem::create_directories(directory);
  std::ofstream file(directory / "b1.qwe", std::ios::binary);
  file << level.Text(name, "\r\n");
  return directory;
}

// A walled room of rows 1 to 8, all else wall.
testing::LevelGrid Room() {
  testing::LevelGrid room;
  for (int row = 1; row <= 8; ++row) room.Row(row, "XOOOOOOOOOOOOOOOOOOOOX");
  return room;
}

TEST(AutoPlayer, ClearsASmallRoom) {
  auto room = Room();
  room.Set(2, 17, "F");
  room.Set(6, 4, "F");
  room.Set(7, 10, "S");
  const auto directory = WriteLevel("room", room);
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    const LevelRun run = PlayLevel(directory, 1, seed, 2000);
    EXPECT_TRUE(run.cleared) << "seed " << seed;
    EXPECT_FALSE(run.died);
    EXPECT_EQ(run.enemies, 2);
    EXPECT_GT(run.ticks, 1);
  }
  std::filesystem::remove_all(directory);
}

// Nearness ignores one wall but not two: an enemy sealed in walls two cells thick can never be
// shot, and its own shots stop in the walls.
TEST(AutoPlayer, CannotClearAnEnemySealedBehindThickWalls) {
  auto room = Room();
  room.Set(7, 10, "S");
  room.Row(14, "XXXXXXXXXXXXXXXXXXXXXX");
  room.Row(15, "XXXXXXXXXXFXXXXXXXXXXX");
  const auto directory = WriteLevel("sealed", room);
  const LevelRun run = PlayLevel(directory, 1, 1, 3000);
  EXPECT_FALSE(run.cleared);
  EXPECT_FALSE(run.died);
  EXPECT_EQ(run.ticks, 3000);
  EXPECT_EQ(run.hits, 0);
  std::filesystem::remove_all(directory);
}

// Plays the first ticks of level 1 in directory with choose picking the keys, and returns the
// number of ticks played before the first key, or -1 when none came; fails on two keys at once.
template <typename Choose>
int TicksBeforeFirstKey(const std::filesystem::path& directory, Choose choose, bool oneKey) {
  testing::NullHost host;
  SeededRandom random(1);
  Game game(host, random, directory);
  game.StartGame();
  int first = -1;
  for (int tick = 0; tick < 30; ++tick) {
    const std::vector<int> keys = choose(game);
    if (oneKey) {
      EXPECT_LE(keys.size(), 1u) << "tick " << tick;
    }
    if (first < 0 && !keys.empty()) first = tick;
    for (int key : keys) game.FormKeyDown(key);
    game.TimerSpelTimer();
  }
  return first;
}

// The perfect player answers the first board it sees; the human-like one the same board, but
// only once it has seen it, its reaction time later.
TEST(HumanPlayer, FirstKeyComesItsReactionTimeLater) {
  auto room = Room();
  room.Set(2, 17, "F");
  room.Set(7, 10, "S");
  const auto directory = WriteLevel("reaction", room);
  AutoPlayer perfect;
  const int perfectFirst = TicksBeforeFirstKey(
      directory, [&](const Game& game) { return perfect.ChooseKeys(game); }, false);
  EXPECT_EQ(perfectFirst, 1);
  for (int delay : {0, 2, 3, 5}) {
    HumanPlayer human(delay);
    const int first = TicksBeforeFirstKey(
        directory, [&](const Game& game) { return human.ChooseKeys(game); }, true);
    EXPECT_EQ(first, perfectFirst + delay) << "reaction " << delay;
  }
  std::filesystem::remove_all(directory);
}

TEST(HumanPlayer, ClearsASmallRoomAlbeitSlower) {
  auto room = Room();
  room.Set(2, 17, "F");
  room.Set(6, 4, "F");
  room.Set(7, 10, "S");
  const auto directory = WriteLevel("human_room", room);
  for (std::uint64_t seed = 1; seed <= 3; ++seed) {
    const LevelRun perfect = PlayLevel(directory, 1, seed, 2000);
    const LevelRun human = PlayLevel(directory, 1, seed, 2000, kHumanReaction);
    EXPECT_TRUE(human.cleared) << "seed " << seed;
    EXPECT_GT(human.ticks, perfect.ticks) << "seed " << seed;
  }
  std::filesystem::remove_all(directory);
}

TEST(AutoPlayer, SummaryTakesMediansOverClearedRuns) {
  const std::vector<LevelRun> runs = {
      {.level = 4, .cleared = true, .ticks = 300, .powerLeft = 80, .enemies = 6, .hits = 4},
      {.level = 4, .cleared = false, .ticks = 20000, .enemies = 6, .hits = 0},
      {.level = 4, .cleared = true, .ticks = 100, .powerLeft = 100, .enemies = 6, .hits = 0},
      {.level = 4, .cleared = true, .ticks = 200, .powerLeft = 90, .enemies = 6, .hits = 2}};
  const LevelSummary summary = Summarize(runs);
  EXPECT_EQ(summary.level, 4);
  EXPECT_EQ(summary.runs, 4);
  EXPECT_EQ(summary.cleared, 3);
  EXPECT_EQ(summary.medianTicks, 200);
  EXPECT_EQ(summary.medianPower, 90);
  EXPECT_EQ(summary.medianHits, 1);
  EXPECT_EQ(summary.enemies, 6);
}

}  // namespace
}  // namespace zandrel
