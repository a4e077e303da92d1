#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "audio_output.h"
#include "sound_library.h"
#include "sound_player.h"
#include "sound_voice.h"
#include "voice_history.h"

namespace zandrel {

// The periods of the build, in frames.
extern const int kMusicPeriod;
extern const int kPlayPeriod;

// How the bank sizes and watches its device. A long period costs the program and the sound
// server a fraction of a short one's wake-ups, but where the output cannot rewrite what it holds
// a request is heard only after up to two periods: the music alone can wait that long, an effect
// of play cannot. An output that rewrites writes further ahead, and a request is heard about a
// period after the rewrite.
struct DeviceTimings {
  int musicPeriod = 4096;                 // frames, while no game runs
  int playPeriod = 1024;                  // frames, during a game
  std::chrono::milliseconds watch{200};   // how often a device whose loss is not told is looked at
  std::chrono::milliseconds retry{1000};  // the first wait before a lost device is tried again
  std::chrono::milliseconds longestRetry{2000};  // the wait doubles after each try, up to this
  std::chrono::milliseconds outlast{200};  // how long the game's device outlives its last effect
};

// Whether the bank may start without a device (a game the launcher starts silently, having found
// no output, takes one once it appears), and whether it opens its device at once or when told
// (the window shows its first frame before the sound server is asked).
enum class DeviceStart { Required, Later, Deferred };

// The game's audio: one voice per library sound, mixed by our own callback on an audio device.
// A background thread owns the device: it switches the period when a game starts or ends, corks
// it while nothing is audible (no mixing runs then), has it rewrite what the sound server holds
// when a request changes what is heard (on outputs that can) and, while there is none, tries to
// open one,
// waiting longer after each try, while the requests go on quietly. It wakes for the requests, the
// mixing and the output's news, and looks at the device by itself only where the output cannot
// tell of a loss. It says in one line on stderr when the sound goes and in one when it is back.
// Only one bank may exist at a time, since SDL's audio subsystem is process-wide.
class SoundBank final : public SoundPlayer {
 public:
  // Opens the audio device (Start), unless it is deferred.
  explicit SoundBank(std::unique_ptr<AudioOutput> output = nullptr, DeviceTimings timings = {},
                     DeviceStart start = DeviceStart::Required);
  // Opens the audio device; throws "Failed to Create DirectSound" when it cannot, unless the
  // device may come later. Every request works before: what plays is mixed once it is open.
  void Start(DeviceStart start);
  // Never waits on a sound server: a watcher stuck in one is given up.
  ~SoundBank() override;
  SoundBank(const SoundBank&) = delete;
  SoundBank& operator=(const SoundBank&) = delete;

  void LoadSoundLibrary(const std::string& fileName) override;
  void AttachSoundLibrary() override;
  // A slot the library has no sound for is ignored, so a short library costs only its sounds.
  void PlayOnce(SoundSlot slot) override;
  void PlayLooped(SoundSlot slot) override;
  void StopSound(SoundSlot slot) override;
  void SetMuted(SoundSlot slot, bool muted) override;
  void SetGameRunning(bool running) override;
  void SetGamePaused(bool paused) override;
  void SetVolumes(int musicPercent, int effectsPercent) override;
  // Whether every long sound's reader has read as far as it was asked: a caller that plays
  // faster than real time (a test) waits for it between its periods.
  bool ReadAhead();

 private:
  enum class Request { Once, Looped, Stop, Mute, Unmute };

  void Handle(int slot, Request request);
  void Apply(std::size_t slot, Request request);
  std::vector<SoundVoice> BuildVoices();
  float TargetGain(std::size_t slot) const;
  bool WakeForChange();
  void Mix(std::int16_t* out, std::size_t frames);
  void MixBlock(std::int16_t* out, std::size_t frames);
  void MixAll(std::int16_t* out, std::size_t frames, bool limit);

  // The device, kept by the watcher thread (sound_bank_device.cpp).
  void Watch();
  std::chrono::steady_clock::time_point KeepDevice();
  void SwitchDevice(int period);
  void OpenAgain(int period);
  void CloseDevice();
  void ResumeAfterLoss();
  void FallSilent();
  void RetryLater();
  int WantedPeriod(std::chrono::steady_clock::time_point now);
  std::chrono::steady_clock::time_point NextLook(std::chrono::steady_clock::time_point now);
  void KeepQuiet(std::chrono::steady_clock::time_point now);
  bool Heard(std::size_t slot) const;
  bool Audible() const;
  bool MustPlay() const;
  void CatchUpWhileCorked(std::chrono::steady_clock::time_point now);
  void NoteMixed(bool audible, bool effects, std::size_t frames);
  bool EffectSounding() const;
  static std::size_t DrainFrames(int period, std::size_t held);
  void HandOver(std::uint64_t token, int period, std::uint32_t opened);
  AudioOutput::Fill FillFor(std::uint64_t token);
  void MixFor(std::uint64_t token, std::int16_t* out, std::size_t frames);
  void RewriteDevice();
  void TakeBackUnplayed();
  std::size_t RewindFor(std::uint64_t token, std::size_t frames);

  std::unique_ptr<AudioOutput> output;
  const DeviceTimings timings;
  bool records = false;  // the output keeps its first device

  // Used by the watcher only, and by the constructor and destructor around it.
  std::uint32_t device = 0;       // 0 while closed or lost
  std::uint64_t deviceToken = 0;  // the one `device` mixes for
  int devicePeriod = 0;
  bool lost = false;  // the last device was lost: the next one rebuilds the voices
  std::uint64_t lastToken = 0;
  bool silent = false;  // no device since the start or the last loss
  std::chrono::steady_clock::time_point retryAt;
  std::chrono::milliseconds retryDelay;
  std::optional<std::chrono::steady_clock::time_point> quietSince;  // no effect mixed since
  std::optional<std::chrono::steady_clock::time_point> switchAt;    // the device outlives it
  bool corked = false;

  std::mutex libraryMutex;  // guards the library against a rebuild by the watcher
  SoundLibrary library;

  std::mutex mutex;  // guards what follows against the mixing callbacks and the watcher
  std::vector<SoundVoice> voices;
  std::vector<bool> mutedSlots;  // outlasts the voices, which are rebuilt at every attach
  std::vector<GainRamp> gains;   // one per voice, kept when a lost device rebuilds them
  VoiceHistory history;          // of what the mixing device has mixed and may mix again
  int musicVolume = 100;         // percent
  int effectsVolume = 100;
  std::uint64_t mixingToken = 0;  // the device whose callback mixes; every other one is silent
  int mixingPeriod = 0;
  std::size_t drainFrames = 0;  // mixed unheard once the mixing device holds nothing audible
  bool gameRunning = false;
  bool gamePaused = false;
  bool deviceCorked = false;  // the watcher's `corked`, for the requests to see
  std::chrono::steady_clock::time_point corkedAt;
  std::size_t quietFrames = 0;  // mixed in a row by the mixing device with nothing audible
  bool woken = false;
  bool rewriteWanted = false;  // the voices have changed under what the device holds
  bool stopping = false;
  std::condition_variable wake;
  std::vector<std::int32_t> mixBuffer;  // used by the mixing device only
  std::thread watcher;
};

}  // namespace zandrel
