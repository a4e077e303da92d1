// Arbitrary bytes as a level file, then a few hundred ticks of random play on it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/game.h"

namespace {

class NullHost final : public zandrel::GameHost {
 public:
  void PlayOnce(zandrel::SoundSlot slot) override {
    if (slot == zandrel::SoundSlot::Music) std::abort();  // the engine never plays the music
  }
  void ShowScorePopup(std::string_view) override {}
  void EndGame() override {}
  void LevelFileError() override { std::abort(); }  // every load here comes from the input
};

void CheckInvariants(const zandrel::Game& game) {
  using namespace zandrel;
  int live = 0;
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = game.shots[k];
    if (shot.direction == Direction::None) continue;
    ++live;
    if (!OnBoard(shot.cell)) std::abort();
  }
  if (live > kFiringSlots) std::abort();
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    const bool inPlay = object.IsEnemy() || object.IsPickup();
    if (inPlay && !OnBoard(object.cell)) std::abort();
  }
  if (game.f1.left != LeftOf(game.state.playerCell) ||
      game.f1.top != TopOf(game.state.playerCell)) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zandrel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::uint64_t seed = size;
  for (std::size_t i = 0; i < size && i < 64; ++i) seed = seed * 131 + data[i];

  NullHost host;
  SeededRandom random(seed);
  Game game(host, random, "/nonexistent-zandrel-levels");
  game.StartGame();
  static constexpr int kKeys[] = {Key::Space, Key::Left, Key::Right, Key::Up, Key::Down, Key::P};
  for (int tick = 0; tick < 300; ++tick) {
    if (random.Below(3) == 0) game.FormKeyDown(kKeys[random.Below(6)]);
    if (!game.TickRunning()) {
      if (game.paused) {
        game.TogglePause();
      } else {
        game.StartGame();
      }
    }
    // Every level of this run is the input itself.
    if (game.state.loadPending == 1 && game.state.level >= 1 && game.state.level <= 50) {
      game.LoadLevelFromText(text);
    }
    game.TimerSpelTimer();
    CheckInvariants(game);
  }
  return 0;
}
