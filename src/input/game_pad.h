#pragma once

#include <QObject>
#include <QTimer>
#include <map>
#include <optional>

#include "pad_target.h"

union SDL_Event;

namespace zandrel {

// Every game controller SDL knows, turned into the key presses of the window: the D-pad and the
// left stick are the arrows, South fires (or presses the open panel's OK), North is High-Score,
// Start starts a game or pauses it; in the name box they pick and take letters. Controllers come
// and go while the game runs.
//
// SDL reads a controller only when asked, so the controllers are polled: often while a game is
// played or a name is entered, where a press must act within a frame, and seldom otherwise,
// where a quarter of a second does not show and the idle program stays idle.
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

  // With a controller, during play and name entry a press is seen within one frame, on the
  // other screens within a quarter second; without one, only a plug-in is waited for.
  static constexpr int kPlayInterval = 16;
  static constexpr int kIdleInterval = 250;
  static constexpr int kDetachedInterval = 1000;

 private:
  void Handle(const SDL_Event& event);
  void Open(int deviceIndex);
  void Close(int instance);
  void Button(int sdlButton, unsigned atMs);
  void CheckBackHeld();
  int NextInterval() const;
  void Axis(int instance, int sdlAxis, int value);
  void Run(PadCommand command);

  PadTarget* target = nullptr;
  bool ready = false;
  std::map<int, StickPush> controllers;  // the open controllers, by SDL's instance id
  PressRate rate;
  std::optional<unsigned> backDownAt;  // SDL's time when Back went down, while it is held
  QTimer poll;
};

}  // namespace zandrel
