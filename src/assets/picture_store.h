#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>
#include <memory>
#include <optional>

#include "game/board.h"

namespace zandrel {

// Every picture of the game, drawn by our own code when the store is made (after the
// application object exists; the textures may have been painted ahead). Nothing is read from a
// file. The pictures are drawn at the screen's
// real resolution, `devicePixelRatio` device pixels to a layout pixel, and keep their sizes below
// in layout pixels.
//
// The tiles, the backdrop and the key hint, which the first frame shows, are painted on Qt's
// thread pool while the store is made and the window builds its widgets: the first look at one
// of them waits until all three are painted. The plate, the icons and the controller's pictures
// are painted the first time they are asked for. Only the thread that made the store looks at it.
class PictureStore {
 public:
  explicit PictureStore(qreal devicePixelRatio = 1);
  PictureStore(PictureStore&&) noexcept;
  PictureStore& operator=(PictureStore&&) noexcept;
  ~PictureStore();

  const QPixmap& Tile(Picture p) const { return Painted().tiles[static_cast<int>(p)]; }  // 20 × 20
  const QPixmap& Background() const { return Painted().background; }  // 800 × 640, with the menu
  // 400 × 281, the panels' plate: painted the first time it is asked for, as the panels that
  // show it stay hidden until the player opens one.
  const QPixmap& Plate() const;
  const QPixmap& KeyHint() const { return Painted().keyHint; }  // 69 × 76
  // The icons are painted here the first time one is asked for: the first frame shows none.
  const QPixmap& Icon() const { return PaintedIcons().emblem; }  // 32 × 32, 16 colours
  // The window's icon: the emblem at 32 × 32, and the desktop icon drawn at each larger size a
  // task switcher or dock asks for (Qt hands an X11 window none above 128), not the emblem
  // blown up.
  QIcon WindowIcon() const;

  // The pictures whose hints name the controller's buttons instead of keys: the backdrop, the
  // key hint and the pause label's caption (103 × 24, transparent). They are drawn the first
  // time they are asked for, so that a game without a controller never draws them.
  struct PadHints {
    QPixmap background;
    QPixmap keyHint;
    QPixmap pauseCaption;
  };
  const PadHints& ForPad();

 private:
  struct Painting;  // the work on the pool, until the first look takes it
  struct Pictures {
    std::array<QPixmap, kPictureCount> tiles;
    QPixmap background;
    QPixmap keyHint;
  };
  struct Icons {
    QPixmap emblem;
    std::array<QPixmap, 3> desktop;  // 48, 64 and 128 pixels
  };

  // The pictures, once the painting is done: the first call waits for it.
  const Pictures& Painted() const;
  const Icons& PaintedIcons() const;

  qreal ratio;
  // Taken by the first look at a picture, which a const store may be asked for.
  mutable std::unique_ptr<Painting> painting;
  mutable std::optional<Pictures> pictures;
  mutable std::optional<QPixmap> plate;
  mutable std::optional<Icons> icons;
  std::optional<PadHints> padHints;
};

}  // namespace zandrel
