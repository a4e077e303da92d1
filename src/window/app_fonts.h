#pragma once

#include <QFont>
#include <QString>

namespace zandrel {

// Maps the window's classic font names onto the free fonts installed with the game.
void InstallFontSubstitutions();

enum FontStyle : unsigned { Plain = 0, Bold = 1, Italic = 2, Underline = 4 };

// A font of the layout, by character height in pixels.
QFont PixelFont(const QString& family, int pixels, unsigned style = Plain);

}  // namespace zandrel
