#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"
#include "game/testing/game_hosts.h"
#include "game/testing/level_grid.h"

namespace zandrel::testing {

// A Game on a scripted random source with its level files in a fresh temporary directory.
class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    directory = std::filesystem::temp_directory_path() /
                ("zandrel-game-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(directory);
    game = std::make_unique<Game>(host, random, directory);
  }
  ~GameTest() override { std::filesystem::remove_all(directory); }

  void WriteLevel(int level, const std::string& text) {
    std::ofstream(directory / ("b" + std::to_string(level) + ".qwe"), std::ios::binary) << text;
  }

  // Starts a game as the Start entry does and runs its first tick, which loads level 1.
  void StartWith(const std::string& level1) {
    WriteLevel(1, level1);
    game->StartGame();
    game->TimerSpelTimer();
  }

  // Loads a level without running the rest of a tick.
  void Load(const LevelGrid& grid) {
    game->StartGame();
    game->LoadLevelFromText(grid.Text());
  }

  void PutPlayer(int cell) {
    game->state.playerCell = cell;
    game->f1.left = LeftOf(cell);
    game->f1.top = TopOf(cell);
  }

  RecordingHost host;
  ScriptedRandom random;
  std::filesystem::path directory;
  std::unique_ptr<Game> game;

 private:
  static inline int counter = 0;
};

}  // namespace zandrel::testing
