#include "picture_store.h"

#include <QThreadPool>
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

// The pictures without text the first frame shows: the board's tiles.
struct Pieces {
  std::array<QImage, kPictureCount> tiles;
};

Pieces PaintPieces(qreal ratio) {
  Pieces pieces;
  for (int i = 0; i < kPictureCount; ++i)
    pieces.tiles[i] = PaintTile(static_cast<Picture>(i), ratio);
  return pieces;
}

// Work run on Qt's own pool: a fill the raster engine would split over the pool is then done
// by the thread at hand, where a thread of another kind hands the parts out and waits for them
// (the first of them also waits while the pool starts its threads).
template <typename Work>
auto OnThreadPool(Work work) -> std::future<decltype(work())> {
  auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
  auto done = task->get_future();
  QThreadPool::globalInstance()->start([task] { (*task)(); });
  return done;
}

}  // namespace

struct PictureStore::Painting {
  std::future<Pieces> pieces;
  std::future<Icons> icons;
  QImage background;
  QImage keyHint;
};

PictureStore::PictureStore(qreal devicePixelRatio)
    : PictureStore(devicePixelRatio, TakeTextures()) {}

// The pictures without text are painted on the pool while this thread paints those with text:
// Qt keeps a thread's fonts for that thread alone, and this thread needs the same fonts for the
// window's captions.
PictureStore::PictureStore(qreal devicePixelRatio, Textures textures)
    : ratio(devicePixelRatio),
      painting(new Painting{
          OnThreadPool([scale = ratio] { return PaintPieces(scale); }), OnThreadPool(PaintIcons),
          PaintBackground(std::move(textures.backdrop), ratio, HintDevice::Keyboard),
          PaintKeyHint(ratio)}) {}

PictureStore::PictureStore(PictureStore&&) noexcept = default;
PictureStore& PictureStore::operator=(PictureStore&&) noexcept = default;
PictureStore::~PictureStore() = default;

const PictureStore::Pictures& PictureStore::Painted() const {
  if (pictures) return *pictures;
  Pictures& done = pictures.emplace();
  done.background = AtRatio(std::move(painting->background), ratio);
  done.keyHint = AtRatio(std::move(painting->keyHint), ratio);
  Pieces pieces = painting->pieces.get();
  for (int i = 0; i < kPictureCount; ++i)
    done.tiles[i] = AtRatio(std::move(pieces.tiles[i]), ratio);
  Icons icons = painting->icons.get();
  done.icon = QPixmap::fromImage(std::move(icons.emblem));
  for (std::size_t i = 0; i < done.desktopIcons.size(); ++i) {
    done.desktopIcons[i] = QPixmap::fromImage(std::move(icons.desktop[i]));
  }
  painting.reset();
  return done;
}

const QPixmap& PictureStore::Plate() const {
  if (!plate) plate = AtRatio(PaintPlate(ratio), ratio);
  return *plate;
}

QIcon PictureStore::WindowIcon() const {
  const Pictures& done = Painted();
  QIcon windowIcon(done.icon);
  for (const QPixmap& larger : done.desktopIcons) windowIcon.addPixmap(larger);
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
