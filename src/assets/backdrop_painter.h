#pragma once

#include <QImage>

namespace zandrel {

// The 800 × 640 menu backdrop: a cloudy dark red texture with the four menu buttons painted
// on its left edge, a recess around the play and side panels and the game's name.
QImage PaintBackground();

// The 400 × 281 panel plate behind the credits and the high-score table.
QImage PaintPlate();

}  // namespace zandrel
