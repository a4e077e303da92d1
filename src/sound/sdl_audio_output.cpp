#include "sdl_audio_output.h"

#include <dlfcn.h>

#include <cstdlib>
#include <mutex>
#include <string_view>
#include <utility>

#include "sound_voice.h"
#include "system/sdl_library.h"

namespace zandrel {
namespace {

// SDL on its own stops at the first driver that loads, even when it then opens no device (ALSA
// on a desktop whose PipeWire serves no PulseAudio), so the output walks the list itself.
// PulseAudio has an output of our own, tried before these.
const std::vector<std::string> kRealDrivers = {"pipewire", "alsa"};

// ALSA writes lines of its own to stderr for every device it fails to open: eight for each try
// through its PulseAudio plugin while no server runs. The bank says in one line of its own when
// the sound goes and when it is back, so ALSA's are silenced. SDL loads the same library; ours
// stays loaded, so the handler outlives SDL's use of it.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void QuietAlsa() {
  static void* const library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  const auto set = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&IgnoreAlsaError);
}

void CallFill(void* fill, std::uint8_t* stream, int length) {
  const std::size_t frames = static_cast<std::size_t>(length) / kFrameBytes;
  (*static_cast<AudioOutput::Fill*>(fill))(reinterpret_cast<std::int16_t*>(stream), frames);
}

}  // namespace

bool AudioDriverNamedByUser() {
  const char* named = std::getenv("SDL_AUDIODRIVER");
  return named != nullptr && *named != '\0';
}

SdlAudioOutput::SdlAudioOutput() : SdlAudioOutput(kRealDrivers) {}

SdlAudioOutput::SdlAudioOutput(std::vector<std::string> drivers) : drivers(std::move(drivers)) {
  const char* named = std::getenv("SDL_AUDIODRIVER");
  records = named != nullptr && std::string_view(named) == "disk";
}

SdlAudioOutput::~SdlAudioOutput() {
  while (!fills.empty()) Close(fills.begin()->first);
}

std::uint32_t SdlAudioOutput::Open(int periodFrames, Fill fill) {
  if (driver.empty()) return OpenChoosingDriver(periodFrames, fill);
  return OpenDevice(periodFrames, fill);
}

// Every driver tried is given the fill: one that loads and then opens no device must not use it up.
// SDL is opened here, the first time the sound needs it; without it no driver opens a device.
std::uint32_t SdlAudioOutput::OpenChoosingDriver(int periodFrames, const Fill& fill) {
  sdl = Sdl();
  if (sdl == nullptr) return 0;
  QuietAlsa();
  if (AudioDriverNamedByUser()) {
    if (!StartDriver(nullptr)) return 0;
    driver = sdl->getCurrentAudioDriver();
    const std::uint32_t device = OpenDevice(periodFrames, fill);
    if (device == 0) StopDriver();
    return device;
  }
  for (const std::string& name : drivers) {
    if (!StartDriver(name.c_str())) continue;
    driver = name;
    const std::uint32_t device = OpenDevice(periodFrames, fill);
    if (device != 0) return device;
    StopDriver();
  }
  return 0;
}

// The driver `name`, or SDL's choice for nullptr (the one the user named).
bool SdlAudioOutput::StartDriver(const char* name) {
  const std::lock_guard lock(SdlSetUpLock());
  if (name != nullptr) sdl->setHint(SDL_HINT_AUDIODRIVER, name);
  return sdl->initSubSystem(SDL_INIT_AUDIO) == 0;
}

std::uint32_t SdlAudioOutput::OpenDevice(int periodFrames, const Fill& fill) {
  auto owned = std::make_unique<Fill>(fill);
  SDL_AudioSpec wanted{};
  wanted.freq = kDeviceRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kDeviceChannels;
  wanted.samples = static_cast<Uint16>(periodFrames);
  wanted.callback = &CallFill;
  wanted.userdata = owned.get();
  // No changes allowed: SDL converts for us if the hardware differs, so we always mix S16 stereo.
  const SDL_AudioDeviceID device = sdl->openAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) return 0;
  fills[device] = std::move(owned);
  sdl->pauseAudioDevice(device, 0);
  return device;
}

void SdlAudioOutput::Close(std::uint32_t device) {
  sdl->closeAudioDevice(device);
  fills.erase(device);
  if (fills.empty()) StopDriver();
}

void SdlAudioOutput::Cork(std::uint32_t device, bool corked) {
  sdl->pauseAudioDevice(device, corked ? 1 : 0);
}

bool SdlAudioOutput::Lost(std::uint32_t device) {
  return sdl->getAudioDeviceStatus(device) == SDL_AUDIO_STOPPED;
}

void SdlAudioOutput::StopDriver() {
  {
    const std::lock_guard lock(SdlSetUpLock());
    sdl->quitSubSystem(SDL_INIT_AUDIO);
  }
  driver.clear();
}

}  // namespace zandrel
