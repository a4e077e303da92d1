#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "sound_library.h"
#include "sound_stream.h"

namespace zandrel {

// The device's format: every voice is converted to it once, when it is built.
inline constexpr int kDeviceRate = 44100;
inline constexpr std::size_t kRewriteFrames = 16384;
inline constexpr int kDeviceChannels = 2;
inline constexpr std::size_t kFrameBytes = kDeviceChannels * sizeof(std::int16_t);

// What a voice's pan and volume make of each channel's level.
struct ChannelGains {
  float left = 1.0f;
  float right = 1.0f;
  bool Unity() const { return left == 1.0f && right == 1.0f; }
};

// One library sound ready to mix: frames at the device rate with its pan and volume applied, and
// where it stands.
struct SoundVoice {
  // 16-bit frames in the machine's byte order: left, right, left, right … or, for a mono sound at
  // the centre, whose two channels would be alike, one sample a frame that both channels play.
  // Kept as bytes so that a sound already at the device's rate and sample size keeps the very
  // block the library read. A short sound is held whole, so that mixing never waits on a file.
  std::vector<std::uint8_t> frames;
  // A long sound instead (the music), read ahead from its file as it plays; `frames` stays empty.
  std::unique_ptr<SoundStream> stream;
  int channels = kDeviceChannels;  // in `frames`: 1 or kDeviceChannels
  int peak = 0;                    // at least the largest magnitude of any sample
  std::size_t position = 0;        // in frames
  bool playing = false;
  bool looping = false;
  bool muted = false;

  std::size_t FrameBytes() const {
    return static_cast<std::size_t>(channels) * sizeof(std::int16_t);
  }
  std::size_t FrameCount() const {
    return stream ? stream->FrameCount() : frames.size() / FrameBytes();
  }
};

// The frames over which a change of volume fades in full: about 6 ms, short enough to follow a
// step of the setting at once and long enough that the change is not heard as a click.
inline constexpr int kGainRampFrames = 256;

// A voice's playing level on top of its own volume and pan. It moves towards its target by at
// most 1 / kGainRampFrames a frame.
struct GainRamp {
  float now = 1.0f;
  float target = 1.0f;

  bool Unity() const { return now == 1.0f && target == 1.0f; }
  // At 0 and staying there: the voice adds nothing at all.
  bool Off() const { return now == 0.0f && target == 0.0f; }
  void Settle() { now = target; }
  // The level of the next frame.
  float Next();
};

// Converts a library sound to the device format and applies its pan, then its volume. The
// samples are consumed: a sound already at the device's rate and sample size is converted in its
// own block, and a mono one at the centre stays mono. Throws "CreateSoundBuffer Failed", "SetPan
// Failed" or "SetVolume Failed".
SoundVoice BuildVoice(const SoundHeader& header, std::vector<std::uint8_t> samples);

// Whether a sound left in its library file can be read as it plays: 16-bit at the device rate.
// Any other is read whole and built by BuildVoice.
bool StreamsFromFile(const SoundHeader& header);

// A voice that reads a long sound through `read` as it plays, starting its reader. Throws as
// BuildVoice does. Its peak is the most its gains let through: the sound is never read whole.
SoundVoice StreamVoice(const SoundHeader& header, SampleReader read);

// Tells a streamed voice's reader where the voice stands, so that it reads from there before
// the mixing asks (a voice rebuilt at a position).
void CueVoice(const SoundVoice& voice);

// Adds `frameCount` frames of a playing voice to `mix` (stereo, 32-bit) and advances it; a voice
// that is not looped stops at its end, a looped one wraps to its start.
void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount);

// The same at a level that moves along its ramp frame by frame; a level that is off adds nothing,
// reads nothing and only advances the voice, as a muted voice does.
void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount, GainRamp& gain);

// The same for a voice that sounds alone: its frames are copied to `out` unchanged, and the
// frames after a voice that stops (or all of them, when it is muted) are silent.
void CopyVoice(SoundVoice& voice, std::int16_t* out, std::size_t frameCount);

}  // namespace zandrel
