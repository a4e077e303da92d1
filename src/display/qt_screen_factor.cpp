#include "qt_screen_factor.h"

#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace zandrel {

QSize PlatformScreenSize(const QScreen& screen) {
  const QPlatformScreen* platform = screen.handle();
  return platform != nullptr ? platform->geometry().size() : QSize();
}

double QtScreenFactor(const QScreen& screen) {
  return QHighDpiScaling::factor(&screen);
}

void SetQtScreenFactor(QScreen& screen, double factor) {
  QHighDpiScaling::setScreenFactor(&screen, factor);
  // Qt tells a window's widgets of a new device pixel ratio only when the window changes screens:
  // told the same, they drop the buffer drawn at the old ratio and draw the whole window anew.
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (window->screen() == &screen) emit window->screenChanged(&screen);
  }
}

}  // namespace zandrel
