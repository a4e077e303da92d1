/*
 * Keeps two sets of key codes: holding back copies the first, and a release clears the key from
 * both.
 */
#include "held_keys.h"

namespace zandrel {

void HeldKeys::Press(int key) {
  if (key != 0) down.insert(key);
}

void HeldKeys::Release(int key) {
  down.erase(key);
  heldBack.erase(key);
}

void HeldKeys::ReleaseAll() {
  down.clear();
  heldBack.clear();
}

void HeldKeys::HoldBackKeysDown() {
  heldBack = down;
}

}  // namespace zandrel
