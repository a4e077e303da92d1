#pragma once

#include <QString>

namespace zandrel {

// The name a physical key is shown by, in English (see KeyNameShown): keys without a character
// by their place ("Left Ctrl", "Num 8", whatever NumLock says), the others by what the layout
// prints on them ("A" on QWERTY is "Q" on AZERTY).
QString PhysicalKeyName(int scanCode, int qtKey, const QString& text);

// A key's name as the player reads it: the names of our own table in the player's language.
QString KeyNameShown(const QString& name);

// The classic key of an action's game key code ("Up", "Space", "P"), in the player's language.
QString ClassicKeyName(int gameKeyCode);

}  // namespace zandrel
