#include "picture_store.h"

#include "backdrop_painter.h"
#include "icon_painter.h"
#include "key_hint_painter.h"
#include "tile_painter.h"

namespace zandrel {

PictureStore::PictureStore()
    : background(QPixmap::fromImage(PaintBackground())),
      plate(QPixmap::fromImage(PaintPlate())),
      keyHint(QPixmap::fromImage(PaintKeyHint())),
      icon(QPixmap::fromImage(PaintIcon())) {
  for (int i = 0; i < kPictureCount; ++i)
    tiles[i] = QPixmap::fromImage(PaintTile(static_cast<Picture>(i)));
}

}  // namespace zandrel
