#pragma once

#include <set>

namespace zandrel {

// The keys the player holds down, by the game's key codes, whatever sends them: the keyboard
// through its key map, a controller through its buttons. When a name entry opens, the keys held
// at that moment are held back: each types nothing until it has been let go once, so that a fire
// key held down at the end of a game does not write itself into the name.
class HeldKeys {
 public:
  // A key goes down; the repeats of a held key are not presses. Code 0, a key the game does not
  // use, is never held back.
  void Press(int key);
  void Release(int key);
  // Nothing is known of the keys any more (the window lost the keyboard): none is down.
  void ReleaseAll();

  // Holds back every key that is down now.
  void HoldBackKeysDown();
  // A held-back key has not been let go since it was held back.
  bool HeldBack(int key) const { return heldBack.contains(key); }

 private:
  std::set<int> down;
  std::set<int> heldBack;
};

}  // namespace zandrel
