#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound_library.h"

namespace zandrel {

// The device's format: every voice is converted to it once, when it is built.
inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;

// One library sound ready to mix: stereo frames at the device rate with its pan and volume
// applied, and where it stands.
struct SoundVoice {
  std::vector<std::int16_t> frames;  // left, right, left, right …
  std::size_t position = 0;          // in frames
  bool playing = false;
  bool looping = false;
  bool muted = false;

  std::size_t FrameCount() const { return frames.size() / kDeviceChannels; }
};

// Converts a library sound to the device format and applies its pan, then its volume. Throws
// "CreateSoundBuffer Failed", "SetPan Failed" or "SetVolume Failed".
SoundVoice BuildVoice(const LibrarySound& sound);

// Adds `frameCount` frames of a playing voice to `mix` (stereo, 32-bit) and advances it; a voice
// that is not looped stops at its end, a looped one wraps to its start.
void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount);

}  // namespace zandrel
