#pragma once

#include <map>
#include <optional>

namespace zandrel {

// The controller's buttons the game uses, named by where they sit: South is A on an Xbox pad and
// Cross on a PlayStation pad.
enum class PadButton {
  South,
  East,
  West,
  North,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  Up,
  Right,
  Down,
  Left
};

// What the window shows when a button is pressed; it decides what the button means.
struct PadScene {
  bool messageBox = false;      // a message box waits for its OK
  bool nameEntry = false;       // a result waits for its name in the name box
  bool playing = false;         // the game tick runs
  bool gameInProgress = false;  // a game is running or paused
  bool panelShown = false;      // the credits, high-score or options panel is open
  bool creditsOnTop = false;    // the credits panel is open and the high-score panel is not
};

// What a button does in the name box, as the keys there would: step the letter at the cursor
// (the picked letter is shown in the box), take it, remove the last letter, move the cursor, or
// end the entry as Enter does.
enum class NameAction { NextLetter, PreviousLetter, Take, Erase, CursorLeft, CursorRight, Finish };

// A button turned into what the keyboard would do: press a key code, press the OK button of the
// open panel or message box, act in the name box, or switch between full screen and a window.
struct PadCommand {
  enum class Kind { None, Key, PanelOk, MessageOk, Name, ToggleWindowed };
  Kind kind = Kind::None;
  int key = 0;
  NameAction name = NameAction::Take;

  friend bool operator==(const PadCommand&, const PadCommand&) = default;
};

// How long Back is held on the idle screen to quit.
inline constexpr int kQuitHoldMs = 1000;
// Whether holding Back quits in this scene: only while no game runs and nothing else is open.
bool BackHoldQuits(const PadScene& scene);

PadCommand CommandFor(PadButton button, const PadScene& scene);
// A controller unplugged during play pauses the game, so the player does not lose it.
PadCommand CommandForUnplug(const PadScene& scene);

// A storm of presses (a faulty pad, a turbo button) acts no faster than a held key repeats: a
// press of a button counts only when the last press of that button that counted lies at least
// kGapMs back. Times are in milliseconds.
class PressRate {
 public:
  static constexpr unsigned kGapMs = 34;  // the common key repeat of 30 a second
  bool Accept(PadButton button, unsigned atMs);

 private:
  std::map<PadButton, unsigned> last;
};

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
