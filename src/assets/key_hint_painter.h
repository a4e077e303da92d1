#pragma once

#include <QImage>

namespace zandrel {

// The 69 × 76 key hint: the four arrow keys over the space bar.
QImage PaintKeyHint();

}  // namespace zandrel
