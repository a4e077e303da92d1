#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound_library.h"

namespace zandrel {

// The device's format: every voice is converted to it once, when it is built.
inline constexpr int kDeviceRate = 44100;
inline constexpr int kDeviceChannels = 2;
inline constexpr std::size_t kFrameBytes = kDeviceChannels * sizeof(std::int16_t);

// One library sound ready to mix: stereo frames at the device rate with its pan and volume
// applied, and where it stands.
struct SoundVoice {
  // 16-bit frames in the machine's byte order: left, right, left, right … Kept as bytes so that a
  // sound already in the device format keeps the very block the library read.
  std::vector<std::uint8_t> frames;
  int peak = 0;              // the largest magnitude of any sample
  std::size_t position = 0;  // in frames
  bool playing = false;
  bool looping = false;
  bool muted = false;

  std::size_t FrameCount() const { return frames.size() / kFrameBytes; }
};

// Converts a library sound to the device format and applies its pan, then its volume. The
// samples are consumed: a sound already at the device's rate and sample size is converted in its
// own block. Throws "CreateSoundBuffer Failed", "SetPan Failed" or "SetVolume Failed".
SoundVoice BuildVoice(const SoundHeader& header, std::vector<std::uint8_t> samples);

// Adds `frameCount` frames of a playing voice to `mix` (stereo, 32-bit) and advances it; a voice
// that is not looped stops at its end, a looped one wraps to its start.
void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount);

// The same for a voice that sounds alone: its frames are copied to `out` unchanged, and the
// frames after a voice that stops (or all of them, when it is muted) are silent.
void CopyVoice(SoundVoice& voice, std::int16_t* out, std::size_t frameCount);

}  // namespace zandrel
