#include "settings_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace zandrel {

namespace {

const QString kMusicKey = "sound/music";
const QString kWindowedKey = "window/windowed";

// Only the words the file is written with count; anything else keeps the default.
bool ReadSwitch(const QSettings& file, const QString& key, bool fallback) {
  const QString text = file.value(key).toString().trimmed().toLower();
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

}  // namespace

QString DefaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/zandrel/zandrel.conf";
}

Settings ReadSettings(const QString& path) {
  Settings settings;
  if (path.isEmpty() || !QFileInfo(path).isFile()) return settings;
  const QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return settings;
  settings.musicOn = ReadSwitch(file, kMusicKey, settings.musicOn);
  settings.windowed = ReadSwitch(file, kWindowedKey, settings.windowed);
  return settings;
}

void WriteSettings(const QString& path, const Settings& settings) {
  if (path.isEmpty()) return;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
  QSettings file(path, QSettings::IniFormat);
  file.setValue(kMusicKey, settings.musicOn);
  file.setValue(kWindowedKey, settings.windowed);
  file.sync();
}

}  // namespace zandrel
