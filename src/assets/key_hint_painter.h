#pragma once

#include <QImage>

#include "pad_glyphs.h"

namespace zandrel {

// The 69 × 76 hint of what steers and fires, at `scale` device pixels to a picture pixel: the
// four arrow keys over the space bar, or the controller's D-pad over its South button.
QImage PaintKeyHint(qreal scale = 1, HintDevice device = HintDevice::Keyboard);

// The pause label's caption with the controller's Start button in place of the P key, white on
// transparent, the size of the label.
QImage PaintPadPauseCaption(qreal scale = 1);

}  // namespace zandrel
