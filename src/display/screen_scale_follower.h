#pragma once

#include <QString>
#include <map>

#include "window_scale.h"

class QScreen;

namespace zandrel {

// An automatic scale follows the screen: when a screen changes size, or the window moves to
// another one, the screen gets the scale AutoScale gives its new size in the desktop's own units.
// The desktop's own factor stays as Qt found it on the screen, so it is never applied twice. A
// fixed scale never changes.
class ScreenScaleFollower {
 public:
  explicit ScreenScaleFollower(LayoutScale start = {}) : start(start) {}

  // True when Qt's factor on the screen changed.
  bool Follow(QScreen& screen);

 private:
  double DesktopFactor(const QScreen& screen);

  LayoutScale start;
  // By screen name, as Qt keeps its screen factors: a monitor plugged in again keeps its own.
  std::map<QString, double> desktopFactors;
};

}  // namespace zandrel
