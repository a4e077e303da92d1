/*
 * Registers substitutes for font families and builds fonts sized in pixels, which keeps text the
 * same height whatever the screen's DPI.
 */
#include "app_fonts.h"

namespace zandrel {

void InstallFontSubstitutions() {
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Comic Sans MS", "Comic Neue");
  QFont::insertSubstitution("Brush Script", "Dancing Script");
}

QFont PixelFont(const QString& family, int pixels, unsigned style) {
  QFont font(family);
  font.setPixelSize(pixels);
  // Styles combine as bits: 5 is bold and underlined.
  font.setBold((style & Bold) != 0);
  font.setItalic((style & Italic) != 0);
  font.setUnderline((style & Underline) != 0);
  return font;
}

}  // namespace zandrel
