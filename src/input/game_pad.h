#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <map>
#include <memory>
#include <optional>

#include "controller_detection.h"
#include "input_node_watch.h"
#include "pad_target.h"

union SDL_Event;

namespace zandrel {

struct SdlFunctions;

// Every game controller SDL knows, turned into the key presses of the window: the D-pad and the
// left stick are the arrows, South fires (or presses the open panel's OK), North is High-Score,
// Start starts a game or pauses it; in the name box they pick and take letters. Controllers come
// and go while the game runs.
//
// SDL is opened only once a controller is there: at the start, or when one is plugged in later,
// which the device nodes tell without SDL. A player without one never loads it.
//
// SDL reads a controller only when asked, so the controllers are polled: often while a game is
// played or a name is entered, where a press must act within a frame, and seldom otherwise,
// where a quarter of a second does not show and the idle program stays idle. With none attached
// nothing is polled until a device node changes; SDL's own hot-plug handling then has a few
// seconds of polls to take the new device.
class GamePad : public QObject {
 public:
  explicit GamePad(InputRoots roots = {});
  ~GamePad() override;
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  // From now on the controllers act on target, which must outlive the polling (the event loop).
  // SDL's controllers are set up now if one is plugged in or SDL is in the process already.
  void Connect(PadTarget& target);
  // Reads what the controllers did since the last call and acts on it; the poll timer calls it.
  void Poll();
  // Whether SDL's game-controller support is set up.
  bool Started() const { return sdl != nullptr; }
  int Attached() const { return static_cast<int>(controllers.size()); }
  // The time to the next poll in milliseconds, or 0 while nothing is polled.
  int PollInterval() const { return poll.isActive() ? poll.interval() : 0; }

  // With a controller, during play and name entry a press is seen within one frame, on the
  // other screens within a quarter second.
  static constexpr int kPlayInterval = 16;
  static constexpr int kIdleInterval = 250;
  // How long SDL is polled at the idle interval after a device node changes with no controller
  // attached: SDL takes a new device once the desktop has set it up, which takes a moment.
  static constexpr int kSettleMs = 5000;

 private:
  void Start();
  void NodesChanged();
  void Handle(const SDL_Event& event);
  void Open(int deviceIndex);
  void Close(int instance);
  void Button(int sdlButton, unsigned atMs);
  void CheckBackHeld();
  int NextInterval() const;
  void Axis(int instance, int sdlAxis, int value);
  void Run(PadCommand command);

  const InputRoots roots;
  PadTarget* target = nullptr;
  const SdlFunctions* sdl = nullptr;  // once SDL's game-controller support is set up
  bool unavailable = false;  // SDL or its controllers could not be set up: never tried again
  std::unique_ptr<InputNodeWatch> watch;
  std::chrono::steady_clock::time_point settleUntil;
  std::map<int, StickPush> controllers;  // the open controllers, by SDL's instance id
  PressRate rate;
  std::optional<unsigned> backDownAt;  // SDL's time when Back went down, while it is held
  QTimer poll;
};

}  // namespace zandrel
