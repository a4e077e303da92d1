/*
 * Puts two outputs, pulse and sdl, behind one interface and sends calls for an open device to the
 * one in chosen. Between calls chosen is set exactly while open holds a device: Open picks it for
 * the first, Close clears it after the last. Testing open first therefore also guards against a
 * null chosen.
 */
#include "desktop_audio_output.h"

#include <algorithm>
#include <utility>

#include "pulse_audio_output.h"
#include "sdl_audio_output.h"
#include "sound_voice.h"

namespace zandrel {

DesktopAudioOutput::DesktopAudioOutput(std::unique_ptr<AudioOutput> pulse,
                                       std::unique_ptr<AudioOutput> sdl)
    : pulse(pulse ? std::move(pulse) : std::make_unique<PulseAudioOutput>()),
      sdl(sdl ? std::move(sdl) : std::make_unique<SdlAudioOutput>()) {}

DesktopAudioOutput::~DesktopAudioOutput() {
  while (!open.empty()) Close(*open.begin());
}

std::uint32_t DesktopAudioOutput::Open(int periodFrames, Fill fill) {
  if (chosen == nullptr) {
    std::uint32_t device = 0;
    if (!AudioDriverNamedByUser()) {
      // Passes a copy of fill, since sdl may still need it below.
      device = pulse->Open(periodFrames, fill);
      chosen = pulse.get();
      // SDL's drivers would wait on a stuck server too, for far longer.
      if (device == 0 && (pulse->ServerStuck() || givenUp)) {
        // Cleared so that the next Open chooses afresh.
        chosen = nullptr;
        return 0;
      }
    }
    if (device == 0) {
      device = sdl->Open(periodFrames, std::move(fill));
      chosen = sdl.get();
    }
    if (device == 0) {
      chosen = nullptr;
      return 0;
    }
    open.insert(device);
    return device;
  }
  // There is no fallback here: an id has meaning just to the output that gave it, so devices open
  // together share one output.
  const std::uint32_t device = chosen->Open(periodFrames, std::move(fill));
  if (device != 0) open.insert(device);
  return device;
}

void DesktopAudioOutput::Close(std::uint32_t device) {
  if (open.erase(device) == 0) return;
  chosen->Close(device);
  if (open.empty()) chosen = nullptr;
}

void DesktopAudioOutput::Cork(std::uint32_t device, bool corked) {
  if (open.count(device) != 0) chosen->Cork(device, corked);
}

void DesktopAudioOutput::Rewrite(std::uint32_t device, Rewind rewind) {
  if (open.count(device) != 0) chosen->Rewrite(device, std::move(rewind));
}

std::size_t DesktopAudioOutput::HeldFrames(std::uint32_t device) const {
  return open.count(device) != 0 ? chosen->HeldFrames(device) : 0;
}

std::size_t DesktopAudioOutput::UnplayedFrames(std::uint32_t device) {
  return open.count(device) != 0 ? chosen->UnplayedFrames(device) : 0;
}

void DesktopAudioOutput::OnLoss(std::function<void()> lost) {
  // Both are told, as either may be chosen later.
  pulse->OnLoss(lost);
  sdl->OnLoss(std::move(lost));
}

void DesktopAudioOutput::GiveUp() {
  // Set before pulse is told, so an Open that pulse breaks off finds the flag and does not go on
  // to sdl. Atomic, as this call comes from another thread.
  givenUp = true;
  pulse->GiveUp();
  sdl->GiveUp();
}

bool DesktopAudioOutput::Lost(std::uint32_t device) {
  return open.count(device) == 0 || chosen->Lost(device);
}

std::string ProbeAudioOutput() {
  DesktopAudioOutput output;
  const std::uint32_t device = output.Open(1024, [](std::int16_t* out, std::size_t frames) {
    std::fill(out, out + frames * kDeviceChannels, std::int16_t{0});
  });
  if (device == 0) return {};
  // Read before Close, which clears chosen and would leave Driver empty.
  std::string driver = output.Driver();
  output.Close(device);
  return driver;
}

}  // namespace zandrel
