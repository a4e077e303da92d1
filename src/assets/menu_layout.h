#pragma once

#include <QRect>
#include <QSize>
#include <QtGlobal>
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
  std::string_view name;  // the hot-spot's object name
  QRect rect;             // relative to the backdrop's top left
  // Painted on the backdrop under it, lines split at '\n', in the player's language (context
  // kMenuContext); may be empty. The pad's caption names the controller's button instead (see
  // pad_glyphs.h).
  std::string_view caption;
  std::string_view padCaption;
};

inline constexpr const char* kMenuContext = "zandrel::Menu";

// The menu's one table: the backdrop paints each button here, and the window lays its hot-spots
// over them at every size.
inline constexpr std::array<MenuSpot, 5> kMenuSpots = {{
    {"ImageStart", QRect(15, 55, 116, 52), QT_TRANSLATE_NOOP("zandrel::Menu", "Start (F1)"),
     QT_TRANSLATE_NOOP("zandrel::Menu", "Start ({start})")},
    {"ImageHigh", QRect(44, 134, 73, 95), QT_TRANSLATE_NOOP("zandrel::Menu", "High-\nScore\n(F2)"),
     QT_TRANSLATE_NOOP("zandrel::Menu", "High-\nScore\n({north})")},
    {"ImageCredit", QRect(31, 290, 86, 38), QT_TRANSLATE_NOOP("zandrel::Menu", "About (F3)"),
     QT_TRANSLATE_NOOP("zandrel::Menu", "About ({west})")},
    {"ImageQuit", QRect(13, 378, 82, 35), QT_TRANSLATE_NOOP("zandrel::Menu", "Quit (F4)"),
     QT_TRANSLATE_NOOP("zandrel::Menu", "Quit ({back})")},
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
