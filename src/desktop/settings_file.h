#pragma once

#include <QString>

#include "key_map.h"

namespace zandrel {

// The steps of the volume settings, in percent.
inline constexpr int kVolumeStep = 10;
inline constexpr int kFullVolume = 100;

// What the game remembers between runs.
struct Settings {
  bool musicOn = true;
  bool windowed = false;
  int musicVolume = kFullVolume;
  int effectsVolume = kFullVolume;
  KeyMap keys;
};

// ${XDG_CONFIG_HOME:-~/.config}/zandrel/zandrel.conf
QString DefaultSettingsPath();

// The settings in an INI file. A missing or unreadable file reads as the defaults, and each
// malformed value as its own default, the others kept; a file that cannot be written is left as
// it is, and so is anything under the name that is not a regular file of at most 1 MiB. The
// settings are a convenience, so neither ever reaches the player as an error. A key that cannot
// be bound (no key, a reserved one, one given to two actions) leaves those actions on their
// usual keys, with one line on stderr for each.
Settings ReadSettings(const QString& path);
void WriteSettings(const QString& path, const Settings& settings);

}  // namespace zandrel
