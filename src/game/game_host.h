#pragma once

#include <string_view>

#include "sound_slot.h"

namespace zandrel {

// What the engine asks of the program around it. The window implements it; tests record it.
class GameHost {
 public:
  virtual ~GameHost() = default;
  // Plays a sound slot once from its start (every slot but the music).
  virtual void PlayOnce(SoundSlot slot) = 0;
  // Starts the score pop-up with an amount in decimal digits.
  virtual void ShowScorePopup(std::string_view text) = 0;
  // The game is over (power gone or the last level passed); the tick timer is already stopped.
  virtual void EndGame() = 0;
  // A level file could not be read: tell the player and end the program. The tick is stopped.
  virtual void LevelFileError() = 0;
};

}  // namespace zandrel
