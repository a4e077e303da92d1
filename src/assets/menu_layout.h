#pragma once

#include <QRect>
#include <QSize>
#include <array>
#include <string_view>

namespace zandrel {

// The pictures' sizes in layout pixels, which the painters draw and the window lays out.
inline constexpr QSize kBackdropSize(800, 640);
inline constexpr QSize kPlateSize(400, 281);
inline constexpr QSize kKeyHintSize(69, 76);
inline constexpr QSize kPauseLabelSize(103, 24);

// One hot-spot of the menu: a click area of the window that lies over the backdrop.
struct MenuSpot {
  std::string_view name;     // the hot-spot's object name
  QRect rect;                // relative to the backdrop's top left
  std::string_view caption;  // painted on the backdrop under it, lines split at '\n'; may be empty
  std::string_view padCaption;  // the same with the controller's button (see pad_glyphs.h)
};

// The menu's one table: the backdrop paints each button here, and the window lays its hot-spots
// over them at every size.
inline constexpr std::array<MenuSpot, 5> kMenuSpots = {{
    {"ImageStart", QRect(15, 55, 116, 52), "Start (F1)", "Start ({start})"},
    {"ImageHigh", QRect(44, 134, 73, 95), "High-\nScore\n(F2)", "High-\nScore\n({north})"},
    {"ImageCredit", QRect(31, 290, 86, 38), "About (F3)", "About ({west})"},
    {"ImageQuit", QRect(13, 378, 82, 35), "Quit (F4)", "Quit ({back})"},
    {"Imagemusic", QRect(22, 481, 120, 31), "", ""},  // the music switch has no button of its own
}};

// A name the table lacks does not compile.
consteval QRect MenuSpotRect(std::string_view name) {
  for (const MenuSpot& spot : kMenuSpots) {
    if (spot.name == name) return spot.rect;
  }
  throw "no such menu hot-spot";
}

}  // namespace zandrel
