#pragma once

#include <atomic>
#include <memory>
#include <set>
#include <string>

#include "audio_output.h"

namespace zandrel {

// The game's audio output on a desktop: our own PulseAudio stream first (a PulseAudio server, or
// PipeWire's PulseAudio service), whose buffer fits what is playing; then SDL's other drivers.
// A driver named in SDL_AUDIODRIVER means SDL alone. The output is chosen again whenever no
// device is open, so a sound server that comes back as another one is found. A PulseAudio server
// that is stuck counts as no output at all.
class DesktopAudioOutput final : public AudioOutput {
 public:
  // The tests give other outputs for ours and SDL's.
  explicit DesktopAudioOutput(std::unique_ptr<AudioOutput> pulse = nullptr,
                              std::unique_ptr<AudioOutput> sdl = nullptr);
  ~DesktopAudioOutput() override;
  DesktopAudioOutput(const DesktopAudioOutput&) = delete;
  DesktopAudioOutput& operator=(const DesktopAudioOutput&) = delete;

  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  bool Lost(std::uint32_t device) override;
  bool Records() const override { return sdl->Records(); }
  std::string Driver() const override { return chosen ? chosen->Driver() : ""; }
  void Cork(std::uint32_t device, bool corked) override;
  void Rewrite(std::uint32_t device, Rewind rewind) override;
  std::size_t HeldFrames(std::uint32_t device) const override;
  std::size_t UnplayedFrames(std::uint32_t device) override;
  void OnLoss(std::function<void()> lost) override;
  bool ReportsLoss() const override { return chosen != nullptr && chosen->ReportsLoss(); }
  bool ServerStuck() const override { return pulse->ServerStuck(); }
  void GiveUp() override;

 private:
  std::unique_ptr<AudioOutput> pulse;
  std::unique_ptr<AudioOutput> sdl;
  AudioOutput* chosen = nullptr;  // the output of the open devices
  std::set<std::uint32_t> open;
  std::atomic<bool> givenUp = false;
};

// Opens and closes one device through the outputs above; returns the driver that played, or an
// empty string when none could. Lets the launcher ask before it starts the game.
std::string ProbeAudioOutput();

}  // namespace zandrel
