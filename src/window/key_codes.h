#pragma once

namespace zandrel {

// The game's key code for a Qt key, or 0 for a key the game does not use. Modifiers play no part:
// Shift+P is P.
int GameKeyCode(int qtKey);

}  // namespace zandrel
