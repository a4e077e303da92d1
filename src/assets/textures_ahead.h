#pragma once

#include <QImage>

namespace zandrel {

// The cloudy textures under the backdrop and the plate, at one pixel to a unit.
struct Textures {
  QImage backdrop;
  QImage plate;
};

// Starts painting the textures on a thread of their own, with fontconfig's set-up beside them
// (the first letters the backdrop draws would wait on it): called before the application object
// exists, the work runs while Qt starts. Call it once, from the thread that makes the stores.
// The textures are set pixel by pixel: a QPainter there would read the application's font while
// the application is still being made.
void PaintTexturesAhead();

// The textures painted ahead, once they are done, the first time it is called; painted here and
// now when none were started or the first ones were taken.
Textures TakeTextures();

}  // namespace zandrel
