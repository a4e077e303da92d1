// Preloaded into the real game by a CPU measurement (LD_PRELOAD): attaches one of SDL's virtual
// game controllers as soon as the game sets up its controllers, so that the game runs as it does
// with a pad plugged in.
#include <SDL.h>
#include <dlfcn.h>

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  using Init = int (*)(Uint32);
  static const auto real = reinterpret_cast<Init>(dlsym(RTLD_NEXT, "SDL_InitSubSystem"));
  const int result = real(flags);
  if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0) {
    SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                              SDL_CONTROLLER_BUTTON_MAX, 0);
  }
  return result;
}
