#pragma once

#include <array>
#include <string_view>

namespace zandrel {

// The ten sounds of the sound library, by their place in the file. The engine plays the first
// nine once; the window loops the music under the menu.
enum class SoundSlot : int {
  EnemyFires = 0,
  PlayerHit = 1,
  EnemyDestroyed = 2,
  GameLost = 3,
  PlayerFires = 4,
  Ammunition = 5,
  Energy = 6,
  Bonus = 7,
  Start = 8,  // also a level cleared
  Music = 9,
};
inline constexpr int kSoundSlotCount = 10;

constexpr int SlotIndex(SoundSlot slot) {
  return static_cast<int>(slot);
}

// What each slot is for, as the tools print it.
constexpr std::string_view SlotRole(SoundSlot slot) {
  constexpr std::array<std::string_view, kSoundSlotCount> kRoles = {
      "enemy fires", "player hit", "enemy destroyed", "game lost", "player fires",
      "ammunition",  "energy",     "bonus",           "start",     "music"};
  return kRoles[static_cast<std::size_t>(SlotIndex(slot))];
}

}  // namespace zandrel
