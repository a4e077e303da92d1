#pragma once

#include <QImage>

#include "pad_glyphs.h"

namespace zandrel {

// The 800 × 640 menu backdrop: a cloudy dark red texture with the four menu buttons painted
// on its left edge, a recess around the play and side panels and the game's name. `scale` is
// the device pixels to a picture pixel; the picture is 800 × 640 units at every scale. The
// buttons' captions name the keys, or the controller's buttons.
QImage PaintBackground(qreal scale = 1, HintDevice device = HintDevice::Keyboard);
// The same over a texture BackdropTexture painted.
QImage PaintBackground(QImage texture, qreal scale, HintDevice device);

// The 400 × 281 panel plate behind the credits and the high-score table.
QImage PaintPlate(qreal scale = 1);
// The same over a texture PlateTexture painted.
QImage PaintPlate(QImage texture, qreal scale);

// The cloudy textures under the backdrop and the plate, at one pixel to a unit. They take no
// display and no application object, so they may be painted on any thread before Qt starts.
QImage BackdropTexture();
QImage PlateTexture();

}  // namespace zandrel
