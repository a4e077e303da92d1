#include "picture_store.h"

#include <utility>

#include "backdrop_painter.h"
#include "icon_painter.h"
#include "key_hint_painter.h"
#include "tile_painter.h"

namespace zandrel {

namespace {

// The pixmap takes the image's pixels over instead of copying them.
QPixmap AtRatio(QImage image, qreal ratio) {
  QPixmap pixmap = QPixmap::fromImage(std::move(image));
  pixmap.setDevicePixelRatio(ratio);
  return pixmap;
}

}  // namespace

PictureStore::PictureStore(qreal devicePixelRatio)
    : PictureStore(devicePixelRatio, TakeTextures()) {}

PictureStore::PictureStore(qreal devicePixelRatio, Textures textures)
    : ratio(devicePixelRatio),
      background(AtRatio(
          PaintBackground(std::move(textures.backdrop), devicePixelRatio, HintDevice::Keyboard),
          devicePixelRatio)),
      plate(AtRatio(PaintPlate(std::move(textures.plate), devicePixelRatio), devicePixelRatio)),
      keyHint(AtRatio(PaintKeyHint(devicePixelRatio), devicePixelRatio)),
      icon(QPixmap::fromImage(PaintIcon())) {
  for (int i = 0; i < kPictureCount; ++i) {
    tiles[i] = AtRatio(PaintTile(static_cast<Picture>(i), devicePixelRatio), devicePixelRatio);
  }
}

const PictureStore::PadHints& PictureStore::ForPad() {
  if (!padHints) {
    padHints = PadHints{AtRatio(PaintBackground(ratio, HintDevice::Pad), ratio),
                        AtRatio(PaintKeyHint(ratio, HintDevice::Pad), ratio),
                        AtRatio(PaintPadPauseCaption(ratio), ratio)};
  }
  return *padHints;
}

}  // namespace zandrel
