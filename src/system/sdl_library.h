#pragma once

#include <SDL.h>

#include <mutex>
#include <string>

namespace zandrel {

// SDL2 is opened at run time, by the controllers once one is plugged in and by the sound when it
// falls back to SDL's devices, so that a player without either never maps it and the libraries it
// links. The game calls SDL only through this table.
inline constexpr char kSdlLibrary[] = "libSDL2-2.0.so.0";

// SDL's functions the game uses, typed by SDL's own header.
struct SdlFunctions {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_GetError) getError = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&SDL_GetTicks) getTicks = nullptr;
  decltype(&SDL_PumpEvents) pumpEvents = nullptr;
  decltype(&SDL_PeepEvents) peepEvents = nullptr;
  decltype(&SDL_GameControllerOpen) gameControllerOpen = nullptr;
  decltype(&SDL_GameControllerClose) gameControllerClose = nullptr;
  decltype(&SDL_GameControllerFromInstanceID) gameControllerFromInstanceID = nullptr;
  decltype(&SDL_GameControllerGetJoystick) gameControllerGetJoystick = nullptr;
  decltype(&SDL_JoystickInstanceID) joystickInstanceID = nullptr;
  decltype(&SDL_GetCurrentAudioDriver) getCurrentAudioDriver = nullptr;
  decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
  decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
  decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
  decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
  decltype(&SDL_BuildAudioCVT) buildAudioCVT = nullptr;
  decltype(&SDL_ConvertAudio) convertAudio = nullptr;
};

// Opens the library `soname` and fills `functions` from the process; false, with the reason in
// `error`, when it cannot be opened or lacks one of them.
bool LoadSdlFunctions(const char* soname, SdlFunctions& functions, std::string& error);

// The process's SDL, opened at the first call from any thread and never again tried: nullptr
// when it could not be, with the reason in SdlLoadError(). SDL leaves SIGINT and SIGTERM to the
// window's toolkit.
const SdlFunctions* Sdl();
const std::string& SdlLoadError();

// Whether SDL is in the process already (linked or preloaded), without opening it.
bool SdlInProcess();

// SDL's set-up is not thread-safe, and the controllers may be set up while the sound's thread
// opens an SDL device: every hint set before an init, every init and every quit holds this lock.
std::mutex& SdlSetUpLock();

}  // namespace zandrel
