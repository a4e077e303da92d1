#pragma once

#include <map>
#include <memory>
#include <string>

#include "audio_output.h"

namespace zandrel {

// SDL's audio devices, in the format the voices are built for (16-bit stereo at 44.1 kHz). Unless
// SDL_AUDIODRIVER names a driver, the real drivers besides PulseAudio are tried in turn until one
// opens a device: PipeWire, ALSA. The driver is chosen again whenever no device is open.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  bool Lost(std::uint32_t device) override;
  bool Records() const override { return records; }

  std::string Driver() const override { return driver; }

 private:
  std::uint32_t OpenChoosingDriver(int periodFrames, Fill& fill);
  std::uint32_t OpenDevice(int periodFrames, Fill& fill);
  void StopDriver();

  bool records;
  std::string driver;
  std::map<std::uint32_t, std::unique_ptr<Fill>> fills;
};

// True when SDL_AUDIODRIVER names a driver: the user wants SDL to play through that one alone.
bool AudioDriverNamedByUser();

}  // namespace zandrel
