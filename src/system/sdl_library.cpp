#include "sdl_library.h"

#include "shared_library.h"

namespace zandrel {
namespace {

template <typename Function>
void Bind(Function*& function, const char* name, std::string& missing) {
  if (!BindSymbol(function, name) && missing.empty()) missing = name;
}

struct LoadedSdl {
  SdlFunctions functions;
  std::string error;
  bool loaded = false;
};

LoadedSdl& ProcessSdl() {
  static LoadedSdl sdl = [] {
    LoadedSdl opened;
    opened.loaded = LoadSdlFunctions(kSdlLibrary, opened.functions, opened.error);
    if (opened.loaded) opened.functions.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return opened;
  }();
  return sdl;
}

}  // namespace

bool LoadSdlFunctions(const char* soname, SdlFunctions& functions, std::string& error) {
  if (!OpenSharedLibrary(soname, error)) return false;
  std::string missing;
  Bind(functions.setHint, "SDL_SetHint", missing);
  Bind(functions.getError, "SDL_GetError", missing);
  Bind(functions.initSubSystem, "SDL_InitSubSystem", missing);
  Bind(functions.quitSubSystem, "SDL_QuitSubSystem", missing);
  Bind(functions.getTicks, "SDL_GetTicks", missing);
  Bind(functions.pumpEvents, "SDL_PumpEvents", missing);
  Bind(functions.peepEvents, "SDL_PeepEvents", missing);
  Bind(functions.gameControllerOpen, "SDL_GameControllerOpen", missing);
  Bind(functions.gameControllerClose, "SDL_GameControllerClose", missing);
  Bind(functions.gameControllerFromInstanceID, "SDL_GameControllerFromInstanceID", missing);
  Bind(functions.gameControllerGetJoystick, "SDL_GameControllerGetJoystick", missing);
  Bind(functions.joystickInstanceID, "SDL_JoystickInstanceID", missing);
  Bind(functions.getCurrentAudioDriver, "SDL_GetCurrentAudioDriver", missing);
  Bind(functions.openAudioDevice, "SDL_OpenAudioDevice", missing);
  Bind(functions.pauseAudioDevice, "SDL_PauseAudioDevice", missing);
  Bind(functions.closeAudioDevice, "SDL_CloseAudioDevice", missing);
  Bind(functions.getAudioDeviceStatus, "SDL_GetAudioDeviceStatus", missing);
  Bind(functions.buildAudioCVT, "SDL_BuildAudioCVT", missing);
  Bind(functions.convertAudio, "SDL_ConvertAudio", missing);
  if (missing.empty()) return true;
  error = std::string(soname) + " has no " + missing;
  return false;
}

const SdlFunctions* Sdl() {
  LoadedSdl& sdl = ProcessSdl();
  return sdl.loaded ? &sdl.functions : nullptr;
}

const std::string& SdlLoadError() {
  return ProcessSdl().error;
}

bool SdlInProcess() {
  return SharedLibraryIsLoaded(kSdlLibrary);
}

std::mutex& SdlSetUpLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace zandrel
