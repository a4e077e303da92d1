#include "assets/picture_store.h"
#include "assets/backdrop_painter.h"
#include "assets/icon_painter.h"
#include "assets/key_hint_painter.h"
#include "assets/menu_layout.h"
#include "assets/textures_ahead.h"
#include "assets/tile_painter.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QSet>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

namespace zandrel {
namespace {

// Painting text needs an application object; the offscreen platform needs no display.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QGuiApplication>(argc, argv);
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  }
  void TearDown() override { app.reset(); }

 private:
  int argc = 1;
  char name[12] = "assets_test";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
};
[[maybe_unused]] const auto* const kGui = ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

int Luma(QRgb c) {
  return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

bool IsWhite(QRgb c) {
  return qRed(c) >= 190 && qGreen(c) >= 190 && qBlue(c) >= 190 &&
         std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) <= 30;
}

// Mean luma and mean luma step between neighbours over the pixels of `image` that `inside`
// accepts; a flat texture has small steps, painted edges and text have large ones.
struct Stats {
  double mean = 0;
  double roughness = 0;
};

Stats Measure(const QImage& image, const std::function<bool(int, int)>& inside) {
  double sum = 0, steps = 0;
  int count = 0, pairs = 0;
  for (int y = 0; y < image.height() - 1; ++y)
    for (int x = 0; x < image.width() - 1; ++x) {
      if (!inside(x, y)) continue;
      const int l = Luma(image.pixel(x, y));
      sum += l;
      ++count;
      if (inside(x + 1, y)) steps += std::abs(l - Luma(image.pixel(x + 1, y))), ++pairs;
      if (inside(x, y + 1)) steps += std::abs(l - Luma(image.pixel(x, y + 1))), ++pairs;
    }
  return {count ? sum / count : 0, pairs ? steps / pairs : 0};
}

Stats Inside(const QImage& image, const QRect& r) {
  return Measure(image, [&r](int x, int y) { return r.contains(x, y); });
}

// The pixels `from` … `to` pixels outside `r`.
Stats Around(const QImage& image, const QRect& r, int from, int to) {
  const QRect outer = r.adjusted(-to, -to, to, to);
  const QRect inner = r.adjusted(-from + 1, -from + 1, from - 1, from - 1);
  return Measure(image,
                 [&](int x, int y) { return outer.contains(x, y) && !inner.contains(x, y); });
}

class PictureStoreTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { store = new PictureStore; }
  static void TearDownTestSuite() {
    delete store;
    store = nullptr;
  }
  static QImage TileImage(Picture p) {
    return store->Tile(p).toImage().convertToFormat(QImage::Format_ARGB32);
  }
  static PictureStore* store;
};
PictureStore* PictureStoreTest::store = nullptr;

TEST_F(PictureStoreTest, EveryPictureHasItsSize) {
  EXPECT_EQ(store->Background().size(), QSize(800, 640));
  EXPECT_EQ(store->Plate().size(), QSize(400, 281));
  EXPECT_EQ(store->KeyHint().size(), QSize(69, 76));
  EXPECT_EQ(store->Icon().size(), QSize(32, 32));
  for (int i = 0; i < kPictureCount; ++i)
    EXPECT_EQ(store->Tile(static_cast<Picture>(i)).size(), QSize(20, 20)) << "tile " << i;
}

TEST_F(PictureStoreTest, TilesAreOpaque) {
  for (int i = 0; i < kPictureCount; ++i) {
    const QImage tile = TileImage(static_cast<Picture>(i));
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        ASSERT_EQ(qAlpha(tile.pixel(x, y)), 255) << "tile " << i << " at " << x << "," << y;
  }
}

TEST_F(PictureStoreTest, WallsGlowFromTheirColourAtTheCentreToBlackAtTheCorners) {
  const std::pair<Picture, QRgb> walls[] = {{Picture::b21, qRgb(141, 64, 7)},
                                            {Picture::b22, qRgb(140, 140, 140)},
                                            {Picture::b23, qRgb(148, 104, 0)},
                                            {Picture::b24, qRgb(121, 27, 93)},
                                            {Picture::b25, qRgb(82, 27, 121)}};
  for (const auto& [picture, centre] : walls) {
    const QImage tile = TileImage(picture);
    for (const QPoint at : {QPoint(9, 9), QPoint(10, 9), QPoint(9, 10), QPoint(10, 10)})
      EXPECT_EQ(tile.pixel(at), centre | 0xff000000) << int(picture) << " at " << at.x();
    for (const QPoint at : {QPoint(0, 0), QPoint(19, 0), QPoint(0, 19), QPoint(19, 19)})
      EXPECT_LE(Luma(tile.pixel(at)), 6) << int(picture) << " corner " << at.x() << "," << at.y();
    const int half = Luma(tile.pixel(5, 5));
    EXPECT_LT(half, Luma(centre)) << int(picture);
    EXPECT_GT(half, Luma(tile.pixel(2, 2))) << int(picture);
  }
}

TEST_F(PictureStoreTest, CraftsPointTheirBarrelsTheWayTheyFace) {
  enum Side { Up, Right, Down, Left };
  const std::pair<Picture, Side> crafts[] = {
      {Picture::b11, Up}, {Picture::b12, Right}, {Picture::b13, Down}, {Picture::b14, Left},
      {Picture::b41, Up}, {Picture::b42, Right}, {Picture::b43, Down}, {Picture::b44, Left}};
  for (const auto& [picture, side] : crafts) {
    const QImage tile = TileImage(picture);
    int white[4] = {0, 0, 0, 0};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        if (!IsWhite(tile.pixel(x, y))) continue;
        ++white[y < 10 ? Up : Down];
        ++white[x < 10 ? Left : Right];
      }
    const int opposite = (side + 2) % 4;
    EXPECT_GE(white[side], 12) << int(picture);
    EXPECT_GE(white[side], 3 * white[opposite] + 1) << int(picture);
    EXPECT_EQ(white[(side + 1) % 4], white[(side + 3) % 4]) << int(picture) << " is lopsided";
  }
}

// Mean colour of the pixels that are neither black nor white: the craft's body.
QColor BodyColour(const QImage& tile) {
  long r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb c = tile.pixel(x, y);
      if (IsWhite(c) || Luma(c) < 30) continue;
      r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
    }
  return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor(Qt::black);
}

TEST_F(PictureStoreTest, PlayerIsRedAndEnemyOliveGreen) {
  for (Picture p : {Picture::b41, Picture::b42, Picture::b43, Picture::b44}) {
    const QColor body = BodyColour(TileImage(p));
    EXPECT_GT(body.red(), 2 * body.green()) << int(p);
    EXPECT_GT(body.red(), 2 * body.blue()) << int(p);
  }
  for (Picture p : {Picture::b11, Picture::b12, Picture::b13, Picture::b14}) {
    const QColor body = BodyColour(TileImage(p));
    EXPECT_GE(body.green(), body.red()) << int(p);
    EXPECT_GT(body.green(), 2 * body.blue()) << int(p);
  }
}

// A craft's silhouette on the black board: the pixels whose brightest channel reaches kLit, that
// is what shows as something other than black whatever colours the eye tells apart. The dark
// rims of both bodies stay below it.
constexpr int kLit = 48;
using Silhouette = std::array<std::array<bool, 20>, 20>;  // [y][x]

Silhouette SilhouetteOf(const QImage& tile) {
  Silhouette lit{};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x)
      lit[y][x] = qMax(qMax(qRed(tile.pixel(x, y)), qGreen(tile.pixel(x, y))),
                       qBlue(tile.pixel(x, y))) >= kLit;
  return lit;
}

// The silhouette turned by `quarterTurns` and, with `mirrored`, flipped left to right first.
Silhouette Turned(const Silhouette& s, int quarterTurns, bool mirrored) {
  Silhouette out{};
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      int sx = mirrored ? 19 - x : x, sy = y;
      for (int k = 0; k < quarterTurns; ++k) std::tie(sx, sy) = std::pair(19 - sy, sx);
      out[sy][sx] = s[y][x];
    }
  return out;
}

int Count(const Silhouette& s) {
  int n = 0;
  for (const auto& row : s) n += static_cast<int>(std::count(row.begin(), row.end(), true));
  return n;
}

int Differing(const Silhouette& a, const Silhouette& b) {
  int n = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) n += a[y][x] != b[y][x] ? 1 : 0;
  return n;
}

// Without colour the player's craft must still stand apart from every enemy craft: however an
// enemy picture is turned or mirrored, at least a sixth of the player's lit pixels differ from it
// (pixels lit in one silhouette and dark in the other, counted both ways).
TEST_F(PictureStoreTest, PlayerCraftDiffersFromEveryEnemyInShape) {
  for (Picture player : {Picture::b41, Picture::b42, Picture::b43, Picture::b44}) {
    const Silhouette own = SilhouetteOf(TileImage(player));
    const int lit = Count(own);
    ASSERT_GT(lit, 100) << int(player);
    for (Picture enemy : {Picture::b11, Picture::b12, Picture::b13, Picture::b14}) {
      const Silhouette other = SilhouetteOf(TileImage(enemy));
      for (int turns = 0; turns < 4; ++turns)
        for (bool mirrored : {false, true}) {
          EXPECT_GE(6 * Differing(own, Turned(other, turns, mirrored)), lit)
              << int(player) << " against " << int(enemy) << " turned " << turns
              << (mirrored ? " mirrored" : "") << ": "
              << Differing(own, Turned(other, turns, mirrored)) << " of " << lit
              << " lit pixels differ";
        }
    }
  }
}

TEST_F(PictureStoreTest, ShotsAreTwoDotsAcrossTheirWayOfTravel) {
  struct Case {
    Picture picture;
    bool sideBySide;
    bool yellow;
  };
  const Case shots[] = {{Picture::b81, true, false},
                        {Picture::b82, false, false},
                        {Picture::b85, true, true},
                        {Picture::b86, false, true}};
  for (const Case& shot : shots) {
    const QImage tile = TileImage(shot.picture);
    QRect lit;
    long r = 0, g = 0, b = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const QRgb c = tile.pixel(x, y);
        if (Luma(c) < 40) continue;
        lit |= QRect(x, y, 1, 1);
        r += qRed(c), g += qGreen(c), b += qBlue(c);
      }
    ASSERT_FALSE(lit.isEmpty()) << int(shot.picture);
    EXPECT_EQ(lit.width() >= lit.height() + 4, shot.sideBySide) << int(shot.picture);
    EXPECT_EQ(lit.height() >= lit.width() + 4, !shot.sideBySide) << int(shot.picture);
    // Two dots: a gap of black between them on the line through their centres.
    const QPoint mid = lit.center();
    EXPECT_LT(Luma(tile.pixel(mid)), 40) << int(shot.picture);
    EXPECT_GT(r, 2 * b) << int(shot.picture);
    EXPECT_EQ(g > r / 2, shot.yellow) << int(shot.picture);
  }
}

// A shot stays visible beside any wall: at least half of its lit pixels are brighter than the
// brightest pixel of every wall block, so its dots never sink into a wall of a similar hue.
TEST_F(PictureStoreTest, ShotsOutshineEveryWall) {
  int brightestWall = 0;
  for (Picture wall : {Picture::b21, Picture::b22, Picture::b23, Picture::b24, Picture::b25}) {
    const QImage tile = TileImage(wall);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) brightestWall = std::max(brightestWall, Luma(tile.pixel(x, y)));
  }
  for (Picture shot : {Picture::b81, Picture::b82, Picture::b85, Picture::b86}) {
    const QImage tile = TileImage(shot);
    int lit = 0, bright = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const int luma = Luma(tile.pixel(x, y));
        lit += luma >= 40 ? 1 : 0;
        bright += luma > brightestWall ? 1 : 0;
      }
    ASSERT_GT(lit, 16) << int(shot);
    EXPECT_GE(2 * bright, lit) << int(shot) << ": " << bright << " of " << lit << " lit pixels";
  }
}

TEST_F(PictureStoreTest, ButtonsArePaintedUnderTheirHotSpotsAndNowhereElse) {
  const QImage back = store->Background().toImage();
  const QRect musicSpot = MenuSpotRect("Imagemusic");
  const Stats texture = Around(back, musicSpot, 1, 12);
  ASSERT_LT(texture.roughness, 2.5) << "the texture itself should be smooth";
  for (const MenuSpot& spot : kMenuSpots) {
    if (spot.caption.empty()) continue;
    const QRect r = spot.rect;
    const Stats button = Inside(back, r);
    const Stats outside = Around(back, r, 2, 8);
    EXPECT_GT(button.roughness, 4 * texture.roughness + 2) << r.x() << "," << r.y();
    EXPECT_GT(button.mean, outside.mean + 20) << r.x() << "," << r.y();
    EXPECT_LT(outside.roughness, 2 * texture.roughness + 1) << "paint spills out at " << r.x();
    // The light rim of the bevel runs within two pixels of the hot-spot's top edge.
    const Stats rim = Inside(back, QRect(r.left() + 4, r.top(), r.width() - 8, 3));
    EXPECT_GT(rim.mean, Around(back, r, 3, 6).mean + 40) << r.x() << "," << r.y();
  }
  const Stats music = Inside(back, musicSpot);
  EXPECT_LT(music.roughness, 1.5 * texture.roughness + 0.5);
  EXPECT_NEAR(music.mean, texture.mean, 12);
}

// The controller's hints change the captions of the buttons and nothing else of the backdrop;
// the key hint and the pause caption are pictures of their own.
TEST_F(PictureStoreTest, TheControllersHintsChangeOnlyTheButtons) {
  PictureStore own;
  const PictureStore::PadHints& pad = own.ForPad();
  const QImage keys = store->Background().toImage();
  const QImage buttons = pad.background.toImage();
  ASSERT_EQ(buttons.size(), keys.size());
  QRegion captions;
  for (const MenuSpot& spot : kMenuSpots) {
    if (spot.caption.empty()) continue;
    captions += spot.rect;
    int changed = 0;
    for (int y = spot.rect.top(); y <= spot.rect.bottom(); ++y)
      for (int x = spot.rect.left(); x <= spot.rect.right(); ++x)
        changed += keys.pixel(x, y) != buttons.pixel(x, y) ? 1 : 0;
    EXPECT_GT(changed, 20) << spot.name;
  }
  int outside = 0;
  for (int y = 0; y < keys.height(); ++y)
    for (int x = 0; x < keys.width(); ++x)
      outside += !captions.contains(QPoint(x, y)) && keys.pixel(x, y) != buttons.pixel(x, y);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(pad.keyHint.size(), store->KeyHint().size());
  EXPECT_NE(pad.keyHint.toImage(), store->KeyHint().toImage());

  const QImage pause = pad.pauseCaption.toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(pause.size(), QSize(103, 24));
  int white = 0, clear = 0;
  for (int y = 0; y < pause.height(); ++y)
    for (int x = 0; x < pause.width(); ++x) {
      const QRgb c = pause.pixel(x, y);
      white += qAlpha(c) == 255 && IsWhite(c) ? 1 : 0;
      clear += qAlpha(c) == 0 ? 1 : 0;
    }
  EXPECT_GT(white, 100) << "white letters";
  EXPECT_GT(clear, pause.width() * pause.height() / 2) << "over what lies beneath";
}

TEST_F(PictureStoreTest, PlateIsCalmUnderWhiteTextAndFramedDarker) {
  const QImage plate = store->Plate().toImage();
  const QRect centre(20, 20, 360, 241);
  const Stats middle = Inside(plate, centre);
  int brightest = 0;
  for (int y = centre.top(); y <= centre.bottom(); ++y)
    for (int x = centre.left(); x <= centre.right(); ++x)
      brightest = std::max(brightest, Luma(plate.pixel(x, y)));
  EXPECT_LT(brightest, 110) << "white text needs a dark plate";
  EXPECT_LT(middle.roughness, 2.5);
  const Stats frame = Measure(plate, [](int x, int y) {
    return QRect(3, 3, 394, 275).contains(x, y) && !QRect(8, 8, 384, 265).contains(x, y);
  });
  EXPECT_LT(frame.mean, middle.mean - 8);
}

TEST_F(PictureStoreTest, IconHasAtMostSixteenColours) {
  const QImage icon = store->Icon().toImage();
  QSet<QRgb> colours;
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x) colours.insert(icon.pixel(x, y));
  EXPECT_LE(colours.size(), 16);
  EXPECT_GE(colours.size(), 6) << "an emblem, not a blot";
}

TEST_F(PictureStoreTest, DrawsTheSamePicturesEveryTime) {
  const PictureStore again;
  EXPECT_EQ(again.Background().toImage(), store->Background().toImage());
  EXPECT_EQ(again.Plate().toImage(), store->Plate().toImage());
  EXPECT_EQ(again.Icon().toImage(), store->Icon().toImage());
}

// The textures painted ahead on their own thread, and those painted in place once they are
// taken, give the very pictures a store paints by itself, at every scale.
TEST_F(PictureStoreTest, TexturesPaintedAheadGiveTheSamePictures) {
  for (const qreal ratio : {1.0, 1.5}) {
    SCOPED_TRACE(ratio);
    const PictureStore inPlace(ratio);
    PaintTexturesAhead();
    const PictureStore ahead(ratio);
    const PictureStore afterThem(ratio);
    for (const PictureStore* other : {&ahead, &afterThem}) {
      EXPECT_EQ(other->Background().toImage(), inPlace.Background().toImage());
      EXPECT_EQ(other->Plate().toImage(), inPlace.Plate().toImage());
    }
  }
}

// The store paints on Qt's thread pool: its pictures are those the painters draw here, on the
// test's own thread, at every scale, also when the store is moved before anyone looks at it (as
// the window does when it draws the store anew).
TEST_F(PictureStoreTest, PicturesPaintedOnThePoolAreThoseDrawnInPlace) {
  for (const qreal ratio : {1.0, 1.5}) {
    SCOPED_TRACE(ratio);
    PictureStore moved(ratio);
    const PictureStore pooled = std::move(moved);
    EXPECT_EQ(pooled.Background().toImage(), PaintBackground(ratio));
    EXPECT_EQ(pooled.Plate().toImage(), PaintPlate(ratio));
    EXPECT_EQ(pooled.KeyHint().toImage(), PaintKeyHint(ratio));
    for (int i = 0; i < kPictureCount; ++i)
      EXPECT_EQ(pooled.Tile(static_cast<Picture>(i)).toImage(),
                PaintTile(static_cast<Picture>(i), ratio))
          << i;
    EXPECT_EQ(pooled.Icon().toImage(), PaintIcon());
  }
}

// On a scaled screen every picture is drawn at the device's pixels and keeps its size in layout
// pixels: nothing is stretched when it is shown.
TEST_F(PictureStoreTest, AScaledStoreDrawsAtTheRealResolution) {
  for (const qreal ratio : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(ratio);
    const PictureStore scaled(ratio);
    const int cell = static_cast<int>(20 * ratio);
    for (int i = 0; i < kPictureCount; ++i) {
      const QPixmap& tile = scaled.Tile(static_cast<Picture>(i));
      EXPECT_EQ(tile.size(), QSize(cell, cell)) << i;
      EXPECT_EQ(tile.deviceIndependentSize(), QSizeF(20, 20)) << i;
    }
    EXPECT_EQ(scaled.Background().size(), QSize(800, 640) * ratio);
    EXPECT_EQ(scaled.Background().deviceIndependentSize(), QSizeF(800, 640));
    EXPECT_EQ(scaled.Plate().deviceIndependentSize().width(), 400);
    EXPECT_NEAR(scaled.Plate().deviceIndependentSize().height(), 281, 0.5);  // 421.5 rounds up

    // A wall still glows from its colour at the centre to black at the corners, and the walls
    // differ only in their colour, not in their drawing.
    const QImage wall = scaled.Tile(Picture::b21).toImage();
    EXPECT_EQ(wall.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(wall.pixelColor(cell / 2, cell / 2), QColor(141, 64, 7));
    // The cross of the energy pickup has sharp edges: no shade between white and red.
    const QImage energy = scaled.Tile(Picture::b1).toImage();
    const int middle = cell / 2;
    int between = 0;
    for (int x = 0; x < cell; ++x) {
      const QColor c = energy.pixelColor(x, middle);
      between += (c.red() > 200 && c.green() > 100 && c.green() < 200) ? 1 : 0;
    }
    EXPECT_EQ(between, 0);
  }
}

}  // namespace
}  // namespace zandrel
