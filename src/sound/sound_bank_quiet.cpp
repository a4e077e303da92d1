#include <algorithm>

#include "sound_bank.h"

// While nothing is audible (the music off or at 0 % and no effect sounding, a paused game once
// its last effect has ended, a game in play with the effects at 0 % and the music silent) the
// device is corked: no mixing runs and the sound server may let its sink sleep. It stays open,
// for a device opened for an effect is linked late by some sound servers (PipeWire) and cuts the
// effect's start. A request or a volume that makes a sound audible wakes the watcher, which
// uncorks the device at once.

namespace zandrel {
namespace {

// Periods of silence the mixing device has mixed once nothing audible is left in a queue of two
// periods, where the output does not tell how much it holds.
constexpr std::size_t kDrainedPeriods = 3;

}  // namespace

// What the mixing device mixes in silence before what it holds of the last sound has played:
// what the server holds, and a period more.
std::size_t SoundBank::DrainFrames(int period, std::size_t held) {
  const auto frames = static_cast<std::size_t>(period);
  return std::max(kDrainedPeriods * frames, held + frames);
}

// A voice is heard while it plays unmuted at a level that is not off (one fading out to 0 is
// heard until it gets there).
bool SoundBank::Heard(std::size_t slot) const {
  const SoundVoice& voice = voices[slot];
  return voice.playing && !voice.muted && slot < gains.size() && !gains[slot].Off();
}

bool SoundBank::Audible() const {
  for (std::size_t i = 0; i < voices.size(); ++i) {
    if (Heard(i)) return true;
  }
  return false;
}

// With the voices locked: whether the device must play now. A running game's next shot must be
// heard at once, so its device never rests while the effects can be heard.
bool SoundBank::MustPlay() const {
  return Audible() || (gameRunning && !gamePaused && effectsVolume > 0);
}

// On the mixing device's thread, with the voices locked: wakes the watcher once the device has
// played out what could be heard, and once the last effect has ended (the game's device may
// then give way to the music's).
void SoundBank::NoteMixed(bool audible, bool effects, std::size_t frames) {
  const bool wasDrained = quietFrames >= drainFrames;
  quietFrames = audible ? 0 : quietFrames + frames;
  if ((quietFrames >= drainFrames && !wasDrained) || (effects && !EffectSounding())) {
    woken = true;
    wake.notify_one();
  }
}

// With the voices locked: the voices that play unheard (muted or at a level of 0) while the
// device is corked move on as if it mixed them, up to `now`.
void SoundBank::CatchUpWhileCorked(std::chrono::steady_clock::time_point now) {
  if (!deviceCorked || now <= corkedAt) return;
  const auto frames =
      static_cast<std::size_t>(std::chrono::duration<double>(now - corkedAt).count() * kDeviceRate);
  for (std::size_t i = 0; i < voices.size(); ++i) {
    if (voices[i].playing && !Heard(i)) MixVoice(voices[i], nullptr, frames, gains[i]);
  }
  corkedAt = now;
}

// A recording keeps playing its silence, so that its file runs in real time.
void SoundBank::KeepQuiet(std::chrono::steady_clock::time_point now) {
  if (device == 0 || records) return;
  bool audible = false;
  bool drained = false;
  {
    std::lock_guard lock(mutex);
    audible = MustPlay();
    drained = quietFrames >= drainFrames;
    CatchUpWhileCorked(now);
    if (corked && audible) quietFrames = 0;
    const bool corking = corked ? !audible : !audible && drained;
    if (corking && !deviceCorked) corkedAt = now;
    // The server drops what a corked device held: nothing mixed before can be mixed again.
    if (corking != deviceCorked) history.Clear();
    deviceCorked = corking;
  }
  if (corked && audible) {
    output->Cork(device, false);
    corked = false;
  } else if (!corked && !audible && drained) {
    output->Cork(device, true);
    corked = true;
  }
}

}  // namespace zandrel
