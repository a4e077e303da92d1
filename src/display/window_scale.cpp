/*
 * Chooses the scale of the game's window and hands it to Qt through QT_SCALE_FACTOR, which Qt
 * reads as the application starts, so ApplyWindowScale must run before that. A number given with
 * --scale is checked and lowered to what the probed screen holds. Without the option a
 * QT_SCALE_FACTOR already set is left alone; otherwise the largest half step that fits is worked
 * out from the screen. A malformed value gives nullopt and leaves the environment as it was.
 */
#include "window_scale.h"

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zandrel {

namespace {

constexpr double kBackgroundWidth = 800;
constexpr double kBackgroundHeight = 640;
constexpr double kLargestScale = 8;

// In half steps a cell of 20 pixels stays a whole number of device pixels (30 at 1.5).
double HalfStepBelow(double x) {
  return std::floor(x * 2.0) / 2.0;
}

struct ScaleArgument {
  bool given = false;
  std::string value;
};

ScaleArgument FindScaleArgument(int argc, char** argv) {
  ScaleArgument found;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--scale") {
      // A --scale with nothing after it gets an empty value, which ParseScale refuses. When the
      // option is repeated, the last one counts.
      found = {true, i + 1 < argc ? argv[i + 1] : ""};
      ++i;
    } else if (arg.starts_with("--scale=")) {
      found = {true, std::string(arg.substr(8))};
    }
  }
  return found;
}

void SetQtScale(double scale) {
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
}

}  // namespace

double AutoScale(DesktopScreen screen) {
  // The tighter side decides: 1920 x 1080 gives the smaller of 2.4 and 1.6875, hence 1.5. A screen
  // smaller than the background still gets 1.
  const double fit = std::min(screen.width / kBackgroundWidth, screen.height / kBackgroundHeight);
  return std::clamp(HalfStepBelow(fit), 1.0, kLargestScale);
}

double FitScaleToScreen(double wanted, std::optional<DesktopScreen> screen) {
  if (!screen) return wanted;
  const double largest = AutoScale(*screen);
  if (wanted <= largest) return wanted;
  std::fprintf(stderr,
               "zandrel: --scale %g does not fit the %g x %g screen; the game uses %g, the largest "
               "that fits\n",
               wanted, screen->width, screen->height, largest);
  return largest;
}

// The outer optional is empty for malformed text, the inner one for auto, so callers must test the
// two apart.
std::optional<std::optional<double>> ParseScale(std::string_view text) {
  if (text == "auto") return std::optional<double>();
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  if (copy.empty() || end != copy.c_str() + copy.size()) return std::nullopt;
  // The range is tested in the negative so that NaN is refused too. 1.25 fails because the half
  // step below it is 1.
  if (!(value >= 1 && value <= kLargestScale) || HalfStepBelow(value) != value) {
    return std::nullopt;
  }
  return std::optional<double>(value);
}

std::optional<LayoutScale> ApplyWindowScale(int argc, char** argv) {
  const ScaleArgument argument = FindScaleArgument(argc, argv);
  std::optional<double> fixed;
  if (argument.given) {
    const auto parsed = ParseScale(argument.value);
    if (!parsed) {
      std::fprintf(stderr, "zandrel: --scale takes auto or 1, 1.5, 2 … 8, not '%s'\n",
                   argument.value.c_str());
      return std::nullopt;
    }
    fixed = *parsed;
  }
  if (fixed) {
    const double scale = FitScaleToScreen(*fixed, ProbeDesktopScreen());
    SetQtScale(scale);
    return LayoutScale{scale, false};
  }
  // The player's or the desktop's own Qt scale is already what they chose.
  if (!argument.given && qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return LayoutScale{};
  const auto screen = ProbeDesktopScreen();
  const double scale = screen ? AutoScale(*screen) : 1.0;
  // Set even at 1: an automatic scale asked for by name replaces one the player had set.
  SetQtScale(scale);
  return LayoutScale{scale, true};
}

}  // namespace zandrel
