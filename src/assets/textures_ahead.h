#pragma once

#include <QImage>

namespace zandrel {

// The cloudy texture under the backdrop, at one pixel to a unit. The plate's is painted with the
// plate, when a panel first shows it.
struct Textures {
  QImage backdrop;
};

// Starts painting the texture on a thread of its own, with fontconfig's set-up beside it
// (the first letters the backdrop draws would wait on it): called before the application object
// exists, the work runs while Qt starts.
// The texture is set pixel by pixel: a QPainter there would read the application's font while
// the application is still being made.
void PaintTexturesAhead();

// The textures painted ahead, once they are done, the first time it is called; painted here and
// now when none were started or the first ones were taken. Any thread may call it.
Textures TakeTextures();

}  // namespace zandrel
