#include "picture_store.h"

#include <future>
#include <utility>

#include "backdrop_painter.h"
#include "desktop_icon.h"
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

constexpr std::array<int, 3> kDesktopIconSizes = {48, 64, 128};

struct Icons {
  QImage emblem;
  std::array<QImage, kDesktopIconSizes.size()> desktop;
};

Icons PaintIcons() {
  Icons icons{PaintIcon(), {}};
  for (std::size_t i = 0; i < kDesktopIconSizes.size(); ++i) {
    icons.desktop[i] = PaintDesktopIcon(kDesktopIconSizes[i]);
  }
  return icons;
}

}  // namespace

PictureStore::PictureStore(qreal devicePixelRatio)
    : PictureStore(devicePixelRatio, TakeTextures()) {}

// The icons, which need no pixel ratio, are painted on a thread of their own beside the rest.
PictureStore::PictureStore(qreal devicePixelRatio, Textures textures) : ratio(devicePixelRatio) {
  std::future<Icons> icons = std::async(std::launch::async, PaintIcons);
  background =
      AtRatio(PaintBackground(std::move(textures.backdrop), ratio, HintDevice::Keyboard), ratio);
  plate = AtRatio(PaintPlate(std::move(textures.plate), ratio), ratio);
  keyHint = AtRatio(PaintKeyHint(ratio), ratio);
  for (int i = 0; i < kPictureCount; ++i) {
    tiles[i] = AtRatio(PaintTile(static_cast<Picture>(i), ratio), ratio);
  }
  Icons painted = icons.get();
  icon = QPixmap::fromImage(std::move(painted.emblem));
  for (std::size_t i = 0; i < desktopIcons.size(); ++i) {
    desktopIcons[i] = QPixmap::fromImage(std::move(painted.desktop[i]));
  }
}

QIcon PictureStore::WindowIcon() const {
  QIcon windowIcon(icon);
  for (const QPixmap& larger : desktopIcons) windowIcon.addPixmap(larger);
  return windowIcon;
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
