#include "picture_store.h"

#include <QFont>
#include <QThreadPool>
#include <future>
#include <utility>

#include "backdrop_painter.h"
#include "desktop_icon.h"
#include "icon_painter.h"
#include "key_hint_painter.h"
#include "textures_ahead.h"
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

using Tiles = std::array<QImage, kPictureCount>;

Tiles PaintTiles(qreal ratio) {
  Tiles tiles;
  for (int i = 0; i < kPictureCount; ++i) tiles[i] = PaintTile(static_cast<Picture>(i), ratio);
  return tiles;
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

// The pictures with text the first frame shows.
struct Lettered {
  QImage background;
  QImage keyHint;
};

// One pool thread paints them all, with the fonts it loads for them (the menu's and the title's,
// not the window's captions'), and lets those fonts go when it is done: a pool thread keeps its
// fonts for as long as it lives, and the window's thread has fonts of its own.
Lettered PaintLettered(qreal ratio) {
  Lettered lettered{PaintBackground(TakeTextures().backdrop, ratio, HintDevice::Keyboard),
                    PaintKeyHint(ratio)};
  QFont::cleanup();
  return lettered;
}

}  // namespace

// A store given up before anyone looked at it still waits for its work: the pool must not paint
// on once the application is gone.
struct PictureStore::Painting {
  std::future<Tiles> tiles;
  std::future<Lettered> lettered;

  ~Painting() {
    if (tiles.valid()) tiles.wait();
    if (lettered.valid()) lettered.wait();
  }
};

// The pictures the first frame shows are painted on the pool while this thread builds the
// window: the letters a pool thread draws are those this thread would. The backdrop waits there
// for its texture, if it is still being painted ahead.
PictureStore::PictureStore(qreal devicePixelRatio)
    : ratio(devicePixelRatio),
      painting(new Painting{OnThreadPool([scale = ratio] { return PaintTiles(scale); }),
                            OnThreadPool([scale = ratio] { return PaintLettered(scale); })}) {}

PictureStore::PictureStore(PictureStore&&) noexcept = default;
PictureStore& PictureStore::operator=(PictureStore&&) noexcept = default;
PictureStore::~PictureStore() = default;

const PictureStore::Pictures& PictureStore::Painted() const {
  if (pictures) return *pictures;
  Pictures& done = pictures.emplace();
  Lettered lettered = painting->lettered.get();
  done.background = AtRatio(std::move(lettered.background), ratio);
  done.keyHint = AtRatio(std::move(lettered.keyHint), ratio);
  Tiles tiles = painting->tiles.get();
  for (int i = 0; i < kPictureCount; ++i) done.tiles[i] = AtRatio(std::move(tiles[i]), ratio);
  painting.reset();
  return done;
}

const PictureStore::Icons& PictureStore::PaintedIcons() const {
  if (icons) return *icons;
  Icons& done = icons.emplace();
  done.emblem = QPixmap::fromImage(PaintIcon());
  for (std::size_t i = 0; i < kDesktopIconSizes.size(); ++i) {
    done.desktop[i] = QPixmap::fromImage(PaintDesktopIcon(kDesktopIconSizes[i]));
  }
  return done;
}

const QPixmap& PictureStore::Plate() const {
  if (!plate) plate = AtRatio(PaintPlate(ratio), ratio);
  return *plate;
}

QIcon PictureStore::WindowIcon() const {
  const Icons& done = PaintedIcons();
  QIcon windowIcon(done.emblem);
  for (const QPixmap& larger : done.desktop) windowIcon.addPixmap(larger);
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
