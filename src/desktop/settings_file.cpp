#include "settings_file.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "game/regular_file.h"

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

// A few lines are all the game writes; QSettings reads the whole file into memory.
constexpr std::uintmax_t kMaxSettingsFileSize = 1 << 20;

// QSettings opens the file by its name and would wait for ever on a FIFO there, or read a device
// without end: the file is used only once it has been opened without blocking and found to be a
// regular file of a settings file's size, or, for writing, when nothing stands under its name.
bool UsableFile(const QString& path, bool mayBeMissing) {
  const RegularFile file = RegularFile::Open(QFile::encodeName(path).toStdString(), O_RDONLY);
  if (file.IsOpen()) return file.Size() <= kMaxSettingsFileSize;
  return mayBeMissing && file.Missing();
}

}  // namespace

QString DefaultSettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         "/zandrel/zandrel.conf";
}

Settings ReadSettings(const QString& path) {
  Settings settings;
  if (path.isEmpty() || !UsableFile(path, false)) return settings;
  const QSettings file(path, QSettings::IniFormat);
  if (file.status() != QSettings::NoError) return settings;
  settings.musicOn = ReadSwitch(file, kMusicKey, settings.musicOn);
  settings.windowed = ReadSwitch(file, kWindowedKey, settings.windowed);
  return settings;
}

void WriteSettings(const QString& path, const Settings& settings) {
  if (path.isEmpty() || !UsableFile(path, true)) return;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
  QSettings file(path, QSettings::IniFormat);
  file.setValue(kMusicKey, settings.musicOn);
  file.setValue(kWindowedKey, settings.windowed);
  file.sync();
}

}  // namespace zandrel
