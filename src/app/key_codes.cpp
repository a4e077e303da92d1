/*
 * Translates Qt key codes into the game's own key codes with a single stateless switch; a key it
 * does not list gives 0.
 */
#include "key_codes.h"

#include <Qt>

#include "game/keys.h"

namespace zandrel {

int GameKeyCode(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Space:
      return Key::Space;
    case Qt::Key_Left:
      return Key::Left;
    case Qt::Key_Up:
      return Key::Up;
    case Qt::Key_Right:
      return Key::Right;
    case Qt::Key_Down:
      return Key::Down;
    // Qt reports the same code with or without Shift, so one case covers both.
    case Qt::Key_P:
      return Key::P;
    case Qt::Key_F1:
      return Key::F1;
    case Qt::Key_F2:
      return Key::F2;
    case Qt::Key_F3:
      return Key::F3;
    case Qt::Key_F4:
      return Key::F4;
    case Qt::Key_F8:
      return Key::F8;
    default:
      return 0;
  }
}

}  // namespace zandrel
