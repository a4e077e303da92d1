#pragma once

#include <QImage>
#include <QList>

namespace zandrel {

// At most `count` colours that stand for the image's pixels: the averages of the boxes that a
// median cut of its colours leaves.
QList<QRgb> MedianCutPalette(const QImage& image, int count);

// The 32 × 32 window icon in 16 colours: the player's craft in a corner of the maze.
QImage PaintIcon();

}  // namespace zandrel
