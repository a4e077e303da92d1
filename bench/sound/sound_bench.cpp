// Play requests and library attachment on SDL's dummy audio driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "sound/sound_bank.h"

namespace zandrel {
namespace {

// One bank serves both benchmarks, built on the first call and never deleted. The driver variable
// is set before the bank exists, so that SDL finds it when it opens audio.
SoundBank& Bank() {
  static SoundBank* bank = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto* b = new SoundBank;
    b->LoadSoundLibrary(ZANDREL_SHIPPED_SOUNDS);
    b->AttachSoundLibrary();
    return b;
  }();
  return *bank;
}

void BM_PlayOnce(benchmark::State& state) {
  SoundBank& bank = Bank();
  int slot = 0;
  for (auto _ : state) {
    bank.PlayOnce(static_cast<SoundSlot>(slot));
    // The remainder keeps the slot below Music's index, so the music is never requested.
    slot = (slot + 1) % SlotIndex(SoundSlot::Music);
  }
}
BENCHMARK(BM_PlayOnce);

// Times the load together with the attachment, on a bank that already holds the library.
void BM_AttachShippedLibrary(benchmark::State& state) {
  SoundBank& bank = Bank();
  for (auto _ : state) {
    bank.LoadSoundLibrary(ZANDREL_SHIPPED_SOUNDS);
    bank.AttachSoundLibrary();
  }
}
BENCHMARK(BM_AttachShippedLibrary)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zandrel
