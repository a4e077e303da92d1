#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

#include "game/board.h"

namespace zandrel {

// A craft seen from above, pointing up, in a 20 × 20 space: a shaded ring body with two white
// gun barrels. `body` is the ring's main colour, `core` the small light at its centre.
void DrawCraft(QPainter& painter, const QColor& body, const QColor& core);
// The player's craft: the same ring and barrels with two swept fins behind and a pointed nose
// between the barrels, so that its outline differs from an enemy's.
void DrawPlayerCraft(QPainter& painter, const QColor& body, const QColor& core);

// A wall block: black at the corners, brightening towards the centre, whose four pixels carry
// exactly `centre`. `size` is the edge length in pixels.
QImage WallBlock(const QColor& centre, int size);

// One 20 × 20 tile picture, opaque, drawn at `scale` device pixels to a pixel: 30 × 30 at 1.5.
QImage PaintTile(Picture p, qreal scale = 1);

}  // namespace zandrel
