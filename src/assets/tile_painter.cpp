#include "tile_painter.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>
#include <algorithm>
#include <cmath>

#include "paint_helpers.h"

namespace zandrel {

namespace {

constexpr int kSize = kCellSize;

// How far a pixel of a size × size block lies from the centre: 0 for the four centre pixels,
// 1 at the corners. Half square, half round distance, so the glow keeps a block's shape
// while only the corners go fully dark.
float WallDistance(int x, int y, int size) {
  const float half = static_cast<float>(size) * 0.5f;
  const float px = std::abs(static_cast<float>(x) + 0.5f - half);
  const float py = std::abs(static_cast<float>(y) + 0.5f - half);
  const float square = std::max(px, py) / (half - 0.5f);
  const float round = std::hypot(px, py) / ((half - 0.5f) * std::sqrt(2.0f));
  const float d = 0.5f * (square + round);
  const float centre = 0.5f / (half - 0.5f);
  return std::clamp((d - centre) / (1.0f - centre), 0.0f, 1.0f);
}

float WallGlow(int x, int y, int size) {
  return std::pow(1.0f - WallDistance(x, y, size), 0.75f);
}

QImage Rotated(const QImage& up, int quarterTurns) {
  if (quarterTurns == 0) return up;
  return up.transformed(QTransform().rotate(90.0 * quarterTurns));
}

int Pixels(qreal scale) {
  return static_cast<int>(std::lround(kSize * scale));
}

QImage Canvas(qreal scale) {
  return FilledImage(Pixels(scale), Pixels(scale), Qt::black);
}

// A painter that draws in the tile's 20 × 20 units onto a canvas of the real resolution.
void ScaleTo(QPainter& p, qreal scale) {
  p.scale(scale, scale);
}

QImage Energy(qreal scale) {
  QImage image = Canvas(scale);
  QPainter p(&image);
  ScaleTo(p, scale);
  p.fillRect(0, 0, kSize, kSize, QColor(246, 246, 244));
  DrawBevel(p, QRect(0, 0, kSize, kSize), QColor(255, 255, 255), QColor(182, 182, 186), 1);
  const QColor rim(150, 8, 8);
  p.fillRect(7, 3, 6, 14, rim);
  p.fillRect(3, 7, 14, 6, rim);
  const QColor red(226, 24, 20);
  p.fillRect(8, 4, 4, 12, red);
  p.fillRect(4, 8, 12, 4, red);
  p.fillRect(8, 8, 4, 1, QColor(246, 92, 80));
  p.fillRect(8, 4, 1, 4, QColor(246, 92, 80));
  p.fillRect(4, 8, 4, 1, QColor(246, 92, 80));
  return image;
}

// Nested squares, brightest in the middle: ring r holds the pixels r steps out from the centre
// four, drawn from the outside in.
QImage Bonus(qreal scale) {
  QImage image = Canvas(scale);
  QPainter p(&image);
  ScaleTo(p, scale);
  const QColor inner(255, 255, 226);
  const QColor outer(196, 128, 0);
  for (int ring = kSize / 2 - 2; ring >= 0; --ring) {
    // Rings in pairs give the nested squares; every second one a shade darker.
    const int pair = ring / 2;
    const float t = std::pow(static_cast<float>(pair) / 4.0f, 0.9f);
    QColor c = Blend(inner, outer, t);
    if (ring % 2 == 1) c = c.darker(112);
    if (ring == kSize / 2 - 2) c = QColor(132, 80, 0);
    const int edge = kSize / 2 - 1 - ring;
    p.fillRect(QRect(edge, edge, kSize - 2 * edge, kSize - 2 * edge), c);
  }
  return image;
}

void DrawCartridge(QPainter& p, float x) {
  QLinearGradient brass(x - 1.8, 0, x + 1.8, 0);
  brass.setColorAt(0.0, QColor(150, 104, 0));
  brass.setColorAt(0.35, QColor(255, 236, 110));
  brass.setColorAt(1.0, QColor(168, 120, 0));
  p.setPen(QPen(QColor(70, 44, 0), 0.6));
  p.setBrush(brass);
  QPainterPath bullet;
  bullet.moveTo(x - 1.6, -3.0);
  bullet.cubicTo(x - 1.6, -6.5, x, -7.6, x, -7.6);
  bullet.cubicTo(x, -7.6, x + 1.6, -6.5, x + 1.6, -3.0);
  bullet.closeSubpath();
  p.drawPath(bullet);
  p.drawRect(QRectF(x - 1.8, -3.0, 3.6, 8.4));
  p.setBrush(QColor(120, 84, 0));
  p.drawRect(QRectF(x - 2.0, 5.2, 4.0, 1.4));
}

QImage Ammo(qreal scale) {
  QImage image = Canvas(scale);
  QPainter p(&image);
  ScaleTo(p, scale);
  p.setRenderHint(QPainter::Antialiasing);
  p.translate(10.0, 10.5);
  p.rotate(28.0);
  for (float x : {-5.0f, 0.0f, 5.0f}) DrawCartridge(p, x);
  return image;
}

const QColor kPlayerBody(178, 26, 22);
const QColor kPlayerCore(255, 150, 96);

QImage Craft(const QColor& body, const QColor& core, int quarterTurns, qreal scale) {
  QImage image = Canvas(scale);
  {
    QPainter p(&image);
    ScaleTo(p, scale);
    DrawCraft(p, body, core);
  }
  return Rotated(image, quarterTurns);
}

QImage PlayerCraft(int quarterTurns, qreal scale) {
  QImage image = Canvas(scale);
  {
    QPainter p(&image);
    ScaleTo(p, scale);
    DrawPlayerCraft(p, kPlayerBody, kPlayerCore);
  }
  return Rotated(image, quarterTurns);
}

// A dot lit from its centre inside a light outline: the outline keeps the dot's edge brighter
// than the black board and than the brightest wall beside it.
void DrawShotDot(QPainter& p, QPointF centre, const QColor& colour) {
  constexpr double kRadius = 2.2;
  constexpr double kOutline = 0.8;
  QRadialGradient glow(centre, kRadius);
  glow.setColorAt(0.0, Blend(colour, Qt::white, 0.75f));
  glow.setColorAt(0.5, colour);
  glow.setColorAt(1.0, colour);
  p.setPen(QPen(Blend(colour, Qt::white, 0.5f), kOutline));
  p.setBrush(glow);
  p.drawEllipse(centre, kRadius - kOutline / 2, kRadius - kOutline / 2);
}

// Shots travelling up or down are two dots side by side, in line with the two barrels.
QImage Shot(const QColor& colour, int quarterTurns, qreal scale) {
  QImage image = Canvas(scale);
  {
    QPainter p(&image);
    ScaleTo(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    DrawShotDot(p, QPointF(7.0, 10.0), colour);
    DrawShotDot(p, QPointF(13.0, 10.0), colour);
  }
  return Rotated(image, quarterTurns);
}

// The grey wall lives in an 8-bit palette: 256 shades from black up to its centre colour.
QImage PaletteWall(const QColor& centre, int size) {
  QImage image(size, size, QImage::Format_Indexed8);
  QList<QRgb> table;
  for (int k = 0; k < 256; ++k)
    table.append(Blend(Qt::black, centre, static_cast<float>(k) / 255.0f).rgb());
  image.setColorTable(table);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.setPixel(x, y, static_cast<uint>(std::lround(WallGlow(x, y, size) * 255.0f)));
  return image.convertToFormat(QImage::Format_RGB32);
}

const QColor kEnemyBody(112, 126, 26);
const QColor kEnemyCore(214, 230, 120);
const QColor kEnemyShot(255, 34, 26);
const QColor kPlayerShot(255, 226, 0);

}  // namespace

void DrawCraft(QPainter& painter, const QColor& body, const QColor& core) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(10.0, 11.5);
  const double outer = 7.2;
  const double inner = 2.9;
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  ring.addEllipse(centre, inner, inner);
  // Shaded as a tube: dark at both rims, lit along the middle, the same from every side so
  // that the turned pictures keep their light.
  QRadialGradient tube(centre, outer);
  tube.setColorAt(inner / outer, body.darker(170));
  tube.setColorAt(0.58, body);
  tube.setColorAt(0.70, Blend(body, Qt::white, 0.28f));
  tube.setColorAt(0.84, body);
  tube.setColorAt(1.0, body.darker(230));
  painter.setPen(QPen(body.darker(420), 0.8));
  painter.setBrush(tube);
  painter.drawPath(ring);

  QRadialGradient light(centre, inner);
  light.setColorAt(0.0, core);
  light.setColorAt(0.6, Blend(core, body, 0.5f));
  light.setColorAt(1.0, body.darker(300));
  painter.setPen(Qt::NoPen);
  painter.setBrush(light);
  painter.drawEllipse(centre, 2.0, 2.0);

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int x : {6, 12}) {
    painter.fillRect(QRect(x, 1, 2, 9), Qt::white);
    painter.fillRect(QRect(x, 9, 2, 1), QColor(196, 196, 196));
  }
  painter.restore();
}

// Two swept fins behind the ring and a pointed nose between the barrels: the player's craft
// keeps the ring and the barrels of every craft and adds an outline of its own, so that it is
// told from an enemy by its shape as well as its colour.
void DrawPlayerCraft(QPainter& painter, const QColor& body, const QColor& core) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor edge = Blend(body, Qt::white, 0.35f);
  painter.setPen(QPen(edge, 0.9));
  painter.setBrush(body);
  for (const double side : {-1.0, 1.0}) {
    QPainterPath fin;
    fin.moveTo(10.0 + side * 4.0, 12.0);
    fin.lineTo(10.0 + side * 9.4, 19.4);
    fin.lineTo(10.0 + side * 3.0, 17.6);
    fin.closeSubpath();
    painter.drawPath(fin);
  }
  QPainterPath nose;
  nose.moveTo(8.4, 6.0);
  nose.lineTo(10.0, 1.0);
  nose.lineTo(11.6, 6.0);
  nose.closeSubpath();
  painter.drawPath(nose);
  painter.restore();
  DrawCraft(painter, body, core);
}

QImage WallBlock(const QColor& centre, int size) {
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      image.setPixel(x, y, Blend(Qt::black, centre, WallGlow(x, y, size)).rgb());
  return image;
}

QImage PaintTile(Picture p, qreal scale) {
  const int size = Pixels(scale);
  switch (p) {
    case Picture::b1:
      return Energy(scale);
    case Picture::b9:
      return Bonus(scale);
    case Picture::b10:
      return Ammo(scale);
    case Picture::b11:
      return Craft(kEnemyBody, kEnemyCore, 0, scale);
    case Picture::b12:
      return Craft(kEnemyBody, kEnemyCore, 1, scale);
    case Picture::b13:
      return Craft(kEnemyBody, kEnemyCore, 2, scale);
    case Picture::b14:
      return Craft(kEnemyBody, kEnemyCore, 3, scale);
    case Picture::b21:
      return WallBlock(QColor(141, 64, 7), size);
    case Picture::b22:
      return PaletteWall(QColor(140, 140, 140), size);
    case Picture::b23:
      return WallBlock(QColor(148, 104, 0), size);
    case Picture::b24:
      return WallBlock(QColor(121, 27, 93), size);
    case Picture::b25:
      return WallBlock(QColor(82, 27, 121), size);
    case Picture::b41:
      return PlayerCraft(0, scale);
    case Picture::b42:
      return PlayerCraft(1, scale);
    case Picture::b43:
      return PlayerCraft(2, scale);
    case Picture::b44:
      return PlayerCraft(3, scale);
    case Picture::b81:
      return Shot(kEnemyShot, 0, scale);
    case Picture::b82:
      return Shot(kEnemyShot, 1, scale);
    case Picture::b85:
      return Shot(kPlayerShot, 0, scale);
    case Picture::b86:
      return Shot(kPlayerShot, 1, scale);
  }
  return Canvas(scale);
}

}  // namespace zandrel
