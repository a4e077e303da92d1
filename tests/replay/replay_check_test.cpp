/*
 * Plays a game on the shipped levels with a scripted player, records it, and replays the recording
 * to compare the two. The untouched recording has to match, both in memory and after a trip
 * through its text form; an edited copy or a changed level file has to fail with a message naming
 * what differs. The fixture's tests share one recording made before the first of them, so they
 * edit copies and leave the original alone. The two recorder tests at the end play short games of
 * their own and look at the Replay that Finish returns.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/game.h"
#include "game/testing/game_hosts.h"
#include "human_player.h"
#include "level_run.h"
#include "replay/replay_file.h"
#include "replay/replay_hash.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"

namespace zandrel {
namespace {

const std::filesystem::path kLevels = ZANDREL_LEVELS_DIR;

// A game on the shipped levels played by the human-like player, with a pause the window makes by
// itself halfway, a key pressed during it and P to go on.
Replay RecordGameWithPause(std::uint64_t seed, int idleSteps, int ticks) {
  ReplayHost host;
  SeededRandom random(seed);
  Game game(host, random, kLevels);
  // The game takes the host in its constructor, so the pointer back to the game can be set only
  // now, before the first step runs.
  host.game = &game;
  for (int step = 0; step < idleSteps; ++step) game.IdleAnimationStep();
  game.StartGame();
  ReplayRecorder recorder;
  // Begin comes after StartGame and before the first key or tick, with the generator's state at
  // that moment: the replay has to start from the same point.
  recorder.Begin(game, random.SavedState());
  HumanPlayer player(kHumanReaction);
  for (int tick = 0; tick < ticks && game.TickRunning(); ++tick) {
    // Keys go in before the tick of the same round, and both go through the recorder, so the
    // recorded order is the order played.
    for (const int key : player.ChooseKeys(game)) recorder.FormKeyDown(game, key);
    if (tick == ticks / 2) {
      // Pause, ignored key and resume all fall before one tick (tick 450 of 900), so the game is
      // going again when TickRunning is next asked.
      recorder.PauseIfPlaying(game);
      recorder.FormKeyDown(game, Key::Left);  // no effect while paused
      recorder.FormKeyDown(game, Key::P);
    }
    recorder.TimerSpelTimer(game);
  }
  // Running out of ticks with the game still going counts as Quit; Lost needs the host to have
  // been told of an end.
  return recorder.Finish(game, host.endGames > 0 ? ReplayEnd::Lost : ReplayEnd::Quit);
}

class ReplayCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { recorded = new Replay(RecordGameWithPause(7, 300, 900)); }
  static void TearDownTestSuite() { delete recorded; }
  static Replay* recorded;
};
Replay* ReplayCheckTest::recorded = nullptr;

TEST_F(ReplayCheckTest, ARecordedGameReplaysToItsOwnScore) {
  ASSERT_GE(recorded->checkpoints.size(), 2u) << "the game should pass a level";
  const ReplayCheck check = CheckReplay(*recorded, kLevels);
  EXPECT_TRUE(check.Matches()) << check.difference;
  EXPECT_EQ(check.replayed.score, recorded->score);
  // And so does the file written from it.
  std::istringstream in(WriteReplay(*recorded));
  const ReplayCheck fromFile = CheckReplay(ReadReplay(in), kLevels);
  EXPECT_TRUE(fromFile.Matches()) << fromFile.difference;
}

TEST_F(ReplayCheckTest, AnyEditIsFoundAndNamed) {
  struct Case {
    const char* what;
    std::function<void(Replay&)> edit;
    const char* named;
  };
  // Messages count from 1, so checkpoints[1] is "checkpoint 2" and levels[1] is "level 2".
  const Case cases[] = {
      {"the score raised by 10", [](Replay& r) { r.score += 10; }, "header's score"},
      {"the level claimed higher", [](Replay& r) { r.level += 1; }, "header's level"},
      {"ticks claimed fewer", [](Replay& r) { r.ticks -= 1; }, "header's ticks"},
      {"a lost game claimed as cleared", [](Replay& r) { r.ended = ReplayEnd::Cleared; }, "end"},
      {"one key changed",
       [](Replay& r) {
         // The first Right becomes Left and inputHash keeps its old value, yet the message must
         // name checkpoint 1, where the play first differs, and not just the input hash.
         for (auto& code : r.input) {
           if (code == Key::Right) {
             code = Key::Left;
             break;
           }
         }
       },
       "checkpoint 1 (level 1"},
      {"a key added after the last tick", [](Replay& r) { r.input.push_back(Key::F8); },
       "input hash"},
      {"a checkpoint's score changed", [](Replay& r) { r.checkpoints[1].score += 5; },
       "checkpoint 2 (level 2"},
      {"a checkpoint's state changed", [](Replay& r) { r.checkpoints[0].stateHash ^= 1; },
       "checkpoint 1 (level 1"},
      {"another start board", [](Replay& r) { r.board.fill(Cell{}); }, "checkpoint 1 (level 1"},
      {"another random state", [](Replay& r) { r.random[0] ^= 1; }, "checkpoint 1 (level 1"},
      {"another level file", [](Replay& r) { r.levels[1] ^= 1; }, "level 2 is not the level file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case keeps one edit from hiding behind another.
    Replay edited = *recorded;
    c.edit(edited);
    const ReplayCheck check = CheckReplay(edited, kLevels);
    EXPECT_NE(check.difference.find(c.named), std::string::npos) << check.difference;
  }
}

TEST_F(ReplayCheckTest, ALevelFileChangedOnDiskIsNamed) {
  const auto copy =
      std::filesystem::temp_directory_path() / ("zandrel-replay-" + std::to_string(::getpid()));
  // Copying onto files that exist is an error, so a folder left by an earlier process with the
  // same id has to go first.
  std::filesystem::remove_all(copy);
  std::filesystem::copy(kLevels, copy);
  // The temporary stream closes at the end of this statement, so the added line is on disk before
  // CheckReplay reads the file.
  std::ofstream(copy / "b2.qwe", std::ios::app) << "a note after the rows\n";
  const ReplayCheck check = CheckReplay(*recorded, copy);
  std::filesystem::remove_all(copy);
  EXPECT_NE(check.difference.find("level 2 is not the level file"), std::string::npos)
      << check.difference;
}

TEST(ReplayRecorderTest, TheRecordingBeginsFromTheBoardAndGeneratorAsTheGameFindsThem) {
  testing::NullHost host;
  SeededRandom random(3);
  Game game(host, random, kLevels);
  for (int step = 0; step < 500; ++step) game.IdleAnimationStep();
  game.StartGame();
  const SeededRandom::State state = random.SavedState();
  ReplayRecorder recorder;
  recorder.Begin(game, state);
  recorder.TimerSpelTimer(game);
  const Replay replay = recorder.Finish(game, ReplayEnd::Quit);
  EXPECT_EQ(replay.random, state);
  int shown = 0;
  for (const Cell& cell : replay.board) shown += cell.shown;
  EXPECT_GT(shown, 100) << "the idle board's craft are part of the start";
  // One tick leaves the game on its first level, so one level hash is expected, and Finish still
  // gives a checkpoint for the level left unfinished.
  ASSERT_EQ(replay.levels.size(), 1u);
  EXPECT_EQ(replay.levels[0], HashLevelLines(game.levelLines));
  EXPECT_EQ(replay.ticks, 1);
  ASSERT_EQ(replay.checkpoints.size(), 1u);
  EXPECT_EQ(replay.checkpoints[0].stateHash, HashGameState(game));
}

TEST(ReplayRecorderTest, KeysOutsideTheModelsRangeAreNotRecorded) {
  testing::NullHost host;
  SeededRandom random(3);
  Game game(host, random, kLevels);
  game.StartGame();
  ReplayRecorder recorder;
  recorder.Begin(game, random.SavedState());
  // No tick runs here, so the input holds neither tick marks nor the three refused codes, just
  // Key::Up.
  for (const int key : {0, -1, 70000, Key::Up}) recorder.FormKeyDown(game, key);
  const Replay replay = recorder.Finish(game, ReplayEnd::Quit);
  EXPECT_EQ(replay.input, ReplayInput{Key::Up});
}

}  // namespace
}  // namespace zandrel
