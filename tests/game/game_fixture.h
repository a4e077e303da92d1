#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/game.h"

namespace zandrel {

// Test failures name a slot by its role.
inline std::ostream& operator<<(std::ostream& out, SoundSlot slot) {
  return out << SlotRole(slot);
}

}  // namespace zandrel

namespace zandrel::testing {

// Records every call the engine makes to the program around it.
class RecordingHost final : public GameHost {
 public:
  std::vector<SoundSlot> sounds;
  std::vector<std::string> popups;
  int endGames = 0;
  int fileErrors = 0;

  void PlayOnce(SoundSlot slot) override { sounds.push_back(slot); }
  void ShowScorePopup(std::string_view text) override { popups.emplace_back(text); }
  void EndGame() override { ++endGames; }
  void LevelFileError() override { ++fileErrors; }
  void Clear() { *this = RecordingHost{}; }
};

// A full 28 × 22 level drawn as text, all wall unless a test opens it.
class LevelGrid {
 public:
  explicit LevelGrid(char fill = 'X') {
    for (auto& row : rows) row = std::string(kColumns, fill);
  }
  LevelGrid& Set(int cell, char code) {
    rows[RowOf(cell)][ColumnOf(cell)] = code;
    return *this;
  }
  LevelGrid& Row(int row, const std::string& codes) {
    rows[row] = codes;
    return *this;
  }
  std::string Text() const {
    std::string text = "test level\n";
    for (const auto& row : rows) text += row + "\n";
    return text;
  }

 private:
  std::array<std::string, kRows> rows;
};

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
