#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio_output.h"

namespace zandrel {

struct SdlFunctions;

// SDL's audio devices, in the format the voices are built for (16-bit stereo at 44.1 kHz). Unless
// SDL_AUDIODRIVER names a driver, the real drivers besides PulseAudio are tried in turn until one
// opens a device: PipeWire, ALSA. The driver is chosen again whenever no device is open.
class SdlAudioOutput final : public AudioOutput {
 public:
  SdlAudioOutput();
  // The drivers to walk, in order, in place of the real ones (the tests walk SDL's disk and dummy
  // drivers).
  explicit SdlAudioOutput(std::vector<std::string> drivers);
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  std::uint32_t Open(int periodFrames, Fill fill) override;
  void Close(std::uint32_t device) override;
  bool Lost(std::uint32_t device) override;
  void Cork(std::uint32_t device, bool corked) override;
  bool Records() const override { return records; }

  std::string Driver() const override { return driver; }

 private:
  std::uint32_t OpenChoosingDriver(int periodFrames, const Fill& fill);
  bool StartDriver(const char* name);
  std::uint32_t OpenDevice(int periodFrames, const Fill& fill);
  void StopDriver();

  const std::vector<std::string> drivers;
  bool records;
  std::string driver;
  const SdlFunctions* sdl = nullptr;  // once a driver was tried
  std::map<std::uint32_t, std::unique_ptr<Fill>> fills;
};

// True when SDL_AUDIODRIVER names a driver: the user wants SDL to play through that one alone.
bool AudioDriverNamedByUser();

}  // namespace zandrel
