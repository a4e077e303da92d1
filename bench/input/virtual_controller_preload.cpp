// Preloaded into the real game (LD_PRELOAD) by a CPU measurement or a person who wants to watch:
// attaches one of SDL's virtual game controllers as soon as the game sets up its controllers, so
// that the game runs as it does with a pad plugged in. ZANDREL_PAD_PRESSES="MS:BUTTON,..." also
// presses SDL game-controller button BUTTON (0 A, 3 Y, 6 Start, 11-14 D-pad up, down, left,
// right) MS milliseconds after that, released at the next poll. ZANDREL_PAD_FIFO=PATH names a
// pipe a test writes button numbers to, one a line, while the game runs: each is pressed at the
// next poll and released at the one after, or, written BUTTON:MS, held down MS milliseconds.
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Press {
  Uint32 at = 0;
  int button = 0;
  bool down = false;
  bool done = false;
};

SDL_Joystick* pad = nullptr;
Uint32 attachedAt = 0;
std::vector<Press> presses;
int fifo = -1;
std::string fifoText;
struct Hold {
  int button = -1;
  Uint32 ms = 0;
};
std::vector<Hold> fifoButtons;  // read from the pipe, not yet pressed
Hold fifoHeld;                  // the pipe's button that is down
Uint32 fifoHeldSince = 0;

void ReadPresses() {
  const char* text = std::getenv("ZANDREL_PAD_PRESSES");
  if (text == nullptr) return;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    const auto colon = item.find(':');
    if (colon == std::string::npos) continue;
    presses.push_back({static_cast<Uint32>(std::stoul(item.substr(0, colon))),
                       std::stoi(item.substr(colon + 1))});
  }
}

// The pipe is opened read and write, so that it neither blocks the game nor reads as ended while
// no test holds it open.
void OpenFifo() {
  const char* path = std::getenv("ZANDREL_PAD_FIFO");
  if (path != nullptr) fifo = open(path, O_RDWR | O_NONBLOCK | O_CLOEXEC);
}

void ReadFifo() {
  char buffer[256];
  ssize_t got = 0;
  while ((got = read(fifo, buffer, sizeof buffer)) > 0) fifoText.append(buffer, got);
  for (auto end = fifoText.find('\n'); end != std::string::npos; end = fifoText.find('\n')) {
    const std::string line = fifoText.substr(0, end);
    const auto colon = line.find(':');
    const Uint32 ms = colon == std::string::npos ? 0 : std::stoul(line.substr(colon + 1));
    fifoButtons.push_back({std::atoi(line.c_str()), ms});
    fifoText.erase(0, end + 1);
  }
}

// One change a poll: the held button goes up once its time is over, or the next one goes down.
void PressFromFifo() {
  if (fifo < 0) return;
  ReadFifo();
  if (fifoHeld.button >= 0) {
    if (SDL_GetTicks() - fifoHeldSince < fifoHeld.ms) return;
    SDL_JoystickSetVirtualButton(pad, fifoHeld.button, 0);
    fifoHeld = {};
  } else if (!fifoButtons.empty()) {
    fifoHeld = fifoButtons.front();
    fifoHeldSince = SDL_GetTicks();
    fifoButtons.erase(fifoButtons.begin());
    SDL_JoystickSetVirtualButton(pad, fifoHeld.button, 1);
  }
}

template <typename Function>
Function Real(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int SDL_InitSubSystem(Uint32 flags) {
  static const auto real = Real<int (*)(Uint32)>("SDL_InitSubSystem");
  const int result = real(flags);
  if (result == 0 && (flags & SDL_INIT_GAMECONTROLLER) != 0 && pad == nullptr) {
    const int device = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    pad = SDL_JoystickOpen(device);
    attachedAt = SDL_GetTicks();
    ReadPresses();
    OpenFifo();
  }
  return result;
}

extern "C" void SDL_PumpEvents() {
  static const auto real = Real<void (*)()>("SDL_PumpEvents");
  for (Press& press : presses) {
    if (press.done || SDL_GetTicks() - attachedAt < press.at) continue;
    SDL_JoystickSetVirtualButton(pad, press.button, press.down ? 0 : 1);
    press.done = press.down;
    press.down = true;
    break;  // one change per poll, so that each shows as its own event
  }
  PressFromFifo();
  real();
}
