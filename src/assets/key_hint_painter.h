#pragma once

#include <QImage>

namespace zandrel {

// The 69 × 76 key hint: the four arrow keys over the space bar, at `scale` device pixels to a
// picture pixel.
QImage PaintKeyHint(qreal scale = 1);

}  // namespace zandrel
