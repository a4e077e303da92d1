#include "sound_bank.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

// True when the device reported that our output went away since the last look.
bool OutputDeviceRemoved() {
  bool removed = false;
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) >
         0) {
    if (event.adevice.iscapture == 0) removed = true;
  }
  return removed;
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

SoundBank::SoundBank() : mixBuffer(kChunkFrames * kDeviceChannels) {
  OpenDevice();
}

SoundBank::~SoundBank() {
  CloseDevice();
}

void SoundBank::OpenDevice() {
  // The window's toolkit owns SIGINT and SIGTERM; SDL must not swallow them.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    throw std::runtime_error("Failed to Create DirectSound");
  }
  // No changes allowed: SDL converts for us if the hardware differs, so we always mix S16 stereo.
  if (Mix_OpenAudioDevice(kDeviceRate, AUDIO_S16SYS, kDeviceChannels, kChunkFrames, nullptr, 0) !=
      0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw std::runtime_error("Failed to Create DirectSound");
  }
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
  Mix_HookMusic(&SoundBank::MixCallback, this);
  deviceOpen = true;
}

void SoundBank::CloseDevice() {
  if (!deviceOpen) return;
  deviceOpen = false;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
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
  try {
    built.reserve(library.Count());
    for (std::size_t i = 0; i < library.Count(); ++i) {
      built.push_back(BuildVoice(library.Sound(i)));
      built.back().muted = i < mutedSlots.size() && mutedSlots[i];
    }
  } catch (const std::bad_alloc&) {
    throw std::runtime_error("Failed to allocate memory for Sound Buffers");
  }
  {
    std::lock_guard lock(mutex);
    std::swap(built, voices);
  }
  if (!library.FileName().empty()) {
    library.ReleaseSamples();
    samplesReleased = true;
  }
}

void SoundBank::PlayOnce(int slot) {
  Handle(slot, Request::Once);
}

void SoundBank::PlayLooped(int slot) {
  Handle(slot, Request::Looped);
}

void SoundBank::StopSound(int slot) {
  Handle(slot, Request::Stop);
}

void SoundBank::SetMuted(int slot, bool muted) {
  Handle(slot, muted ? Request::Mute : Request::Unmute);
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
  if (deviceOpen && !OutputDeviceRemoved()) return false;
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

void SoundBank::Mix(std::uint8_t* stream, int length) {
  auto* out = reinterpret_cast<std::int16_t*>(stream);
  std::size_t frames = static_cast<std::size_t>(length) / (sizeof(std::int16_t) * kDeviceChannels);
  std::lock_guard lock(mutex);
  while (frames > 0) {
    const std::size_t block = std::min(frames, mixBuffer.size() / kDeviceChannels);
    std::fill(mixBuffer.begin(), mixBuffer.end(), 0);
    for (SoundVoice& voice : voices) MixVoice(voice, mixBuffer.data(), block);
    for (std::size_t i = 0; i < block * kDeviceChannels; ++i) out[i] = Limit(mixBuffer[i]);
    out += block * kDeviceChannels;
    frames -= block;
  }
}

}  // namespace zandrel
