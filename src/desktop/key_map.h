#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// The actions whose keys the player may move.
enum class KeyAction { Up, Down, Left, Right, Fire, Pause };
inline constexpr std::array<KeyAction, 6> kKeyActions = {KeyAction::Up,   KeyAction::Down,
                                                         KeyAction::Left, KeyAction::Right,
                                                         KeyAction::Fire, KeyAction::Pause};

// A physical key: the display server's scan code, which stays with the key whatever the layout
// or NumLock say (left and right Ctrl differ), and the name the layout gave it when it was bound.
struct PhysicalKey {
  int scanCode = 0;
  std::string name;

  friend bool operator==(const PhysicalKey&, const PhysicalKey&) = default;
};

// The scan codes a key can have: those of X11 and Wayland keyboards.
inline constexpr int kLowestScanCode = 8;
inline constexpr int kHighestScanCode = 255;

// True for the scan code of a key that keeps its own work and is never bound: F1 to F5, F8,
// F11 and Escape.
bool ReservedScanCode(int scanCode);

// The game's own key code an action presses (Space for Fire …).
int ActionKeyCode(KeyAction action);
// The name an action has in the settings file ("up", "fire" …).
std::string_view ActionName(KeyAction action);

// Which physical key each action has. An action with none keeps its key of the classic keyboard
// (the arrows, Space, P), which is found by the key's meaning as before.
class KeyMap {
 public:
  const std::optional<PhysicalKey>& Bound(KeyAction action) const;
  // Binds a key unless it is no key, is reserved, or serves another action already: bound to
  // it, or as that action's classic key (`classicCode`, the game's code for the key pressed, 0
  // for a key the game does not know). Returns whether it did.
  bool Bind(KeyAction action, const PhysicalKey& key, int classicCode);
  void Reset(KeyAction action);
  void ResetAll();
  bool Remapped() const;

  // The game's key code for a key press: a bound physical key presses its action, and a classic
  // key (`classicCode`, 0 for none) whose action has moved elsewhere presses nothing.
  int GameKeyCode(int classicCode, int scanCode) const;

  friend bool operator==(const KeyMap&, const KeyMap&) = default;

 private:
  std::array<std::optional<PhysicalKey>, kKeyActions.size()> bound;
};

}  // namespace zandrel
