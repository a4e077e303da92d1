#include "desktop/settings_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

// The keys and volumes in zandrel.conf: what is read back, and what a broken entry costs.

namespace zandrel {
namespace {

class SettingsFileTest : public ::testing::Test {
 protected:
  void Write(const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Reads the file and returns the lines written to stderr meanwhile.
  std::string Read(Settings& settings) {
    ::testing::internal::CaptureStderr();
    settings = ReadSettings(path);
    return ::testing::internal::GetCapturedStderr();
  }

  QTemporaryDir dir;
  QString path = dir.filePath("zandrel.conf");
};

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(SettingsFileTest, KeysAndVolumesAreReadBackAsWritten) {
  Settings written;
  written.musicOn = false;
  written.musicVolume = 30;
  written.effectsVolume = 0;
  ASSERT_TRUE(written.keys.Bind(KeyAction::Fire, {37, "Left Ctrl"}, 0));
  ASSERT_TRUE(written.keys.Bind(KeyAction::Left, {38, "A"}, 0));
  ASSERT_TRUE(written.keys.Bind(KeyAction::Pause, {59, ","}, 0));
  WriteSettings(path, written);
  Settings read;
  EXPECT_EQ(Read(read), "");
  EXPECT_EQ(read.keys, written.keys);
  EXPECT_EQ(read.musicVolume, 30);
  EXPECT_EQ(read.effectsVolume, 0);
  EXPECT_FALSE(read.musicOn);

  // Back to a usual key: the entry goes.
  written.keys.Reset(KeyAction::Fire);
  WriteSettings(path, written);
  EXPECT_EQ(Read(read), "");
  EXPECT_FALSE(read.keys.Bound(KeyAction::Fire));
  EXPECT_EQ(read.keys.Bound(KeyAction::Left)->scanCode, 38);
}

// Each broken key leaves its action on its usual key with one line on stderr, and everything
// else in the file is kept.
TEST_F(SettingsFileTest, ABrokenKeyFallsBackAloneWithOneLine) {
  struct Case {
    const char* what;
    QByteArray keys;
    int lines;  // on stderr
    bool fireBound;
    bool leftBound;
  };
  const Case cases[] = {
      {"no number", "fire=Ctrl\nleft=38 A\n", 1, false, true},
      {"no name", "fire=37\nleft=38 A\n", 1, false, true},
      {"a scan code no key has", "fire=4000 X\nleft=38 A\n", 1, false, true},
      {"a reserved key (F1)", "fire=67 F1\nleft=38 A\n", 1, false, true},
      {"Escape", "fire=9 Escape\nleft=38 A\n", 1, false, true},
      {"two actions on one key", "fire=38 A\nleft=38 A\n", 2, false, false},
      {"binary noise", QByteArray("fire=\x01\xff\xfe\x00\x7f", 10) + "\nleft=38 A\n", 1, false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    path = dir.filePath(QString("keys%1.conf").arg(&c - cases));
    Write("[sound]\nmusic=false\nmusic_volume=40\n[keys]\n" + c.keys +
          "up=25 W\n[window]\nwindowed=true\n");
    Settings read;
    const std::string err = Read(read);
    EXPECT_EQ(Lines(err), c.lines) << err;
    EXPECT_EQ(read.keys.Bound(KeyAction::Fire).has_value(), c.fireBound);
    EXPECT_EQ(read.keys.Bound(KeyAction::Left).has_value(), c.leftBound);
    EXPECT_EQ(read.keys.Bound(KeyAction::Up)->name, "W") << "the good entry stays";
    EXPECT_FALSE(read.musicOn);
    EXPECT_EQ(read.musicVolume, 40);
    EXPECT_TRUE(read.windowed);
  }
}

TEST_F(SettingsFileTest, AVolumeOffItsStepsIsItsDefault) {
  struct Case {
    const char* value;
    int expected;
  };
  const Case cases[] = {{"0", 0},     {"100", 100}, {"70", 70},    {"75", 100},
                        {"110", 100}, {"-10", 100}, {"loud", 100}, {"", 100}};
  for (const Case& c : cases) {
    // A file of its own for each case: QSettings keeps what it read of a path for a while.
    path = dir.filePath(QString("volume%1.conf").arg(&c - cases));
    Write(QByteArray("[sound]\neffects_volume=") + c.value + "\n");
    Settings read;
    EXPECT_EQ(Read(read), "");
    EXPECT_EQ(read.effectsVolume, c.expected) << c.value;
  }
}

}  // namespace
}  // namespace zandrel
