#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "desktop_audio_output.h"
#include "game/message.h"
#include "sound_bank.h"

// The bank's device: opened with the music's long period, switched to the short one for a game
// and back after it, and opened again after a loss. Everything here but the constructor and
// the destructor runs on the watcher thread, so a sound server that is slow or gone never holds
// up the window; the requests only ever touch the voices.

namespace zandrel {

const int kMusicPeriod = ZANDREL_MUSIC_PERIOD;
const int kPlayPeriod = ZANDREL_PLAY_PERIOD;

SoundBank::SoundBank(std::unique_ptr<AudioOutput> output, DeviceTimings timings, DeviceStart start)
    : output(output ? std::move(output) : std::make_unique<DesktopAudioOutput>()),
      timings(timings),
      retryDelay(timings.retry),
      mixBuffer(static_cast<std::size_t>(timings.playPeriod) * kDeviceChannels) {
  records = this->output->Records();
  this->output->OnLoss([this] {
    {
      std::lock_guard lock(mutex);
      woken = true;
    }
    wake.notify_one();
  });
  if (start != DeviceStart::Deferred) Start(start);
}

void SoundBank::Start(DeviceStart start) {
  // A recording keeps its one device, at the period of play, so that its file holds the whole run.
  const int period = records ? timings.playPeriod : timings.musicPeriod;
  const std::uint64_t token = ++lastToken;
  device = output->Open(period, FillFor(token));
  // The message is the game's own, older than SDL here: players and tests know it by this text.
  if (device == 0 && start != DeviceStart::Later) {
    throw MessageError(MessageId::NoSoundDevice);
  }
  if (device == 0) {
    silent = true;
    RetryLater();
  } else {
    devicePeriod = period;
    deviceToken = token;
    HandOver(token, period, device);
  }
  watcher = std::thread([this] { Watch(); });
}

SoundBank::~SoundBank() {
  {
    std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_one();
  output->GiveUp();
  if (watcher.joinable()) watcher.join();
  if (device != 0) output->Close(device);
}

// A new game needs the short period before its start sound: until it is open, the long device
// (whose music has just stopped) stays silent and the start sound waits at its beginning. The
// end of a game switches back only once its last effect has played out.
void SoundBank::SetGameRunning(bool running) {
  {
    std::lock_guard lock(mutex);
    if (gameRunning == running) return;
    gameRunning = running;
    if (running && !records && mixingPeriod > timings.playPeriod) mixingToken = 0;
    woken = true;
  }
  wake.notify_one();
}

void SoundBank::SetGamePaused(bool paused) {
  {
    std::lock_guard lock(mutex);
    if (gamePaused == paused) return;
    gamePaused = paused;
    woken = true;
  }
  wake.notify_one();
}

// A rewrite alone is handed to the output at once; the device is looked after when there is news
// of it, or at the time it asked for.
void SoundBank::Watch() {
  std::unique_lock lock(mutex);
  auto next = std::chrono::steady_clock::now();
  while (!stopping) {
    wake.wait_until(lock, next, [this] { return stopping || woken || rewriteWanted; });
    if (stopping) break;
    const bool due = woken || std::chrono::steady_clock::now() >= next;
    const bool rewrite = rewriteWanted;
    woken = false;
    rewriteWanted = false;
    lock.unlock();
    if (rewrite) RewriteDevice();
    if (due) next = KeepDevice();
    lock.lock();
  }
}

// The closing device's server drops what it has not played yet: the voices go back to where they
// stood there (as far as the mixing keeps), so that the next device goes on from what was heard,
// the music after a game from where it was when the last effect had played out.
// Nothing is taken back of a device that no longer mixes (the music's once a game starts): what
// it was last given is silence, which the voices never mixed.
void SoundBank::TakeBackUnplayed() {
  if (device == 0) return;
  {
    std::lock_guard lock(mutex);
    if (deviceToken != mixingToken) return;
  }
  const std::size_t unplayed = output->UnplayedFrames(device);
  std::lock_guard lock(mutex);
  if (unplayed > 0 && deviceToken == mixingToken) history.GoBack(unplayed, voices, gains);
}

void SoundBank::RewriteDevice() {
  if (device == 0 || corked) return;
  output->Rewrite(
      device, [this, token = deviceToken](std::size_t frames) { return RewindFor(token, frames); });
}

// On the device's thread: the voices go back to where they stood that many frames ago (or to
// the nearest block's start after it), with every request made since in force from there.
std::size_t SoundBank::RewindFor(std::uint64_t token, std::size_t frames) {
  std::lock_guard lock(mutex);
  if (token != mixingToken) return 0;
  const std::size_t taken = history.GoBack(frames, voices, gains);
  quietFrames -= std::min(quietFrames, taken);
  return taken;
}

// Returns when to look again unless something wakes the watcher first.
std::chrono::steady_clock::time_point SoundBank::KeepDevice() {
  const auto now = std::chrono::steady_clock::now();
  if (device != 0 && output->Lost(device)) {
    output->Close(device);
    device = 0;
    corked = false;
    lost = true;
    retryAt = now;
    FallSilent();
  }
  const int wanted = records && device != 0 ? devicePeriod : WantedPeriod(now);
  if (device == 0) {
    if (now >= retryAt) OpenAgain(wanted);
  } else if (wanted != devicePeriod) {
    SwitchDevice(wanted);
  }
  KeepQuiet(now);
  return NextLook(now);
}

// With no device, the next try; with one whose loss the output does not tell, the next look;
// and the moment the game's device has outlived its last effect.
std::chrono::steady_clock::time_point SoundBank::NextLook(
    std::chrono::steady_clock::time_point now) {
  if (device == 0) return retryAt;
  auto next = now + (output->ReportsLoss() ? std::chrono::hours(1) : timings.watch);
  if (switchAt) next = std::min(next, *switchAt);
  return next;
}

// Where the driver allows it, the new device opens before the old one closes, so that the old
// one's last period still plays out; where it does not, the old one closes first.
void SoundBank::SwitchDevice(int period) {
  const std::uint64_t token = ++lastToken;
  std::uint32_t next = output->Open(period, FillFor(token));
  if (next == 0) {
    CloseDevice();
    next = output->Open(period, FillFor(token));
  }
  if (next == 0) {
    lost = true;
    FallSilent();
    RetryLater();
    return;
  }
  TakeBackUnplayed();
  HandOver(token, period, next);
  if (device != 0) output->Close(device);
  device = next;
  deviceToken = token;
  devicePeriod = period;
  corked = false;
}

// A lost device is tried again at once and then after ever longer waits (a device closed to make
// room for another at once), and the voices are rebuilt once it is back.
void SoundBank::OpenAgain(int period) {
  const std::uint64_t token = ++lastToken;
  const std::uint32_t next = output->Open(period, FillFor(token));
  if (next == 0) {
    RetryLater();
    return;
  }
  if (lost) ResumeAfterLoss();
  lost = false;
  if (silent)
    std::fprintf(stderr, "zandrel: the audio output is back (%s)\n", output->Driver().c_str());
  silent = false;
  retryDelay = timings.retry;
  HandOver(token, period, next);
  device = next;
  deviceToken = token;
  devicePeriod = period;
  corked = false;
}

void SoundBank::FallSilent() {
  if (silent) return;
  silent = true;
  retryDelay = timings.retry;
  std::fprintf(stderr,
               "zandrel: the audio output has gone; playing without sound until it is back\n");
}

void SoundBank::RetryLater() {
  retryAt = std::chrono::steady_clock::now() + retryDelay;
  retryDelay = std::min(2 * retryDelay, timings.longestRetry);
}

void SoundBank::CloseDevice() {
  HandOver(0, 0, 0);
  output->Close(device);
  device = 0;
  devicePeriod = 0;
  corked = false;
}

// The voices are rebuilt from the library file; what loops (the music while no game runs) goes
// on from where it was, and the effects asked for while the device was away are dropped rather
// than played late. When the file cannot be read again, the voices held are kept.
void SoundBank::ResumeAfterLoss() {
  std::vector<SoundVoice> rebuilt;
  try {
    rebuilt = BuildVoices();
  } catch (const std::exception&) {
    rebuilt.clear();
  }
  std::lock_guard lock(mutex);
  history.Clear();
  if (rebuilt.size() != voices.size()) rebuilt.clear();
  for (std::size_t i = 0; i < rebuilt.size(); ++i) {
    SoundVoice& now = rebuilt[i];
    const SoundVoice& was = voices[i];
    now.muted = was.muted;
    now.looping = was.looping;
    now.playing = was.playing && was.looping;
    if (now.playing) now.position = std::min(was.position, now.FrameCount());
    CueVoice(now);
  }
  if (rebuilt.empty()) {
    for (SoundVoice& voice : voices) voice.playing = voice.playing && voice.looping;
    return;
  }
  std::swap(rebuilt, voices);
}

// The period the device should have now. During a game the short device stays open even in its
// silences: a device opened for an effect would be linked to the output only after the effect
// had begun on some sound servers (PipeWire), and heard late and cut. Outside a game the music
// has the long device, once the effects still sounding (the lost game's) have played out: mixed,
// and then heard, for a sound server drops what it still holds of a device that closes.
int SoundBank::WantedPeriod(std::chrono::steady_clock::time_point now) {
  std::lock_guard lock(mutex);
  switchAt.reset();
  if (gameRunning || EffectSounding()) {
    quietSince.reset();
    if (gameRunning) return timings.playPeriod;
    if (device != 0) return devicePeriod;
  }
  if (!quietSince) quietSince = now;
  if (device != 0 && devicePeriod != timings.musicPeriod && now - *quietSince < timings.outlast) {
    switchAt = *quietSince + timings.outlast;
    return devicePeriod;
  }
  return timings.musicPeriod;
}

bool SoundBank::EffectSounding() const {
  for (std::size_t i = 0; i < voices.size(); ++i) {
    if (Heard(i) && !voices[i].looping) return true;
  }
  return false;
}

// While a game runs only a device of the short period mixes, so that no effect is late. Token 0
// hands the mixing to nobody.
void SoundBank::HandOver(std::uint64_t token, int period, std::uint32_t opened) {
  const std::size_t held = opened != 0 ? output->HeldFrames(opened) : 0;
  std::lock_guard lock(mutex);
  drainFrames = DrainFrames(period, held);
  history.Clear();
  quietFrames = 0;
  deviceCorked = false;
  const bool tooLong = gameRunning && !records && period > timings.playPeriod;
  mixingToken = tooLong ? 0 : token;
  mixingPeriod = period;
}

AudioOutput::Fill SoundBank::FillFor(std::uint64_t token) {
  return [this, token](std::int16_t* out, std::size_t frames) { MixFor(token, out, frames); };
}

void SoundBank::MixFor(std::uint64_t token, std::int16_t* out, std::size_t frames) {
  std::lock_guard lock(mutex);
  if (token == mixingToken) {
    const bool audible = Audible();
    const bool effects = EffectSounding();
    Mix(out, frames);
    NoteMixed(audible, effects, frames);
  } else {
    std::fill(out, out + frames * kDeviceChannels, std::int16_t{0});
  }
}

}  // namespace zandrel
