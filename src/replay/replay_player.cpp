/*
 * Re-plays a recorded game without a window and reports the first point where it departs from the
 * file. CheckReplay rebuilds the start, then lets a cursor push the recorded keys and ticks
 * through a second ReplayRecorder, so the comparison is between two Replay objects. The difference
 * functions return one line of text, or an empty string for a match, and are consulted from cause
 * to effect: level files, then checkpoints, then the header.
 */
#include "replay_player.h"

#include <algorithm>

#include "replay_hash.h"
#include "replay_text.h"

namespace zandrel {

namespace {

std::string Describe(const Checkpoint& c) {
  return "level " + std::to_string(c.level) + ", tick " + std::to_string(c.tick);
}

// Call it only for checkpoints that differ: level, tick, score and power are tried in turn, and
// when they agree the state hash is taken to be the difference. The index is zero-based, so index
// 0 is reported as checkpoint 1.
std::string CheckpointDifference(std::size_t index, const Checkpoint& recorded,
                                 const Checkpoint& replayed) {
  const std::string where =
      "checkpoint " + std::to_string(index + 1) + " (" + Describe(recorded) + ")";
  auto field = [&](std::string_view what, auto a, auto b) {
    return where + ": " + std::string(what) + " " + a + " recorded, " + b + " re-played at " +
           Describe(replayed);
  };
  if (recorded.level != replayed.level || recorded.tick != replayed.tick) {
    return where + ": the re-play has it at " + Describe(replayed);
  }
  if (recorded.score != replayed.score) {
    return field("score", std::to_string(recorded.score), std::to_string(replayed.score));
  }
  if (recorded.power != replayed.power) {
    return field("power", std::to_string(recorded.power), std::to_string(replayed.power));
  }
  return field("state", HexWord(recorded.stateHash), HexWord(replayed.stateHash));
}

std::string LevelsDifference(const Replay& recorded, const Replay& replayed) {
  const std::size_t common = std::min(recorded.levels.size(), replayed.levels.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (recorded.levels[i] != replayed.levels[i]) {
      return "level " + std::to_string(i + 1) + " is not the level file the game was played on";
    }
  }
  // A different number of levels is no mismatch here; HeaderDifference compares the counts.
  return {};
}

std::string CheckpointsDifference(const Replay& recorded, const Replay& replayed) {
  const auto& a = recorded.checkpoints;
  const auto& b = replayed.checkpoints;
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (a[i] != b[i]) return CheckpointDifference(i, a[i], b[i]);
  }
  // With three recorded and two re-played, the shared two agree, b.size() is 2 and the missing one
  // is a[2], reported as checkpoint 3.
  if (a.size() > b.size()) {
    return "checkpoint " + std::to_string(b.size() + 1) + " (" + Describe(a[b.size()]) +
           ") never came in the re-play";
  }
  if (b.size() > a.size()) {
    return "the re-play passed a checkpoint the file does not hold (" + Describe(b[a.size()]) + ")";
  }
  return {};
}

std::string HeaderDifference(const Replay& recorded, const Replay& replayed) {
  auto claim = [](std::string_view what, auto a, auto b) {
    return "the header's " + std::string(what) + " is " + a + ", the re-play's " + b;
  };
  if (recorded.level != replayed.level) {
    return claim("level", std::to_string(recorded.level), std::to_string(replayed.level));
  }
  if (recorded.score != replayed.score) {
    return claim("score", std::to_string(recorded.score), std::to_string(replayed.score));
  }
  if (recorded.ticks != replayed.ticks) {
    return claim("ticks", std::to_string(recorded.ticks), std::to_string(replayed.ticks));
  }
  if (recorded.ended != replayed.ended) {
    return claim("end", std::string(EndName(recorded.ended)), std::string(EndName(replayed.ended)));
  }
  if (recorded.levels.size() != replayed.levels.size()) {
    return claim("levels", std::to_string(recorded.levels.size()) + " level hashes",
                 std::to_string(replayed.levels.size()));
  }
  if (recorded.inputHash != replayed.inputHash) {
    return claim("input hash", HexWord(recorded.inputHash), HexWord(replayed.inputHash));
  }
  return {};
}

// How the re-played game ended: by itself, or (when it still runs) as the player left it.
ReplayEnd ReplayedEnd(const Game& game, const ReplayHost& host, ReplayEnd recorded) {
  if (host.endGames > 0)
    return game.state.level > kLastLevel ? ReplayEnd::Cleared : ReplayEnd::Lost;
  if (host.fileErrors > 0) return ReplayEnd::Closed;
  // A game that is still going was left by the player; one the recording says ended by itself
  // but that goes on here has gone another way.
  return GameOverEnd(recorded) ? ReplayEnd::Quit : recorded;
}

}  // namespace

void RestoreStart(Game& game, const Replay& replay) {
  for (int i = 1; i <= kCellCount; ++i) {
    const Cell& cell = replay.board[static_cast<std::size_t>(i - 1)];
    game.board.SetPicture(i, cell.picture);
    if (cell.shown) {
      game.board.Show(i);
    } else {
      game.board.Hide(i);
    }
  }
  game.StartGame();
}

// For the input key, tick, key, the first call sends the key, runs the tick and returns true; the
// second sends the last key and returns false.
bool ReplayCursor::Step(Game& game, ReplayRecorder& recorder) {
  for (; position < input.size(); ++position) {
    if (input[position] == kTickMark) {
      // The position stays on the marker, so Finished() remains false and tells a stopped game
      // from used-up input.
      if (!game.TickRunning()) return false;
      ++position;
      ++ticks;
      recorder.TimerSpelTimer(game);
      return true;
    }
    recorder.FormKeyDown(game, input[position]);
  }
  return false;
}

void ReplayHost::EndGame() {
  ++endGames;
  if (game != nullptr) game->StopGame();
}

ReplayCheck CheckReplay(const Replay& recorded, const std::filesystem::path& levelDirectory) {
  ReplayHost host;
  SeededRandom random = SeededRandom::FromState(recorded.random);
  Game game(host, random, levelDirectory);
  // The host exists before the game it has to stop, so the pointer is filled in here, before
  // RestoreStart begins play; with a null pointer EndGame would only count.
  host.game = &game;
  RestoreStart(game, recorded);
  ReplayRecorder recorder;
  recorder.Begin(game, recorded.random);
  ReplayCursor cursor(recorded.input);
  while (cursor.Step(game, recorder)) {
  }
  // Keys after the last tick still reach the model, as they did in the game.
  ReplayCheck check;
  // Finish hashes just the input that was fed, so input left over after a stopped game changes the
  // input hash.
  check.replayed = recorder.Finish(game, ReplayedEnd(game, host, recorded.ended));
  // All three texts are built before the loop starts; the first that is not empty wins.
  for (const auto& difference :
       {LevelsDifference(recorded, check.replayed), CheckpointsDifference(recorded, check.replayed),
        HeaderDifference(recorded, check.replayed)}) {
    if (!difference.empty()) {
      check.difference = difference;
      break;
    }
  }
  return check;
}

}  // namespace zandrel
