#include "settings_file.h"

#include <fcntl.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <cstdio>
#include <map>

#include "game/regular_file.h"

namespace zandrel {

namespace {

const QString kMusicKey = "sound/music";
const QString kMusicVolumeKey = "sound/music_volume";
const QString kEffectsVolumeKey = "sound/effects_volume";
const QString kWindowedKey = "window/windowed";

// Only the words the file is written with count; anything else keeps the default.
bool ReadSwitch(const QSettings& file, const QString& key, bool fallback) {
  const QString text = file.value(key).toString().trimmed().toLower();
  if (text == "true") return true;
  if (text == "false") return false;
  return fallback;
}

// A step of the volume, 0 … 100; anything else keeps the default.
int ReadVolume(const QSettings& file, const QString& key, int fallback) {
  bool ok = false;
  const int value = file.value(key).toString().trimmed().toInt(&ok);
  if (!ok || value < 0 || value > kFullVolume || value % kVolumeStep != 0) return fallback;
  return value;
}

QString KeyEntry(KeyAction action) {
  const std::string_view name = ActionName(action);
  return "keys/" + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

// "65 Space": the scan code, then the key's name as the layout gave it.
std::optional<PhysicalKey> ParseKey(const QString& text) {
  const QString trimmed = text.trimmed();
  const qsizetype space = trimmed.indexOf(' ');
  bool ok = false;
  const int scanCode = trimmed.left(space < 0 ? trimmed.size() : space).toInt(&ok);
  const QString name = space < 0 ? QString() : trimmed.mid(space + 1).trimmed();
  if (!ok || name.isEmpty() || name.size() > 40) return std::nullopt;
  return PhysicalKey{scanCode, name.toStdString()};
}

void Warn(const QString& path, KeyAction action, const QString& text, const char* why) {
  std::fprintf(stderr, "zandrel: %s: %s=%s %s; %s keeps its usual key\n",
               path.toLocal8Bit().constData(), KeyEntry(action).toUtf8().constData(),
               text.toUtf8().constData(), why, ActionName(action).data());
}

// Every entry is checked on its own and against the others: a scan code given to two actions
// binds neither of them.
KeyMap ReadKeys(const QSettings& file, const QString& path) {
  std::map<KeyAction, std::pair<QString, PhysicalKey>> found;
  std::map<int, int> uses;
  for (KeyAction action : kKeyActions) {
    if (!file.contains(KeyEntry(action))) continue;
    const QString text = file.value(KeyEntry(action)).toString();
    const std::optional<PhysicalKey> key = ParseKey(text);
    if (!key) {
      Warn(path, action, text, "is no key");
      continue;
    }
    found[action] = {text, *key};
    ++uses[key->scanCode];
  }
  KeyMap keys;
  for (const auto& [action, entry] : found) {
    const auto& [text, key] = entry;
    if (uses[key.scanCode] > 1) {
      Warn(path, action, text, "is the key of another action too");
    } else if (!keys.Bind(action, key, 0)) {
      Warn(path, action, text, "cannot be bound");
    }
  }
  return keys;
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

// A file QSettings finds malformed is still read for what it holds: each value is checked.
Settings ReadSettings(const QString& path) {
  Settings settings;
  if (path.isEmpty() || !UsableFile(path, false)) return settings;
  const QSettings file(path, QSettings::IniFormat);
  settings.musicOn = ReadSwitch(file, kMusicKey, settings.musicOn);
  settings.windowed = ReadSwitch(file, kWindowedKey, settings.windowed);
  settings.musicVolume = ReadVolume(file, kMusicVolumeKey, settings.musicVolume);
  settings.effectsVolume = ReadVolume(file, kEffectsVolumeKey, settings.effectsVolume);
  settings.keys = ReadKeys(file, path);
  return settings;
}

void WriteSettings(const QString& path, const Settings& settings) {
  if (path.isEmpty() || !UsableFile(path, true)) return;
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return;
  QSettings file(path, QSettings::IniFormat);
  file.setValue(kMusicKey, settings.musicOn);
  file.setValue(kWindowedKey, settings.windowed);
  file.setValue(kMusicVolumeKey, settings.musicVolume);
  file.setValue(kEffectsVolumeKey, settings.effectsVolume);
  for (KeyAction action : kKeyActions) {
    const std::optional<PhysicalKey>& key = settings.keys.Bound(action);
    if (key) {
      file.setValue(KeyEntry(action),
                    QString("%1 %2").arg(key->scanCode).arg(QString::fromStdString(key->name)));
    } else {
      file.remove(KeyEntry(action));
    }
  }
  file.sync();
}

}  // namespace zandrel
