#pragma once

#include <QString>

namespace zandrel {

// The music switch's two captions. The caption is the switch's state: "on / OFF" is the music
// switched off.
inline const QString kMusicOn = "ON / off";
inline const QString kMusicOff = "on / OFF";

}  // namespace zandrel
