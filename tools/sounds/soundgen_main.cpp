// Synthesises the game's ten sounds and writes them as a sound library file.
#include <array>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include "effects.h"
#include "game/sound_slot.h"
#include "music.h"
#include "sound/sound_library.h"
#include "synth.h"

namespace zandrel {
namespace {

struct Entry {
  std::function<std::vector<float>()> render;
  int channels;
  int volume;  // hundredths of a decibel
};

// In slot order, one for each SoundSlot. The frequent sounds (shots) sit lower so that a busy maze
// stays pleasant, and the music sits under the menu rather than over it.
std::array<Entry, kSoundSlotCount> Entries() {
  return {{{EnemyShotSound, 1, -300},
           {PlayerHitSound, 1, -100},
           {EnemyDestroyedSound, 1, 0},
           {GameLostSound, 1, -200},
           {PlayerShotSound, 1, -400},
           {AmmunitionSound, 1, -200},
           {EnergySound, 1, -200},
           {BonusSound, 1, -200},
           {FanfareSound, 1, -100},
           {MusicLoop, 2, -600}}};
}

void Generate(const char* fileName) {
  std::vector<LibrarySound> sounds;
  for (const Entry& entry : Entries()) {
    LibrarySound sound{PcmHeader(entry.channels, kSynthRate, 16), ToPcm16(entry.render())};
    sound.header.volume = entry.volume;
    sounds.push_back(std::move(sound));
  }
  WriteSoundLibrary(fileName, sounds);
}

}  // namespace
}  // namespace zandrel

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.sdl\n", argv[0]);
    return 1;
  }
  try {
    zandrel::Generate(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
