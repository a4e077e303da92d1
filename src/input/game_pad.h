#pragma once

#include <QObject>
#include <QTimer>
#include <map>

#include "pad_target.h"

union SDL_Event;

namespace zandrel {

// Every game controller SDL knows, turned into the key presses of the window: the D-pad and the
// left stick are the arrows, South fires (or presses the open panel's OK), North is High-Score,
// Start starts a game or pauses it. Controllers come and go while the game runs.
class GamePad : public QObject {
 public:
  // Sets up SDL's game-controller support; without it the game simply has no controllers.
  // SDL's set-up is not thread-safe, so this comes before anything that may use SDL on another
  // thread.
  GamePad();
  ~GamePad() override;
  GamePad(const GamePad&) = delete;
  GamePad& operator=(const GamePad&) = delete;

  // From now on the controllers act on target, which must outlive the polling (the event loop).
  void Connect(PadTarget& target);
  // Reads what the controllers did since the last call and acts on it; the poll timer calls it.
  void Poll();
  int Attached() const { return static_cast<int>(controllers.size()); }
  int PollInterval() const { return poll.interval(); }

  // With a controller, a press is seen within one frame; without one, only a plug-in is waited
  // for.
  static constexpr int kAttachedInterval = 16;
  static constexpr int kDetachedInterval = 1000;

 private:
  void Handle(const SDL_Event& event);
  void Open(int deviceIndex);
  void Close(int instance);
  void Button(int sdlButton);
  void Axis(int instance, int sdlAxis, int value);
  void Run(PadCommand command);

  PadTarget* target = nullptr;
  bool ready = false;
  std::map<int, StickPush> controllers;  // the open controllers, by SDL's instance id
  QTimer poll;
};

}  // namespace zandrel
