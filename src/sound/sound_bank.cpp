#include "sound_bank.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#include "game/message.h"

namespace zandrel {
namespace {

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

// The share of a voice's level a volume setting leaves: the square of the setting, so that each
// step down is heard as about as large as the one before, as on a desktop's own volume control.
float VolumeGain(int percent) {
  const float fraction = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
  return fraction * fraction;
}

}  // namespace

void SoundBank::LoadSoundLibrary(const std::string& fileName) {
  std::lock_guard lock(libraryMutex);
  library.LoadSoundLibrary(fileName);
}

void SoundBank::AttachSoundLibrary() {
  std::vector<SoundVoice> built;
  {
    std::lock_guard lock(mutex);
    std::swap(built, voices);
  }
  built.clear();
  built = BuildVoices();
  std::lock_guard lock(mutex);
  history.Reserve(built.size());
  gains.assign(built.size(), GainRamp{});
  for (std::size_t i = 0; i < built.size(); ++i) {
    built[i].muted = i < mutedSlots.size() && mutedSlots[i];
    gains[i].target = TargetGain(i);
    gains[i].Settle();
  }
  std::swap(built, voices);
}

// A voice that plays fades to its new level; one that is silent takes it at once, so that the
// next sound it starts begins at the new level. A volume raised over a corked device wakes the
// watcher to uncork it.
void SoundBank::SetVolumes(int musicPercent, int effectsPercent) {
  {
    std::lock_guard lock(mutex);
    CatchUpWhileCorked(std::chrono::steady_clock::now());
    musicVolume = musicPercent;
    effectsVolume = effectsPercent;
    for (std::size_t i = 0; i < gains.size(); ++i) {
      gains[i].target = TargetGain(i);
      if (!voices[i].playing) gains[i].Settle();
    }
    if (!WakeForChange()) return;
  }
  wake.notify_one();
}

bool SoundBank::ReadAhead() {
  std::lock_guard lock(mutex);
  return std::all_of(voices.begin(), voices.end(), [](const SoundVoice& voice) {
    return !voice.stream || voice.stream->Settled();
  });
}

// With the voices locked, once a request has changed them: a corked device that now has
// something to play is uncorked, and one that plays rewrites what it holds, so that the change is
// heard at once. Only the watcher talks to the output; the request only wakes it.
bool SoundBank::WakeForChange() {
  if (!deviceCorked) {
    rewriteWanted = true;
    return true;
  }
  if (!MustPlay()) return false;
  woken = true;
  return true;
}

float SoundBank::TargetGain(std::size_t slot) const {
  const bool music = slot == static_cast<std::size_t>(SlotIndex(SoundSlot::Music));
  return VolumeGain(music ? musicVolume : effectsVolume);
}

// A library read from a file hands each short sound's samples to its voice as the voice is
// built, so that no sound is held twice for longer than its own conversion; building again reads
// them through the descriptor the load opened. A long sound left in the file (the music, 4 MB)
// is read ahead as it plays by its voice's own reader, so the mixing never reads a file.
std::vector<SoundVoice> SoundBank::BuildVoices() {
  std::lock_guard lock(libraryMutex);
  const bool fromFile = !library.FileName().empty();
  std::vector<SoundVoice> built;
  try {
    built.reserve(library.Count());
    for (std::size_t i = 0; i < library.Count(); ++i) {
      const LibrarySound& sound = library.Sound(i);
      if (library.LeftInFile(i) && StreamsFromFile(sound.header)) {
        built.push_back(StreamVoice(sound.header, library.ReaderOf(i)));
      } else {
        built.push_back(
            BuildVoice(sound.header, fromFile ? library.TakeSamples(i) : sound.samples));
      }
    }
  } catch (const std::bad_alloc&) {
    throw MessageError(MessageId::NoMemoryForBuffers);
  }
  return built;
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
  {
    std::lock_guard lock(mutex);
    if (voices.empty()) throw MessageError(MessageId::NoLibraryAssigned);
    if (slot < 0 || static_cast<std::size_t>(slot) >= voices.size()) return;
    CatchUpWhileCorked(std::chrono::steady_clock::now());
    Apply(static_cast<std::size_t>(slot), request);
    if (!WakeForChange()) return;
  }
  wake.notify_one();
}

void SoundBank::Apply(std::size_t slot, Request request) {
  SoundVoice& voice = voices[slot];
  switch (request) {
    case Request::Once:
      voice.position = 0;
      voice.looping = false;
      voice.playing = true;
      history.Play(slot, true);
      break;
    case Request::Looped:
      voice.looping = true;
      voice.playing = true;
      history.Play(slot, false);
      break;
    case Request::Stop:
      voice.playing = false;
      history.Stop(slot);
      break;
    case Request::Mute:
    case Request::Unmute:
      voice.muted = request == Request::Mute;
      mutedSlots.resize(std::max(mutedSlots.size(), voices.size()));
      mutedSlots[slot] = voice.muted;
      break;
  }
}

// In blocks, each kept in the history before it is mixed, so that the mixing can go back to any
// block's start.
void SoundBank::Mix(std::int16_t* out, std::size_t frames) {
  while (frames > 0) {
    const std::size_t block = std::min(frames, VoiceHistory::kBlockFrames);
    history.Keep(voices, gains, block);
    MixBlock(out, block);
    out += block * kDeviceChannels;
    frames -= block;
  }
}

// A voice's peak bounds what it adds, so the limiter runs only when the voices that sound could
// together pass its knee; a voice that sounds alone below the knee at its full level is copied
// straight out.
void SoundBank::MixBlock(std::int16_t* out, std::size_t frames) {
  SoundVoice* alone = nullptr;
  int sounding = 0;
  int peaks = 0;
  bool scaled = false;
  for (std::size_t i = 0; i < voices.size(); ++i) {
    SoundVoice& voice = voices[i];
    if (!voice.playing) gains[i].Settle();
    if (!voice.playing || voice.muted || gains[i].Off()) continue;
    alone = &voice;
    ++sounding;
    peaks += static_cast<int>(
        std::ceil(static_cast<float>(voice.peak) * std::max(gains[i].now, gains[i].target)));
    scaled = scaled || !gains[i].Unity();
  }
  if (sounding > 1 || peaks > kKnee || scaled) {
    MixAll(out, frames, peaks > kKnee);
    return;
  }
  // Muted voices and those at a level of 0 only move on; the mix target is never touched for
  // them.
  for (std::size_t i = 0; i < voices.size(); ++i) {
    if (&voices[i] != alone && voices[i].playing) MixVoice(voices[i], nullptr, frames, gains[i]);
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
    for (std::size_t i = 0; i < voices.size(); ++i) {
      MixVoice(voices[i], mixBuffer.data(), block, gains[i]);
    }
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
