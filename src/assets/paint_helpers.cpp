/*
 * Small painting tools for pictures built in code: colour mixing, bevels, scaling from picture
 * units to device pixels, and noise turned into texture. Both bevel functions share one routine
 * for the ring geometry and differ only in how they fill an edge. The image version sends each
 * edge through the scaling and then the blending, which writes scan lines directly and so needs
 * 32-bit pixels. Textures go from a noise field through a table of shades.
 */
#include "paint_helpers.h"

#include <algorithm>
#include <cmath>

#include "value_noise.h"

namespace zandrel {

// `t` is not clamped; outside 0 … 1 a channel can leave 0 … 255, which QColor does not accept.
// Halves round away from zero: 10 to 20 at 0.25 gives 13.
QColor Blend(const QColor& a, const QColor& b, float t) {
  auto mix = [t](int x, int y) {
    return static_cast<int>(std::lround(static_cast<float>(x) + static_cast<float>(y - x) * t));
  };
  return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()),
                mix(a.alpha(), b.alpha()));
}

namespace {

// The four edges of ring k of a bevel inside r: top and left lit, bottom and right shaded.
template <typename Fill>
void BevelRings(const QRect& r, int width, Fill fill) {
  for (int k = 0; k < width; ++k) {
    const QRect ring = r.adjusted(k, k, -k, -k);
    // The edges do not overlap, so a translucent colour is never laid twice on a pixel. In a ring
    // 20 wide the top stops at column 18 and the right edge takes column 19.
    fill(QRect(ring.left(), ring.top(), ring.width() - 1, 1), true);
    fill(QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), true);
    fill(QRect(ring.left() + 1, ring.bottom(), ring.width() - 1, 1), false);
    fill(QRect(ring.right(), ring.top(), 1, ring.height() - 1), false);
  }
}

}  // namespace

void DrawBevel(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark,
               int width) {
  BevelRings(r, width,
             [&](const QRect& edge, bool lit) { painter.fillRect(edge, lit ? light : dark); });
}

void DrawBevel(QImage& image, const QRect& r, const QColor& light, const QColor& dark, int width,
               qreal scale) {
  BevelRings(r, width, [&](const QRect& edge, bool lit) {
    BlendRect(image, Scaled(edge, scale), lit ? light : dark);
  });
}

QRect Scaled(const QRect& r, qreal scale) {
  if (scale == 1) return r;
  auto at = [scale](int units) { return static_cast<int>(std::lround(units * scale)); };
  // QRect's right and bottom are inclusive, so the far edge is rounded as left + width and then
  // stepped back by one. At scale 1.5, units 1 and 2 become pixels 2 and 3–4: unequal widths, but
  // no gap.
  return QRect(QPoint(at(r.left()), at(r.top())),
               QPoint(at(r.left() + r.width()) - 1, at(r.top() + r.height()) - 1));
}

QImage Enlarged(QImage image, qreal scale) {
  if (scale == 1) return image;
  const QSize size(static_cast<int>(std::lround(image.width() * scale)),
                   static_cast<int>(std::lround(image.height() * scale)));
  return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void BlendRect(QImage& image, const QRect& r, const QColor& colour) {
  // Parts outside the image are dropped; if nothing is left, the loops do not run.
  const QRect clipped = r & image.rect();
  const int a = colour.alpha();
  // The colour's share is the same for every pixel, so it is multiplied out once.
  const int sr = colour.red() * a, sg = colour.green() * a, sb = colour.blue() * a;
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      const QRgb d = line[x];
      // Red 200 at alpha 128 over 100 gives (25600 + 12700) / 255 = 150. qRgb makes the result
      // opaque.
      line[x] = qRgb((sr + qRed(d) * (255 - a)) / 255, (sg + qGreen(d) * (255 - a)) / 255,
                     (sb + qBlue(d) * (255 - a)) / 255);
    }
  }
}

QFont MenuFont(int pixelSize) {
  QFont font("MS Sans Serif");
  font.setBold(true);
  font.setPixelSize(pixelSize);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QImage FilledImage(int width, int height, const QColor& colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

QImage Colourise(const std::vector<float>& field, int width, int height, const QColor& low,
                 const QColor& high, float contrast) {
  // Blending 256 shades once leaves only a table lookup for each pixel.
  QRgb shades[256];
  for (int k = 0; k < 256; ++k) shades[k] = Blend(low, high, static_cast<float>(k) / 255.0f).rgb();
  QImage image(width, height, QImage::Format_RGB32);
  const float scale = contrast * 255.0f;
  // Keeps a sample of 0.5 at the middle shade whatever the contrast. At contrast 2, samples up to
  // 0.25 land on `low` and from 0.75 on `high`; the clamp below holds the rest inside the table.
  const float offset = 127.5f - 0.5f * scale;
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // The field must hold at least width × height samples, without padding between rows.
    const float* src = &field[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x)
      line[x] = shades[std::min(std::max(static_cast<int>(src[x] * scale + offset), 0), 255)];
  }
  return image;
}

QImage TextureImage(int width, int height, std::uint32_t seed, float cellSize, const QColor& low,
                    const QColor& high, float contrast) {
  // The field is made with the same width and height that Colourise uses to step through it; the
  // two must stay equal.
  return Colourise(ValueNoise(seed).Fbm(width, height, cellSize, 6), width, height, low, high,
                   contrast);
}

}  // namespace zandrel
