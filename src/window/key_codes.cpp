/*
 * Turns a Qt key into the game's own code by walking a short fixed table from the top; a key with
 * no row there, such as Qt::Key_F5, comes out as 0.
 */
#include "key_codes.h"

#include <Qt>
#include <array>

#include "game/keys.h"

namespace zandrel {

namespace {

struct KeyPair {
  int qtKey;
  int gameKey;
};

constexpr std::array<KeyPair, 11> kKeys = {{
    {Qt::Key_Space, Key::Space},
    {Qt::Key_Left, Key::Left},
    {Qt::Key_Up, Key::Up},
    {Qt::Key_Right, Key::Right},
    {Qt::Key_Down, Key::Down},
    {Qt::Key_P, Key::P},
    {Qt::Key_F1, Key::F1},
    {Qt::Key_F2, Key::F2},
    {Qt::Key_F3, Key::F3},
    {Qt::Key_F4, Key::F4},
    {Qt::Key_F8, Key::F8},
}};

}  // namespace

int GameKeyCode(int qtKey) {
  for (const KeyPair& pair : kKeys) {
    if (pair.qtKey == qtKey) return pair.gameKey;
  }
  return 0;
}

}  // namespace zandrel
