#include "sound_voice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "game/message.h"
#include "sample_gain.h"
#include "system/sdl_library.h"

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

// Rates a sound card plays. Below them the converter would stretch a few bytes into gigabytes.
constexpr std::uint32_t kLowestRate = 4000;
constexpr std::uint32_t kHighestRate = 1000000;
// No sound of the game lasts longer; a longer one is refused before it is converted.
constexpr std::size_t kLongestSeconds = 60;

bool PlayableRate(const SoundHeader& h) {
  return h.samplesPerSecond >= kLowestRate && h.samplesPerSecond <= kHighestRate;
}

// Hundredths of a decibel to a linear factor.
double Gain(int centibels) {
  return std::pow(10.0, centibels / 2000.0);
}

// A pan to one side attenuates the other side; the centre leaves both at full level.
ChannelGains GainsOf(const SoundHeader& h) {
  if (h.pan < -10000 || h.pan > 10000) throw MessageError(MessageId::SetPanFailed);
  if (h.volume < -10000 || h.volume > 0) throw MessageError(MessageId::SetVolumeFailed);
  const double gain = Gain(h.volume);
  return {static_cast<float>(gain * (h.pan > 0 ? Gain(-h.pan) : 1.0)),
          static_cast<float>(gain * (h.pan < 0 ? Gain(h.pan) : 1.0))};
}

std::int16_t ToSample(float value) {
  const float scaled = std::clamp(value * kFullScale, -32768.0f, 32767.0f);
  return static_cast<std::int16_t>(scaled + (scaled < 0.0f ? -0.5f : 0.5f));
}

void ReleaseBlock(std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t>().swap(block);
}

// 16-bit stereo at the device rate already: the gains are applied in the library's own block.
void ScaleStereoInPlace(std::vector<std::uint8_t>& frames, ChannelGains gains) {
  if (gains.Unity()) return;
  ScaleStereo(frames.data(), frames.data(), frames.size() / kFrameBytes, gains.left, gains.right);
}

void ScaleMonoInPlace(std::vector<std::uint8_t>& samples, float gain) {
  if (gain == 1.0f) return;
  ScaleMono(samples.data(), samples.data(), samples.size() / sizeof(std::int16_t), gain);
}

std::vector<std::uint8_t> Widened(const std::vector<std::uint8_t>& samples, ChannelGains gains) {
  const std::size_t count = samples.size() / sizeof(std::int16_t);
  std::vector<std::uint8_t> frames(count * kFrameBytes);
  WidenMono(samples.data(), frames.data(), count, gains.left, gains.right);
  return frames;
}

// Any other format goes through SDL's converter to float stereo at the device rate, in place in
// a block big enough for its widest stage; the 16-bit frames are then written over its front.
// The game's own sounds need no converter: SDL is opened only for a library of other sounds.
std::vector<std::uint8_t> ConvertWithSdl(const SoundHeader& h, SDL_AudioFormat format,
                                         std::vector<std::uint8_t> samples, ChannelGains gains) {
  const SdlFunctions* sdl = Sdl();
  if (sdl == nullptr) throw MessageError(MessageId::CreateBufferFailed);
  SDL_AudioCVT cvt;
  if (sdl->buildAudioCVT(&cvt, format, static_cast<Uint8>(h.channels),
                         static_cast<int>(h.samplesPerSecond), AUDIO_F32SYS, kDeviceChannels,
                         kDeviceRate) < 0) {
    throw MessageError(MessageId::CreateBufferFailed);
  }
  std::vector<std::uint8_t> block(samples.size() * static_cast<std::size_t>(cvt.len_mult) +
                                  sizeof(float));
  std::memcpy(block.data(), samples.data(), samples.size());
  cvt.buf = block.data();
  cvt.len = static_cast<int>(samples.size());
  ReleaseBlock(samples);
  if (sdl->convertAudio(&cvt) != 0) throw MessageError(MessageId::CreateBufferFailed);
  const std::size_t frameCount = static_cast<std::size_t>(cvt.len_cvt) / (2 * sizeof(float));
  if (frameCount == 0) throw MessageError(MessageId::CreateBufferFailed);
  // Frame i is read from byte 8i before bytes 4i … 4i + 3 are written, so nothing unread is lost.
  for (std::size_t i = 0; i < frameCount; ++i) {
    float pair[2];
    std::memcpy(pair, &block[i * sizeof pair], sizeof pair);
    StoreSample(&block[i * kFrameBytes], ToSample(pair[0] * gains.left));
    StoreSample(&block[i * kFrameBytes + 2], ToSample(pair[1] * gains.right));
  }
  block.resize(frameCount * kFrameBytes);
  block.shrink_to_fit();
  return block;
}

// The whole frames in `bytes` of a sound's samples. A sound the device cannot play, or longer than
// any of the game's, is refused before anything is allocated for it.
std::size_t UsableFrames(const SoundHeader& h, std::size_t bytes) {
  const SDL_AudioFormat format = SourceFormat(h);
  const std::size_t frames = bytes / std::max(1, +h.blockAlign);
  if (format == 0 || frames == 0 || !PlayableRate(h) ||
      frames > kLongestSeconds * h.samplesPerSecond) {
    throw MessageError(MessageId::CreateBufferFailed);
  }
  return frames;
}

// The frames of a voice from its position on.
const std::uint8_t* FramesAt(const SoundVoice& voice) {
  return voice.frames.data() + voice.position * voice.FrameBytes();
}

// Walks a playing voice over `frameCount` frames; `run(source, offset, count)` receives each
// stretch that sounds, `offset` frames into the request. Returns the frames the voice covered.
// A voice that does not sound (muted, or at a level of 0) only moves on. A streamed voice lends
// its frames a chunk at a time, and tells its reader where it stands even when it does not sound.
template <typename Run>
std::size_t Advance(SoundVoice& voice, std::size_t frameCount, bool sounds, Run&& run) {
  const std::size_t length = voice.FrameCount();
  const bool heard = sounds && !voice.muted;
  std::size_t done = 0;
  while (done < frameCount && voice.playing) {
    if (voice.position >= length) {
      if (!voice.looping) {
        voice.playing = false;
        break;
      }
      voice.position = 0;
    }
    std::size_t count = std::min(frameCount - done, length - voice.position);
    if (voice.stream) {
      const SoundStream::Lent lent =
          voice.stream->Lend(voice.position, count, voice.looping, heard);
      count = lent.count;
      if (heard) run(lent.frames, done, count);
      voice.stream->Return(lent);
    } else if (heard) {
      run(FramesAt(voice), done, count);
    }
    voice.position += count;
    done += count;
  }
  return done;
}

}  // namespace

float GainRamp::Next() {
  constexpr float kStep = 1.0f / kGainRampFrames;
  if (now < target) now = std::min(target, now + kStep);
  if (now > target) now = std::max(target, now - kStep);
  return now;
}

SoundVoice BuildVoice(const SoundHeader& h, std::vector<std::uint8_t> samples) {
  const std::size_t usable = UsableFrames(h, samples.size()) * h.blockAlign;
  const SDL_AudioFormat format = SourceFormat(h);
  const ChannelGains gains = GainsOf(h);
  samples.resize(usable);
  SoundVoice voice;
  const bool deviceRate = format == AUDIO_S16SYS && h.samplesPerSecond == kDeviceRate;
  if (deviceRate && h.channels == kDeviceChannels) {
    voice.frames = std::move(samples);
    ScaleStereoInPlace(voice.frames, gains);
  } else if (deviceRate && h.channels == 1 && gains.left == gains.right) {
    voice.frames = std::move(samples);
    voice.channels = 1;
    ScaleMonoInPlace(voice.frames, gains.left);
  } else if (deviceRate && h.channels == 1) {
    voice.frames = Widened(samples, gains);
  } else {
    voice.frames = ConvertWithSdl(h, format, std::move(samples), gains);
  }
  voice.peak = PeakOf(voice.frames.data(), voice.frames.size() / sizeof(std::int16_t));
  return voice;
}

bool StreamsFromFile(const SoundHeader& h) {
  return SourceFormat(h) == AUDIO_S16SYS && h.samplesPerSecond == kDeviceRate &&
         (h.channels == 1 || h.channels == kDeviceChannels);
}

SoundVoice StreamVoice(const SoundHeader& h, SampleReader read) {
  static_assert(kDeviceChannels == 2, "a stream lends stereo frames");
  if (!StreamsFromFile(h) || h.dataSize < 0) throw MessageError(MessageId::CreateBufferFailed);
  const std::size_t frames = UsableFrames(h, static_cast<std::size_t>(h.dataSize));
  const ChannelGains gains = GainsOf(h);
  SoundVoice voice;
  // The mixing may move a voice back by up to kRewriteFrames behind the furthest it has mixed,
  // to mix again what the server has not played yet: the stream keeps those frames.
  voice.stream = std::make_unique<SoundStream>(h, frames, std::move(read), gains.left, gains.right,
                                               kRewriteFrames);
  voice.peak = static_cast<int>(std::ceil(kFullScale * std::max(gains.left, gains.right)));
  return voice;
}

void CueVoice(const SoundVoice& voice) {
  if (voice.stream) voice.stream->Cue(voice.position, voice.looping);
}

void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount) {
  const bool mono = voice.channels == 1;
  Advance(voice, frameCount, true,
          [mix, mono](const std::uint8_t* source, std::size_t offset, std::size_t count) {
            std::int32_t* target = mix + offset * kDeviceChannels;
            if (mono) {
              for (std::size_t i = 0; i < count; ++i) {
                const std::int16_t sample = LoadSample(source + i * sizeof(std::int16_t));
                target[2 * i] += sample;
                target[2 * i + 1] += sample;
              }
              return;
            }
            for (std::size_t i = 0; i < count * kDeviceChannels; ++i)
              target[i] += LoadSample(source + i * sizeof(std::int16_t));
          });
}

void MixVoice(SoundVoice& voice, std::int32_t* mix, std::size_t frameCount, GainRamp& gain) {
  if (gain.Unity()) {
    MixVoice(voice, mix, frameCount);
    return;
  }
  const std::size_t frameBytes = voice.FrameBytes();
  const bool mono = voice.channels == 1;
  Advance(voice, frameCount, !gain.Off(),
          [&](const std::uint8_t* source, std::size_t offset, std::size_t count) {
            std::int32_t* target = mix + offset * kDeviceChannels;
            for (std::size_t i = 0; i < count; ++i) {
              const std::uint8_t* frame = source + i * frameBytes;
              const float level = gain.Next();
              const float left = LoadSample(frame);
              const float right =
                  mono ? left : static_cast<float>(LoadSample(frame + sizeof(std::int16_t)));
              target[2 * i] += static_cast<std::int32_t>(std::lround(left * level));
              target[2 * i + 1] += static_cast<std::int32_t>(std::lround(right * level));
            }
          });
}

void CopyVoice(SoundVoice& voice, std::int16_t* out, std::size_t frameCount) {
  if (voice.muted) std::fill(out, out + frameCount * kDeviceChannels, std::int16_t{0});
  const bool mono = voice.channels == 1;
  const std::size_t done =
      Advance(voice, frameCount, true,
              [out, mono](const std::uint8_t* source, std::size_t offset, std::size_t count) {
                std::int16_t* target = out + offset * kDeviceChannels;
                if (!mono) {
                  std::memcpy(target, source, count * kFrameBytes);
                  return;
                }
                for (std::size_t i = 0; i < count; ++i) {
                  target[2 * i] = target[2 * i + 1] = LoadSample(source + i * sizeof(std::int16_t));
                }
              });
  std::fill(out + done * kDeviceChannels, out + frameCount * kDeviceChannels, std::int16_t{0});
}

}  // namespace zandrel
