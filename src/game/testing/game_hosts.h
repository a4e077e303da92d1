#pragma once

// The model's testing library: hosts that drive a game without a window and the check of the
// game's invariants, shared by the tests, the fuzzers, the benchmarks and the level tools. It
// uses the model alone, and no test framework.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_host.h"

namespace zandrel {

// Test failures name a slot by its role.
inline std::ostream& operator<<(std::ostream& out, SoundSlot slot) {
  return out << SlotRole(slot);
}

}  // namespace zandrel

namespace zandrel::testing {

// Stands in for the window where nothing the engine asks for matters.
class NullHost final : public GameHost {
 public:
  void PlayOnce(SoundSlot) override {}
  void ShowScorePopup(std::string_view) override {}
  void EndGame() override {}
  void LevelFileError() override {}
};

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

}  // namespace zandrel::testing
