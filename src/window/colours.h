#pragma once

#include <QColor>

namespace zandrel {

// The window's named colours: the captions, the panels and the gauges.
inline const QColor kWhite(255, 255, 255);
inline const QColor kYellow(255, 255, 0);
inline const QColor kOlive(128, 128, 0);
inline const QColor kGreen(0, 128, 0);
inline const QColor kNavy(0, 0, 128);
inline const QColor kGrey(128, 128, 128);

}  // namespace zandrel
