// Arbitrary bytes as a level file, then a few hundred ticks of random play on it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/game.h"
#include "game/testing/game_hosts.h"
#include "game/testing/invariants.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zandrel;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::uint64_t seed = size;
  for (std::size_t i = 0; i < size && i < 64; ++i) seed = seed * 131 + data[i];

  testing::RecordingHost host;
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
    // Every load here comes from the input, and the engine never plays the music.
    const bool hostCallsFit =
        host.fileErrors == 0 && std::ranges::count(host.sounds, SoundSlot::Music) == 0;
    if (!hostCallsFit || !testing::BrokenInvariant(game).empty()) std::abort();
    host.Clear();
  }
  return 0;
}
