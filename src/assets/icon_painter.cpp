/*
 * Paints a small icon and reduces it to a palette computed from its own pixels. PaintIcon layers
 * wall blocks and the craft over a texture, then hands the picture to MedianCutPalette, which
 * splits its colours into boxes and averages each box. The palette has to be taken after the last
 * drawing step, or colours drawn later would have no part in it.
 */
#include "icon_painter.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "paint_helpers.h"
#include "tile_painter.h"

namespace zandrel {

namespace {

using Colour = std::array<int, 3>;

// Returns the channel (0 red, 1 green, 2 blue) with the widest spread and puts that spread in
// `range`; on a tie the earlier channel wins. The box must not be empty, as its minimum and
// maximum are dereferenced.
int WidestChannel(const std::vector<Colour>& box, int& range) {
  int best = 0;
  range = -1;
  for (int c = 0; c < 3; ++c) {
    auto [lo, hi] = std::minmax_element(
        box.begin(), box.end(), [c](const Colour& a, const Colour& b) { return a[c] < b[c]; });
    if ((*hi)[c] - (*lo)[c] > range) {
      range = (*hi)[c] - (*lo)[c];
      best = c;
    }
  }
  return best;
}

QRgb Average(const std::vector<Colour>& box) {
  long sum[3] = {0, 0, 0};
  for (const Colour& c : box)
    for (int k = 0; k < 3; ++k) sum[k] += c[k];
  const long n = static_cast<long>(box.size());
  return qRgb(static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n),
              static_cast<int>(sum[2] / n));
}

}  // namespace

QList<QRgb> MedianCutPalette(const QImage& image, int count) {
  std::vector<std::vector<Colour>> boxes(1);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      boxes[0].push_back({qRed(c), qGreen(c), qBlue(c)});
    }
  while (static_cast<int>(boxes.size()) < count) {
    // Split the box whose colours spread furthest, at the median of that spread.
    int target = -1;
    int targetRange = 0;
    int channel = 0;
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i) {
      int range = 0;
      const int c = WidestChannel(boxes[i], range);
      // A box of identical colours has range 0 and is not chosen, so a split always has two or
      // more pixels and leaves at least one in each half.
      if (boxes[i].size() > 1 && range > targetRange) {
        target = i;
        targetRange = range;
        channel = c;
      }
    }
    // Every box is down to a single colour, so the palette ends up shorter than `count`.
    if (target < 0) break;
    std::vector<Colour>& box = boxes[target];
    std::sort(box.begin(), box.end(),
              [channel](const Colour& a, const Colour& b) { return a[channel] < b[channel]; });
    // The median goes by pixel count, duplicates included: five pixels split into two and three.
    // The upper half is copied out before the resize drops it, and `box` may dangle once push_back
    // grows the vector.
    std::vector<Colour> upper(box.begin() + static_cast<long>(box.size() / 2), box.end());
    box.resize(box.size() / 2);
    boxes.push_back(std::move(upper));
  }
  QList<QRgb> palette;
  for (const auto& box : boxes) palette.append(Average(box));
  return palette;
}

QImage PaintIcon() {
  QImage image = TextureImage(32, 32, 0x2b91, 12.0f, QColor(40, 4, 6), QColor(112, 20, 18), 1.6f);
  QPainter p(&image);
  // A corner of the maze: walls along the top and down the left side.
  const QImage wall = WallBlock(QColor(141, 64, 7), 8);
  for (int x = 0; x < 32; x += 8) p.drawImage(x, 0, wall);
  for (int y = 8; y < 32; y += 8) p.drawImage(0, y, wall);
  // The transforms act on a point from the last call to the first: the craft's (10, 10) lands on
  // (20, 20), and its (10, 0) becomes (0, -11) after scaling, then (11, 0) after the turn, and
  // ends at (31, 20).
  p.translate(20.0, 20.0);
  p.rotate(90.0);
  p.scale(1.1, 1.1);
  p.translate(-10.0, -10.0);
  DrawPlayerCraft(p, QColor(168, 24, 22), QColor(255, 150, 96));
  p.end();
  const QImage quantised = image.convertToFormat(QImage::Format_Indexed8,
                                                 MedianCutPalette(image, 16), Qt::ThresholdDither);
  return quantised.convertToFormat(QImage::Format_RGB32);
}

}  // namespace zandrel
