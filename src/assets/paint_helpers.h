#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <cstdint>
#include <vector>

namespace zandrel {

// a + (b − a) × t, channel by channel.
QColor Blend(const QColor& a, const QColor& b, float t);

// `width` one-pixel rings inside `r`, each lit on its top and left edge and shaded on its bottom
// and right edge; the light and dark colours may be translucent to let a texture show through.
void DrawBevel(QPainter& painter, const QRect& r, const QColor& light, const QColor& dark,
               int width);
void DrawBevel(QImage& image, const QRect& r, const QColor& light, const QColor& dark, int width,
               qreal scale = 1);

// A rectangle of picture units on an image drawn at `scale` device pixels to a unit. Its edges
// are rounded one by one, so that rectangles that meet in units meet on the image too.
QRect Scaled(const QRect& r, qreal scale);

// A picture drawn at one pixel to a unit, enlarged smoothly to `scale`: for soft textures only.
QImage Enlarged(QImage image, qreal scale);

// Lays `colour`, translucent or not, over the pixels of `r` in an RGB32 image. Cheaper than a
// painter for the long thin strips of bevels and shadows.
void BlendRect(QImage& image, const QRect& r, const QColor& colour);

// The window's default family at a pixel height, bold.
QFont MenuFont(int pixelSize);

// An opaque RGB32 image of the given size filled with one colour.
QImage FilledImage(int width, int height, const QColor& colour);

// Colours a field of samples row by row: each sample t (0 … 1, stretched by `contrast` around
// 0.5) picks a colour between `low` and `high`.
QImage Colourise(const std::vector<float>& field, int width, int height, const QColor& low,
                 const QColor& high, float contrast);

// Colours a ValueNoise field: each sample t (0 … 1, stretched by `contrast` around 0.5)
// picks a colour between `low` and `high`.
QImage TextureImage(int width, int height, std::uint32_t seed, float cellSize, const QColor& low,
                    const QColor& high, float contrast);

}  // namespace zandrel
