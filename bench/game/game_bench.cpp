#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/game.h"
#include "game/testing/game_hosts.h"
#include "replay/replay_recorder.h"

namespace zandrel {
namespace {

using testing::NullHost;

// A walled box with 32 enemies in four rows, 8 pickups out of the player's reach and the
// player walking a long corridor.
std::string BusyLevelText() {
  std::string text = "busy\n";
  for (int row = 0; row < kRows; ++row) {
    std::string line(kColumns, 'O');
    line.front() = line.back() = 'X';
    if (row == 0 || row == kRows - 1) line.assign(kColumns, 'X');
    if (row == 3 || row == 6 || row == 9 || row == 12) {
      for (int column = 2; column <= 16; column += 2) line[column] = 'F';
    }
    if (row == 20) {
      for (int column = 2; column <= 16; column += 2) line[column] = 'E';
    }
    if (row == 24) line[1] = 'S';
    text += line + "\n";
  }
  return text;
}

// The busy state: every entry in play and 39 shots in flight, 20 of the player's in a packed
// line (each move finds a shot ahead) and 19 of the enemies'. Enemies step in the next tick.
void MakeBusy(Game& game) {
  game.StartGame();
  game.LoadLevelFromText(BusyLevelText());
  int slot = 1;
  for (int column = 1; column <= 20; ++column, ++slot) {
    const int cell = CellIndexAt(15, column);
    game.shots[slot] = {cell, Direction::Right, 0};
    game.board.Show(cell, Picture::b86);
  }
  for (int column = 1; column <= 19; ++column, ++slot) {
    const int cell = CellIndexAt(17, column);
    game.shots[slot] = {cell, Direction::Left, 1};
    game.board.Show(cell, Picture::b82);
  }
  game.state.facing = Direction::Right;
  game.state.moving = 1;
  game.state.ammoTick = 0;
}

// Entries in play and live shots, reported with the benchmark so the load it measures shows.
void CountBusy(const Game& game, benchmark::State& state) {
  int objects = 0;
  int shots = 0;
  for (int k = 1; k <= kTableSize; ++k) {
    objects += game.objects[k].IsEnemy() || game.objects[k].IsPickup();
    shots += game.shots[k].direction != Direction::None;
  }
  state.counters["objects"] = objects;
  state.counters["shots"] = shots;
}

void Restore(Game& game, const Game& snapshot) {
  game.board = snapshot.board;
  game.objects = snapshot.objects;
  game.shots = snapshot.shots;
  game.state = snapshot.state;
  game.gauge = snapshot.gauge;
  game.gaugeAm = snapshot.gaugeAm;
  game.gaugeAmColor = snapshot.gaugeAmColor;
  game.f1 = snapshot.f1;
  game.timerSpel = snapshot.timerSpel;
  game.paused = snapshot.paused;
}

// One tick of the busy state. Each iteration restores the snapshot first (timed too: see
// BM_BusySnapshotRestore for that share), so every measured tick is the busiest one.
void BM_TickBusyLevel(benchmark::State& state) {
  NullHost host;
  SeededRandom random(1);
  Game game(host, random);
  MakeBusy(game);
  const Game snapshot = game;
  CountBusy(snapshot, state);
  for (auto _ : state) {
    Restore(game, snapshot);
    game.TimerSpelTimer();
    benchmark::DoNotOptimize(game.state);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickBusyLevel);

// The same tick as the window runs it while a game is recorded: through the recorder, which
// appends the tick to the input (and would add a checkpoint at a level's end). Read it beside
// BM_TickBusyLevel: the difference is what recording costs a tick.
void BM_TickBusyLevelRecorded(benchmark::State& state) {
  NullHost host;
  SeededRandom random(1);
  Game game(host, random);
  MakeBusy(game);
  const Game snapshot = game;
  CountBusy(snapshot, state);
  ReplayRecorder recorder;
  recorder.Begin(game, random.SavedState());
  for (auto _ : state) {
    Restore(game, snapshot);
    recorder.TimerSpelTimer(game);
    benchmark::DoNotOptimize(game.state);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TickBusyLevelRecorded);

void BM_BusySnapshotRestore(benchmark::State& state) {
  NullHost host;
  SeededRandom random(1);
  Game game(host, random);
  MakeBusy(game);
  const Game snapshot = game;
  for (auto _ : state) {
    Restore(game, snapshot);
    benchmark::DoNotOptimize(game.state);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BusySnapshotRestore);

// Reading b1.qwe from disk and building the board from it.
void BM_LoadLevel(benchmark::State& state) {
  const auto directory =
      std::filesystem::temp_directory_path() / ("zandrel-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  std::ofstream(directory / "b1.qwe", std::ios::binary) << BusyLevelText();
  NullHost host;
  SeededRandom random(1);
  Game game(host, random, directory);
  for (auto _ : state) {
    game.state.loadPending = 1;
    if (!game.LoadLevel()) state.SkipWithError("the level file could not be read");
    benchmark::DoNotOptimize(game.board);
  }
  std::filesystem::remove_all(directory);
}
BENCHMARK(BM_LoadLevel);

}  // namespace
}  // namespace zandrel
