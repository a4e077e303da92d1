#pragma once

#include <QSize>

class QScreen;

namespace zandrel {

// Qt's own scale factor on a screen, read and changed while the game runs. Qt has no public call
// for that, so these reach into its private API: the build is tied to the Qt version it was made
// with.

// The screen's size in the platform's own pixels, before Qt's factor divides it.
QSize PlatformScreenSize(const QScreen& screen);

// Qt's whole factor on the screen: layout pixels to the platform's pixels.
double QtScreenFactor(const QScreen& screen);

// Replaces the screen's own share of Qt's factor (the desktop's, at first), which Qt multiplies by
// the factor the application started with, lays the screen out anew and has the windows on it
// drawn anew.
void SetQtScreenFactor(QScreen& screen, double factor);

}  // namespace zandrel
