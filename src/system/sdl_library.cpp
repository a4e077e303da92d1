/*
 * Opens SDL once per process and hands out its function table. The first call of Sdl or
 * SdlLoadError runs the load inside ProcessSdl, and both then read the one stored result, whether
 * it succeeded or failed.
 */
#include "sdl_library.h"

#include "shared_library.h"

namespace zandrel {
namespace {

struct LoadedSdl {
  SdlFunctions functions;
  std::string error;
  bool loaded = false;
};

LoadedSdl& ProcessSdl() {
  // The language runs this initialiser once even when threads race for it; the others wait here
  // until it has finished.
  static LoadedSdl sdl = [] {
    LoadedSdl opened;
    opened.loaded = LoadSdlFunctions(kSdlLibrary, opened.functions, opened.error);
    // Set before a caller can get the table from Sdl, so it is in place before SDL is initialised
    // through it.
    if (opened.loaded) opened.functions.setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return opened;
  }();
  return sdl;
}

}  // namespace

bool LoadSdlFunctions(const char* soname, SdlFunctions& functions, std::string& error) {
  if (!OpenSharedLibrary(soname, error)) return false;
  SymbolBinder bind;
  bind(functions.setHint, "SDL_SetHint");
  bind(functions.getError, "SDL_GetError");
  bind(functions.initSubSystem, "SDL_InitSubSystem");
  bind(functions.quitSubSystem, "SDL_QuitSubSystem");
  bind(functions.getTicks, "SDL_GetTicks");
  bind(functions.pumpEvents, "SDL_PumpEvents");
  bind(functions.peepEvents, "SDL_PeepEvents");
  bind(functions.gameControllerOpen, "SDL_GameControllerOpen");
  bind(functions.gameControllerClose, "SDL_GameControllerClose");
  bind(functions.gameControllerFromInstanceID, "SDL_GameControllerFromInstanceID");
  bind(functions.gameControllerGetJoystick, "SDL_GameControllerGetJoystick");
  bind(functions.joystickInstanceID, "SDL_JoystickInstanceID");
  bind(functions.getCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
  bind(functions.openAudioDevice, "SDL_OpenAudioDevice");
  bind(functions.pauseAudioDevice, "SDL_PauseAudioDevice");
  bind(functions.closeAudioDevice, "SDL_CloseAudioDevice");
  bind(functions.getAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
  bind(functions.buildAudioCVT, "SDL_BuildAudioCVT");
  bind(functions.convertAudio, "SDL_ConvertAudio");
  // A missing name leaves the table only partly usable, with null in that entry; Sdl therefore
  // withholds the whole table unless `loaded` is true.
  return bind.Complete(soname, error);
}

const SdlFunctions* Sdl() {
  LoadedSdl& sdl = ProcessSdl();
  return sdl.loaded ? &sdl.functions : nullptr;
}

const std::string& SdlLoadError() {
  return ProcessSdl().error;
}

bool SdlInProcess() {
  // Bypasses ProcessSdl, which would open the library just by being asked.
  return SharedLibraryIsLoaded(kSdlLibrary);
}

std::mutex& SdlSetUpLock() {
  static std::mutex lock;
  return lock;
}

}  // namespace zandrel
