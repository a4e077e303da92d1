#include "screen_scale_follower.h"

#include <QScreen>
#include <QtMath>

#include "qt_screen_factor.h"

namespace zandrel {

// The first time a screen is seen, Qt's factor on it is the start scale times the desktop's own.
double ScreenScaleFollower::DesktopFactor(const QScreen& screen) {
  const auto [it, added] = desktopFactors.try_emplace(screen.name(), 1.0);
  if (added) it->second = QtScreenFactor(screen) / start.atStart;
  return it->second;
}

bool ScreenScaleFollower::Follow(QScreen& screen) {
  if (!start.automatic) return false;
  const QSize pixels = PlatformScreenSize(screen);
  if (pixels.isEmpty()) return false;
  const double desktop = DesktopFactor(screen);
  const double wanted = AutoScale({pixels.width() / desktop, pixels.height() / desktop});
  if (qFuzzyCompare(QtScreenFactor(screen), desktop * wanted)) return false;
  SetQtScreenFactor(screen, desktop * wanted / start.atStart);
  return true;
}

}  // namespace zandrel
