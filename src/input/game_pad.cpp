#include "game_pad.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "game/keys.h"
#include "system/sdl_library.h"

namespace zandrel {

namespace {

constexpr Uint32 kFirstPadEvent = SDL_JOYAXISMOTION;
// SDL numbers the joystick and game-controller events below the touch events.
constexpr Uint32 kLastPadEvent = SDL_FINGERDOWN - 1;

std::optional<PadButton> MappedButton(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_START:
      return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return PadButton::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return PadButton::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return PadButton::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return PadButton::Left;
    default:
      return std::nullopt;
  }
}

}  // namespace

GamePad::GamePad(InputRoots roots) : roots(std::move(roots)) {
  poll.setTimerType(Qt::CoarseTimer);
  connect(&poll, &QTimer::timeout, this, [this] { Poll(); });
}

void GamePad::Connect(PadTarget& newTarget) {
  target = &newTarget;
  watch = std::make_unique<InputNodeWatch>(roots.dev, [this] { NodesChanged(); });
  if (SdlInProcess() || ControllerPresent(roots)) Start();
  Poll();
}

GamePad::~GamePad() {
  if (sdl == nullptr) return;
  for (const auto& [instance, stick] : controllers) {
    sdl->gameControllerClose(sdl->gameControllerFromInstanceID(instance));
  }
  const std::lock_guard lock(SdlSetUpLock());
  sdl->quitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// SDL is opened once: without it, or without its controllers, the game has none.
void GamePad::Start() {
  const SdlFunctions* opened = Sdl();
  if (opened == nullptr) {
    std::fprintf(stderr, "zandrel: no game controllers: %s\n", SdlLoadError().c_str());
    unavailable = true;
    return;
  }
  const std::lock_guard lock(SdlSetUpLock());
  // The buttons are taken by where they sit (South is South on every brand of pad), not by the
  // letters printed on them.
  opened->setHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  if (opened->initSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "zandrel: no game controllers: %s\n", opened->getError());
    unavailable = true;
    return;
  }
  sdl = opened;
}

// A node came or changed: before SDL, a controller among the devices opens it; after, SDL's own
// hot-plug handling is given time to take the device.
void GamePad::NodesChanged() {
  if (unavailable) return;
  if (sdl == nullptr) {
    if (!ControllerPresent(roots)) return;
    Start();
  }
  settleUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSettleMs);
  Poll();
}

// Only joystick and controller events are taken from SDL's queue: the sound takes its own.
void GamePad::Poll() {
  if (sdl == nullptr || target == nullptr) return;
  sdl->pumpEvents();
  SDL_Event event;
  while (sdl->peepEvents(&event, 1, SDL_GETEVENT, kFirstPadEvent, kLastPadEvent) > 0) {
    Handle(event);
  }
  CheckBackHeld();
  const int next = NextInterval();
  if (next > 0) {
    poll.start(next);
  } else {
    poll.stop();
  }
}

int GamePad::NextInterval() const {
  if (controllers.empty()) {
    return std::chrono::steady_clock::now() < settleUntil ? kIdleInterval : 0;
  }
  const PadScene scene = target->Scene();
  return scene.playing || scene.nameEntry ? kPlayInterval : kIdleInterval;
}

// Back held for a second on the idle screen quits, as F4 does; a shorter press does nothing.
void GamePad::CheckBackHeld() {
  if (!backDownAt || sdl->getTicks() - *backDownAt < kQuitHoldMs) return;
  backDownAt.reset();
  if (BackHoldQuits(target->Scene())) target->FormKeyDown(Key::F4);
}

void GamePad::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
      Open(event.cdevice.which);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      Close(event.cdevice.which);
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      Button(event.cbutton.button, event.cbutton.timestamp);
      break;
    case SDL_CONTROLLERBUTTONUP:
      if (event.cbutton.button == SDL_CONTROLLER_BUTTON_BACK) backDownAt.reset();
      break;
    case SDL_CONTROLLERAXISMOTION:
      Axis(event.caxis.which, event.caxis.axis, event.caxis.value);
      break;
    default:
      break;  // the raw joystick events behind the controller events
  }
}

void GamePad::Open(int deviceIndex) {
  SDL_GameController* handle = sdl->gameControllerOpen(deviceIndex);
  if (handle == nullptr) return;
  const int instance = sdl->joystickInstanceID(sdl->gameControllerGetJoystick(handle));
  if (controllers.contains(instance)) {
    sdl->gameControllerClose(handle);  // SDL counts opens: this one only drops the extra count
    return;
  }
  controllers.emplace(instance, StickPush{});
}

void GamePad::Close(int instance) {
  const auto found = controllers.find(instance);
  if (found == controllers.end()) return;
  sdl->gameControllerClose(sdl->gameControllerFromInstanceID(instance));
  controllers.erase(found);
  Run(CommandForUnplug(target->Scene()));
}

void GamePad::Button(int sdlButton, unsigned atMs) {
  const auto button = MappedButton(sdlButton);
  if (!button) return;
  const PadScene scene = target->Scene();
  // Typing is held to the key repeat; in play the game's own rules limit what a press does.
  if (!rate.Accept(*button, atMs) && scene.nameEntry) return;
  target->InputFromPad();
  if (*button == PadButton::Back) backDownAt = atMs;
  Run(CommandFor(*button, scene));
}

void GamePad::Axis(int instance, int sdlAxis, int value) {
  if (sdlAxis != SDL_CONTROLLER_AXIS_LEFTX && sdlAxis != SDL_CONTROLLER_AXIS_LEFTY) return;
  const auto found = controllers.find(instance);
  if (found == controllers.end()) return;
  const auto axis = sdlAxis == SDL_CONTROLLER_AXIS_LEFTX ? StickPush::Axis::X : StickPush::Axis::Y;
  if (const auto direction = found->second.Move(axis, value)) {
    target->InputFromPad();
    Run(CommandFor(*direction, target->Scene()));
  }
}

void GamePad::Run(PadCommand command) {
  switch (command.kind) {
    case PadCommand::Kind::None:
      break;
    case PadCommand::Kind::Key:
      target->FormKeyDown(command.key);
      break;
    case PadCommand::Kind::PanelOk:
      target->PressPanelOk();
      break;
    case PadCommand::Kind::MessageOk:
      target->PressMessageOk();
      break;
    case PadCommand::Kind::Name:
      target->NameEntry(command.name);
      break;
    case PadCommand::Kind::ToggleWindowed:
      target->ToggleWindowed();
      break;
  }
}

}  // namespace zandrel
