#include "display/window_scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace zandrel::testing {
namespace {

// The background is 800 × 640; it fills a 1024 × 768 screen to 83 % of its height.
TEST(WindowScale, TheLayoutFillsTheScreenAsAt1024By768) {
  struct Case {
    double width, height, scale;
  };
  const Case cases[] = {{640, 480, 1},   {800, 600, 1},   {1024, 768, 1},    {1280, 720, 1},
                        {1280, 800, 1},  {1366, 768, 1},  {1920, 1080, 1.5}, {1920, 1200, 1.5},
                        {2560, 1440, 2}, {3840, 2160, 3}, {7680, 4320, 6.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    const double scale = AutoScale({c.width, c.height});
    EXPECT_EQ(scale, c.scale);
    if (scale > 1) {  // an enlarged layout always fits its screen
      EXPECT_LE(800 * scale, c.width);
      EXPECT_LE(640 * scale, c.height);
    }
    // Handheld screens and larger show the whole layout, at least 80 % of their height.
    if (c.height >= 720) {
      EXPECT_LE(640 * scale, c.height);
      EXPECT_GE(640 * scale, 0.8 * c.height);
    }
  }
}

TEST(WindowScale, TheOptionTakesAutoOrAHalfStep) {
  const auto automatic = ParseScale("auto");
  ASSERT_TRUE(automatic.has_value());
  EXPECT_FALSE(automatic->has_value());
  for (const double n : {1.0, 1.5, 2.0, 3.0, 8.0}) {
    const auto fixed = ParseScale(std::to_string(n));
    ASSERT_TRUE(fixed.has_value()) << n;
    EXPECT_EQ(*fixed, n);
  }
  EXPECT_EQ(*ParseScale("1.5"), 1.5);
  for (const char* bad : {"", "0", "0.5", "1.25", "9", "two", "2x", "-1", "nan", "inf"}) {
    EXPECT_FALSE(ParseScale(bad).has_value()) << bad;
  }
}

// A fixed scale larger than the screen holds would crop the layout: it gives way to the largest
// that fits, and says so in one line.
TEST(WindowScale, AFixedScaleLargerThanTheScreenIsClampedWithOneLine) {
  struct Case {
    double wanted;
    std::optional<DesktopScreen> screen;
    double scale;
  };
  const Case cases[] = {
      {3, DesktopScreen{1024, 768}, 1},
      {2, DesktopScreen{1920, 1080}, 1.5},
      {8, DesktopScreen{3840, 2160}, 3},
      {1.5, DesktopScreen{1920, 1080}, 1.5},
      {1, DesktopScreen{640, 480}, 1},
      {2, DesktopScreen{2560, 1440}, 2},
      {4, std::nullopt, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "--scale " << c.wanted);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(FitScaleToScreen(c.wanted, c.screen), c.scale);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (c.scale < c.wanted) {
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
      EXPECT_NE(said.find("--scale"), std::string::npos) << said;
    } else {
      EXPECT_EQ(said, "");
    }
  }
}

}  // namespace
}  // namespace zandrel::testing
