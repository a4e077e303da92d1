#pragma once

#include <QByteArray>
#include <QImage>

namespace zandrel {

// The icon the desktop shows for the game, drawn from one list of shapes: the player's craft in
// a corner of the maze, as on the window icon, on a rounded tile with a transparent surround.
// `size` is the edge length in pixels; the shapes are laid out to stay readable at 16.
QImage PaintDesktopIcon(int size);

// The same shapes as a scalable SVG document.
QByteArray DesktopIconSvg();

}  // namespace zandrel
