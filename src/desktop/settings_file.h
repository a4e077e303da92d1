#pragma once

#include <QString>

namespace zandrel {

// What the game remembers between runs.
struct Settings {
  bool musicOn = true;
  bool windowed = false;
};

// ${XDG_CONFIG_HOME:-~/.config}/zandrel/zandrel.conf
QString DefaultSettingsPath();

// The settings in an INI file. A missing, unreadable or malformed file reads as the defaults
// (a malformed value as its own default); a file that cannot be written is left as it is, and so
// is anything under the name that is not a regular file of at most 1 MiB. The
// settings are a convenience, so neither ever reaches the player as an error.
Settings ReadSettings(const QString& path);
void WriteSettings(const QString& path, const Settings& settings);

}  // namespace zandrel
