#pragma once

#include <optional>

namespace zandrel {

// The controller's buttons the game uses, named by where they sit: South is A on an Xbox pad and
// Cross on a PlayStation pad.
// Back is the small button left of the middle (Select, Share, View).
enum class PadButton { South, North, Start, Back, Up, Right, Down, Left };

// What the window shows when a button is pressed; it decides what the button means.
struct PadScene {
  bool keysElsewhere = false;   // a name entry or a message box holds the keyboard
  bool playing = false;         // the game tick runs
  bool gameInProgress = false;  // a game is running or paused
  bool panelShown = false;      // the credits, high-score or options panel is open
};

// A button turned into what the keyboard would do: press a key code, or press the OK button of
// the open panel.
struct PadCommand {
  enum class Kind { None, Key, PanelOk };
  Kind kind = Kind::None;
  int key = 0;

  friend bool operator==(const PadCommand&, const PadCommand&) = default;
};

PadCommand CommandFor(PadButton button, const PadScene& scene);
// A controller unplugged during play pauses the game, so the player does not lose it.
PadCommand CommandForUnplug(const PadScene& scene);

// The left stick as arrow presses: a push past the dead zone presses the arrow of the axis pushed
// furthest, once; the stick presses again only after turning to another direction or coming back
// to the middle. A held stick does not repeat.
class StickPush {
 public:
  static constexpr int kPressAt = 16384;    // half way out
  static constexpr int kReleaseAt = 12288;  // back inside: a little margin against jitter

  enum class Axis { X, Y };
  // The arrow this move of one axis presses, if any. Axis values run from -32768 to 32767,
  // negative to the left and up.
  std::optional<PadButton> Move(Axis axis, int value);

 private:
  int x = 0;
  int y = 0;
  std::optional<PadButton> held;
};

}  // namespace zandrel
