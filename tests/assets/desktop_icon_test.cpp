/*
 * Checks the painted desktop icon at each size for its outline, at 16 pixels for its contrast, and
 * against the SVG version as an outside renderer draws it. The checks use thresholds on pixel
 * values rather than stored reference images, so small changes in drawing pass.
 */
#include "assets/desktop_icon.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <string>

namespace zandrel {
namespace {

constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

// Takes a plain function pointer, so only lambdas without captures can be passed.
int CountPixels(const QImage& image, bool (*test)(QColor)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += test(image.pixelColor(x, y)) ? 1 : 0;
  return count;
}

TEST(DesktopIcon, EverySizeIsATileOnATransparentSurround) {
  for (int size : kSizes) {
    SCOPED_TRACE(size);
    const QImage icon = PaintDesktopIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    ASSERT_TRUE(icon.hasAlphaChannel());
    const int last = size - 1;
    // Corners must be fully transparent and the centre fully opaque.
    for (QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
      EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 8)), 255) << "the tile reaches the top edge";
  }
}

// At 16 × 16 the craft must still stand out: white barrels and a red body over the dark floor.
TEST(DesktopIcon, TheCraftStandsOutAtSixteenPixels) {
  const QImage icon = PaintDesktopIcon(16);
  // Bright and nearly grey pixels count: (200, 200, 200) has value 200 and saturation 0.
  const int light = CountPixels(
      icon, [](QColor c) { return c.alpha() == 255 && c.value() > 180 && c.saturation() < 80; });
  // Red must exceed three times green: (180, 40, 30) counts, as 180 > 120, but (180, 70, 30) does
  // not.
  const int red = CountPixels(
      icon, [](QColor c) { return c.alpha() == 255 && c.red() > 140 && c.red() > 3 * c.green(); });
  EXPECT_GE(light, 6) << "barrels";
  EXPECT_GE(red, 12) << "ring body";
}

// The SVG is drawn from the same shapes: rendered by librsvg it matches the painted icon.
TEST(DesktopIcon, TheSvgLooksLikeThePaintedIcon) {
  if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "rsvg-convert (librsvg2-bin) is not installed";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QFile svg(dir.filePath("icon.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(DesktopIconSvg());
  // Closing writes out the buffered data before the other process opens the file.
  svg.close();
  const std::string command = "rsvg-convert -w 64 -h 64 -o '" +
                              dir.filePath("svg.png").toStdString() + "' '" +
                              svg.fileName().toStdString() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const QImage rendered = QImage(dir.filePath("svg.png")).convertToFormat(QImage::Format_ARGB32);
  const QImage painted = PaintDesktopIcon(64);
  ASSERT_EQ(rendered.size(), painted.size());
  long total = 0;
  int far = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QRgb a = rendered.pixel(x, y);
      const QRgb b = painted.pixel(x, y);
      // Sums the differences of four channels, so it runs from 0 to 1020; above 96 a pixel counts
      // as plainly different.
      const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                    std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
      total += d;
      far += d > 96 ? 1 : 0;
    }
  EXPECT_LT(static_cast<double>(total) / (64 * 64 * 4), 4.0) << "mean difference per channel";
  // The division is in integers and gives 40, so at most 39 pixels may differ plainly.
  EXPECT_LT(far, 64 * 64 / 100) << "pixels that differ plainly";
}

}  // namespace
}  // namespace zandrel
