#pragma once

#include <string>

#include "game/sound_slot.h"

namespace zandrel {

// What the window asks of the audio: play a sound slot once or looped, stop it, mute it.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // Reads a sound library file, replacing the sounds held (the voices are untouched).
  virtual void LoadSoundLibrary(const std::string& fileName) = 0;
  // Drops all voices and builds one voice per library sound.
  virtual void AttachSoundLibrary() = 0;
  // Stops the slot, rewinds it and plays it once.
  virtual void PlayOnce(SoundSlot slot) = 0;
  // Stops the slot and plays it looping from where it stands.
  virtual void PlayLooped(SoundSlot slot) = 0;
  // Stops the slot; its position stays.
  virtual void StopSound(SoundSlot slot) = 0;
  // Silences or restores a slot without touching its position or whether it plays.
  virtual void SetMuted(SoundSlot slot, bool muted) = 0;
  // Says whether a game runs: the effects of play must be heard at once, while the music alone
  // can be played at less cost. Nothing to do for a player without a device.
  virtual void SetGameRunning(bool /*running*/) {}
  // Says whether the game is paused: only then may a game's sound device rest, since the next
  // shot of a running game must not wait for it to wake.
  virtual void SetGamePaused(bool /*paused*/) {}
  // Sets the music's volume and the effects' volume, each in percent from 0 (off) to 100 (the
  // library's own level). Nothing to do for a player without a device.
  virtual void SetVolumes(int /*musicPercent*/, int /*effectsPercent*/) {}
};

}  // namespace zandrel
