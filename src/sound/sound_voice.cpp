#include "sound_voice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace zandrel {
namespace {

constexpr float kFullScale = 32768.0f;

// The SDL sample format a wave format block describes, or 0 when the device cannot take it.
SDL_AudioFormat SourceFormat(const SoundHeader& h) {
  if (h.channels < 1 || h.blockAlign != h.channels * h.bitsPerSample / 8) return 0;
  if (h.formatTag == SoundHeader::kFloat) return h.bitsPerSample == 32 ? AUDIO_F32LSB : 0;
  if (h.formatTag != SoundHeader::kPcm) return 0;
  switch (h.bitsPerSample) {
    case 8:
      return AUDIO_U8;
    case 16:
      return AUDIO_S16LSB;
    case 32:
      return AUDIO_S32LSB;
    default:
      return 0;
  }
}

// Whole frames of the sound as 32-bit float stereo at the device rate.
std::vector<float> ConvertToDevice(const LibrarySound& sound) {
  const SoundHeader& h = sound.header;
  const SDL_AudioFormat format = SourceFormat(h);
  const std::size_t usable =
      sound.samples.size() - sound.samples.size() % std::max(1, +h.blockAlign);
  if (format == 0 || usable == 0 || h.samplesPerSecond > 1000000) {
    throw std::runtime_error("CreateSoundBuffer Failed");
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(h.channels),
                        static_cast<int>(h.samplesPerSecond), AUDIO_F32SYS, kDeviceChannels,
                        kDeviceRate) < 0) {
    throw std::runtime_error("CreateSoundBuffer Failed");
  }
  // The conversion runs in place in a buffer big enough for its widest stage.
  std::vector<float> converted((usable * static_cast<std::size_t>(cvt.len_mult)) / sizeof(float) +
                               1);
  std::memcpy(converted.data(), sound.samples.data(), usable);
  cvt.buf = reinterpret_cast<Uint8*>(converted.data());
  cvt.len = static_cast<int>(usable);
  if (SDL_ConvertAudio(&cvt) != 0) throw std::runtime_error("CreateSoundBuffer Failed");
  converted.resize(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
  converted.resize(converted.size() - converted.size() % kDeviceChannels);
  return converted;
}

// Hundredths of a decibel to a linear factor.
double Gain(int centibels) {
  return std::pow(10.0, centibels / 2000.0);
}

std::int16_t ToSample(float value) {
  const float scaled = std::clamp(value * kFullScale, -32768.0f, 32767.0f);
  return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

}  // namespace

SoundVoice BuildVoice(const LibrarySound& sound) {
  const std::vector<float> converted = ConvertToDevice(sound);
  const int pan = sound.header.pan;
  const int volume = sound.header.volume;
  if (pan < -10000 || pan > 10000) throw std::runtime_error("SetPan Failed");
  if (volume < -10000 || volume > 0) throw std::runtime_error("SetVolume Failed");
  // A pan to one side attenuates the other side; the centre leaves both at full level.
  const double gain = Gain(volume);
  const auto left = static_cast<float>(gain * (pan > 0 ? Gain(-pan) : 1.0));
  const auto right = static_cast<float>(gain * (pan < 0 ? Gain(pan) : 1.0));

  SoundVoice voice;
  voice.frames.resize(converted.size());
  for (std::size_t i = 0; i < converted.size(); i += 2) {
    voice.frames[i] = ToSample(converted[i] * left);
    voice.frames[i + 1] = ToSample(converted[i + 1] * right);
  }
  return voice;
}

void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount) {
  const std::size_t length = voice.FrameCount();
  while (frameCount > 0 && voice.playing) {
    if (voice.position >= length) {
      if (!voice.looping) {
        voice.playing = false;
        break;
      }
      voice.position = 0;
    }
    const std::size_t run = std::min(frameCount, length - voice.position);
    if (!voice.muted) {
      const std::int16_t* source = voice.frames.data() + voice.position * kDeviceChannels;
      for (std::size_t i = 0; i < run * kDeviceChannels; ++i) mix[i] += source[i];
    }
    mix += run * kDeviceChannels;
    voice.position += run;
    frameCount -= run;
  }
}

}  // namespace zandrel
