/*
 * Translates key presses into the game's key codes, with at most one physical key bound to an
 * action. The tables of codes and names are read by the enum's position, so their order has to
 * follow KeyAction. Bind keeps two actions from sharing a key, and GameKeyCode relies on that when
 * it takes the first binding that matches.
 */
#include "key_map.h"

#include <algorithm>

#include "game/keys.h"

namespace zandrel {

namespace {

std::size_t Index(KeyAction action) {
  return static_cast<std::size_t>(action);
}

}  // namespace

bool ReservedScanCode(int scanCode) {
  // Escape, F1 … F5, F8 and F11 on every Linux keyboard (evdev codes + 8).
  constexpr std::array<int, 8> kReserved = {9, 67, 68, 69, 70, 71, 74, 95};
  return std::find(kReserved.begin(), kReserved.end(), scanCode) != kReserved.end();
}

int ActionKeyCode(KeyAction action) {
  constexpr std::array<int, kKeyActions.size()> kCodes = {Key::Up,    Key::Down,  Key::Left,
                                                          Key::Right, Key::Space, Key::P};
  return kCodes[Index(action)];
}

std::string_view ActionName(KeyAction action) {
  constexpr std::array<std::string_view, kKeyActions.size()> kNames = {"up",    "down", "left",
                                                                       "right", "fire", "pause"};
  return kNames[Index(action)];
}

const std::optional<PhysicalKey>& KeyMap::Bound(KeyAction action) const {
  return bound[Index(action)];
}

// The key is stored after the last check, so a refusal leaves the old binding in place. While Fire
// has no binding, Space is refused for Pause; once Fire has moved elsewhere, Space is free for it.
// A `classicCode` of 0 matches no action and skips the menu key test.
bool KeyMap::Bind(KeyAction action, const PhysicalKey& key, int classicCode) {
  if (key.scanCode < kLowestScanCode || key.scanCode > kHighestScanCode) return false;
  if (ReservedScanCode(key.scanCode)) return false;
  bool classicOfAction = false;
  for (KeyAction other : kKeyActions) {
    if (ActionKeyCode(other) == classicCode) classicOfAction = true;
    if (other == action) continue;
    if (Bound(other) && Bound(other)->scanCode == key.scanCode) return false;
    if (!Bound(other) && ActionKeyCode(other) == classicCode) return false;
  }
  // A menu key (F1 … F4, F8) is no action's.
  if (classicCode != 0 && !classicOfAction) return false;
  bound[Index(action)] = key;
  return true;
}

void KeyMap::Reset(KeyAction action) {
  bound[Index(action)].reset();
}

void KeyMap::ResetAll() {
  bound.fill(std::nullopt);
}

// An action bound to its own usual key counts as remapped too.
bool KeyMap::Remapped() const {
  return std::any_of(bound.begin(), bound.end(), [](const auto& key) { return key.has_value(); });
}

// Bindings are searched before classic keys are silenced: with Up moved to W and Fire bound to the
// Up arrow, that arrow has to give Space, not 0.
int KeyMap::GameKeyCode(int classicCode, int scanCode) const {
  for (KeyAction action : kKeyActions) {
    if (Bound(action) && scanCode != 0 && Bound(action)->scanCode == scanCode) {
      return ActionKeyCode(action);
    }
  }
  for (KeyAction action : kKeyActions) {
    if (Bound(action) && ActionKeyCode(action) == classicCode) return 0;
  }
  return classicCode;
}

}  // namespace zandrel
