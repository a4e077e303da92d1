#pragma once

// The display room: the layout's scale, the screen asked of the display server before Qt starts,
// and the scale that follows the screen while the game runs. It uses Qt's GUI module and the
// display servers' client libraries; Qt's private API is reached here, in qt_screen_factor.cpp,
// and nowhere else. It uses no other room.

#include <optional>
#include <string>
#include <string_view>

namespace zandrel {

// The size of the screen the game will start on, in the desktop's own units: its pixels divided
// by the scale factor the desktop already applies.
struct DesktopScreen {
  double width = 0;
  double height = 0;
};

// The scale of the whole layout that fills a screen as the 800 × 640 background fills a
// 1024 × 768 one: the largest half step that keeps the background on the screen, at least 1.
double AutoScale(DesktopScreen screen);

// A scale the player fixed that would crop the background on the screen gives way, after one
// line on stderr, to the largest that fits (AutoScale's); one that fits, or any scale when the
// screen cannot be told, stays as it is.
double FitScaleToScreen(double wanted, std::optional<DesktopScreen> screen);

// The value of --scale: "auto" (nullopt inside) or a number 1, 1.5, 2 … 8; anything else is no
// value at all.
std::optional<std::optional<double>> ParseScale(std::string_view text);

// The layout's scale as the game starts, and whether it follows the screen later (the automatic
// scale) or stays as it was given.
struct LayoutScale {
  double atStart = 1;
  bool automatic = false;
};

// Reads --scale N|auto from the command line, finds the screen when the scale is automatic, and
// hands the scale to Qt, which takes it when the application starts: call it before the
// application object exists. A scale the desktop or the player already set for Qt is left alone
// unless --scale names one. Nothing, after a message on stderr, when the option is wrong.
std::optional<LayoutScale> ApplyWindowScale(int argc, char** argv);

// The screen the game will start on, asked of the platform Qt will use; nullopt when it cannot be
// told (no display, an off-screen platform).
std::optional<DesktopScreen> ProbeDesktopScreen();

}  // namespace zandrel
