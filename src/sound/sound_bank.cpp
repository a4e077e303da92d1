#include "sound_bank.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

namespace zandrel {
namespace {

// 512 frames at 44.1 kHz: a request is heard within about 12 ms.
constexpr int kChunkFrames = 512;

// True when SDL reported our output device gone since the last look. SDL reports removals only
// for devices that are open, and ours is the only output we open.
bool DeviceRemoved(SDL_AudioDeviceID device) {
  bool removed = false;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) >
         0) {
    if (event.adevice.iscapture == 0) removed = true;
  }
  return removed || SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

constexpr int kKnee = 24000;

// Several loud voices at once bend smoothly towards full scale instead of clipping hard; below
// the knee the mix passes unchanged.
std::int16_t Limit(std::int32_t sample) {
  const int magnitude = std::abs(sample);
  if (magnitude <= kKnee) return static_cast<std::int16_t>(sample);
  constexpr double kRoom = 32767 - kKnee;
  const double bent = kKnee + kRoom * std::tanh((magnitude - kKnee) / kRoom);
  const auto limited = static_cast<std::int16_t>(bent);
  return sample < 0 ? static_cast<std::int16_t>(-limited) : limited;
}

}  // namespace

SoundBank::SoundBank() : mixBuffer(std::size_t{kChunkFrames} * kDeviceChannels) {
  OpenDevice();
}

SoundBank::~SoundBank() {
  CloseDevice();
}

void SoundBank::OpenDevice() {
  // The window's toolkit owns SIGINT and SIGTERM; SDL must not swallow them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The message is the game's own, older than SDL here: players and tests know it by this text.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error("Failed to Create DirectSound");
  }
  // No changes allowed: SDL converts for us if the hardware differs, so we always mix S16 stereo.
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kDeviceChannels;
  wanted.samples = kChunkFrames;
  wanted.callback = &SoundBank::MixCallback;
  wanted.userdata = this;
  device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("Failed to Create DirectSound");
  }
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
  SDL_PauseAudioDevice(device, 0);
}

void SoundBank::CloseDevice() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundBank::LoadSoundLibrary(const std::string& fileName) {
  library.LoadSoundLibrary(fileName);
  samplesReleased = false;
}

void SoundBank::AttachSoundLibrary() {
  std::vector<SoundVoice> built;
  {
    std::lock_guard lock(mutex);
    std::swap(built, voices);
  }
  built.clear();
  // The samples live only in the voices once attached; building again needs them back.
  if (samplesReleased && !library.FileName().empty()) {
    LoadSoundLibrary(std::string(library.FileName()));
  }
  // A library read from a file hands each sound's samples to its voice as the voice is built, so
  // that no sound is held twice for longer than its own conversion.
  const bool fromFile = !library.FileName().empty();
  samplesReleased = fromFile;
  try {
    built.reserve(library.Count());
    for (std::size_t i = 0; i < library.Count(); ++i) {
      const LibrarySound& sound = library.Sound(i);
      built.push_back(BuildVoice(sound.header, fromFile ? library.TakeSamples(i) : sound.samples));
      built.back().muted = i < mutedSlots.size() && mutedSlots[i];
    }
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Failed to allocate memory for Sound Buffers");
  }
  std::lock_guard lock(mutex);
  std::swap(built, voices);
}

void SoundBank::PlayOnce(SoundSlot slot) {
  Handle(SlotIndex(slot), Request::Once);
}

void SoundBank::PlayLooped(SoundSlot slot) {
  Handle(SlotIndex(slot), Request::Looped);
}

void SoundBank::StopSound(SoundSlot slot) {
  Handle(SlotIndex(slot), Request::Stop);
}

void SoundBank::SetMuted(SoundSlot slot, bool muted) {
  Handle(SlotIndex(slot), muted ? Request::Mute : Request::Unmute);
}

void SoundBank::Handle(int slot, Request request) {
  if (RecoverLostDevice()) return;
  std::lock_guard lock(mutex);
  if (voices.empty()) throw std::runtime_error("A library must be assigned to SoundLibrary");
  if (slot < 0 || static_cast<std::size_t>(slot) >= voices.size()) return;
  SoundVoice& voice = voices[static_cast<std::size_t>(slot)];
  switch (request) {
    case Request::Once:
      voice.position = 0;
      voice.looping = false;
      voice.playing = true;
      break;
    case Request::Looped:
      voice.looping = true;
      voice.playing = true;
      break;
    case Request::Stop:
      voice.playing = false;
      break;
    case Request::Mute:
    case Request::Unmute:
      voice.muted = request == Request::Mute;
      mutedSlots.resize(std::max(mutedSlots.size(), voices.size()));
      mutedSlots[static_cast<std::size_t>(slot)] = voice.muted;
      break;
  }
}

// A lost device is opened again and every voice rebuilt from the library file; the request
// that found it lost is not played.
bool SoundBank::RecoverLostDevice() {
  if (device != 0 && !DeviceRemoved(device)) return false;
  CloseDevice();
  OpenDevice();
  if (!library.FileName().empty()) {
    LoadSoundLibrary(std::string(library.FileName()));
    AttachSoundLibrary();
  }
  return true;
}

void SoundBank::MixCallback(void* self, std::uint8_t* stream, int length) {
  static_cast<SoundBank*>(self)->Mix(stream, length);
}

// A voice's peak bounds what it adds, so the limiter runs only when the voices that sound could
// together pass its knee; a voice that sounds alone below the knee is copied straight out.
void SoundBank::Mix(std::uint8_t* stream, int length) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  const std::size_t frames = static_cast<std::size_t>(length) / kFrameBytes;
  std::lock_guard lock(mutex);
  SoundVoice* alone = nullptr;
  int sounding = 0;
  int peaks = 0;
  for (SoundVoice& voice : voices) {
    if (!voice.playing || voice.muted) continue;
    alone = &voice;
    ++sounding;
    peaks += voice.peak;
  }
  if (sounding > 1 || peaks > kKnee) {
    MixAll(out, frames, peaks > kKnee);
    return;
  }
  // Muted voices only move on; the mix target is never touched for them.
  for (SoundVoice& voice : voices) {
    if (&voice != alone && voice.playing) MixVoice(voice, nullptr, frames);
  }
  if (alone != nullptr) {
    CopyVoice(*alone, out, frames);
  } else {
    std::fill(out, out + frames * kDeviceChannels, std::int16_t{0});
  }
}

void SoundBank::MixAll(std::int16_t* out, std::size_t frames, bool limit) {
  while (frames > 0) {
    const std::size_t block = std::min(frames, mixBuffer.size() / kDeviceChannels);
    const std::size_t samples = block * kDeviceChannels;
    std::fill(mixBuffer.begin(), mixBuffer.begin() + static_cast<std::ptrdiff_t>(samples), 0);
    for (SoundVoice& voice : voices) MixVoice(voice, mixBuffer.data(), block);
    if (limit) {
      for (std::size_t i = 0; i < samples; ++i) out[i] = Limit(mixBuffer[i]);
    } else {
      for (std::size_t i = 0; i < samples; ++i) out[i] = static_cast<std::int16_t>(mixBuffer[i]);
    }
    out += samples;
    frames -= block;
  }
}

}  // namespace zandrel
