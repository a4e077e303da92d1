#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "sound_library.h"
#include "sound_player.h"
#include "sound_voice.h"

namespace zandrel {

// The game's audio: one voice per library sound, mixed by our own callback on an SDL audio
// device. Only one bank may exist at a time, since SDL's audio subsystem is process-wide.
class SoundBank final : public SoundPlayer {
 public:
  // Opens the audio device; throws "Failed to Create DirectSound" when it cannot.
  SoundBank();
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

 private:
  enum class Request { Once, Looped, Stop, Mute, Unmute };

  void Handle(int slot, Request request);
  bool RecoverLostDevice();
  void OpenDevice();
  void CloseDevice();
  void Mix(std::uint8_t* stream, int length);
  void MixAll(std::int16_t* out, std::size_t frames, bool limit);
  static void MixCallback(void* self, std::uint8_t* stream, int length);

  SoundLibrary library;
  bool samplesReleased = false;
  std::uint32_t device = 0;  // the SDL audio device, 0 while closed
  std::mutex mutex;          // guards voices against the mixing callback
  std::vector<SoundVoice> voices;
  std::vector<bool> mutedSlots;         // outlasts the voices, which are rebuilt at every attach
  std::vector<std::int32_t> mixBuffer;  // used by the callback only
};

}  // namespace zandrel
