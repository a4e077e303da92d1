#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "display/window_scale.h"
#include "game/message.h"
#include "game/random_source.h"
#include "game/testing/level_grid.h"
#include "sound/sound_library.h"
#include "sound/sound_player.h"
#include "window/main_form.h"

namespace zandrel::testing {

// Records every sound request in order; reads library files with the real reader, so a broken
// file fails with the real message. A call named in `failing` throws `failure`, or the model's
// `failureMessage` when one is set.
class RecordingSound : public SoundPlayer {
 public:
  std::vector<std::string> calls;
  std::set<std::string> failing;
  std::string failure = "Play Failed";
  std::optional<Message> failureMessage;

  void LoadSoundLibrary(const std::string& fileName) override;
  void AttachSoundLibrary() override { Record("attach"); }
  void PlayOnce(SoundSlot slot) override { Record("once " + Role(slot)); }
  void PlayLooped(SoundSlot slot) override { Record("looped " + Role(slot)); }
  void StopSound(SoundSlot slot) override { Record("stop " + Role(slot)); }
  void SetMuted(SoundSlot slot, bool muted) override {
    Record("mute " + Role(slot) + (muted ? " on" : " off"));
  }
  void SetGameRunning(bool running) override { Record(running ? "game on" : "game off"); }
  void SetGamePaused(bool paused) override { Record(paused ? "paused" : "going on"); }
  void SetVolumes(int musicPercent, int effectsPercent) override {
    Record("volumes " + std::to_string(musicPercent) + " " + std::to_string(effectsPercent));
  }
  // The calls made since the last look.
  std::vector<std::string> TakeCalls();

 private:
  static std::string Role(SoundSlot slot) { return std::string(SlotRole(slot)); }
  void Record(const std::string& call);
  SoundLibrary library;
};

// A window over a temporary data directory holding a sound library of ten sounds and, unless a
// test says otherwise, a small level 1. Message boxes are collected instead of shown.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void WriteFile(const std::string& name, const std::string& bytes);
  void RemoveFile(const std::string& name);
  std::string ReadFile(const std::string& name) const;
  // Creates, shows and starts up the window (its first activation runs).
  void Open();
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void Click(const char* name);
  void Tick() { form->TimerSpelTimer(); }
  // Starts a game with F1 and runs its first tick, which loads level 1.
  void StartAndLoad();
  // Plays on until the level number passes the last level: 1000 points on level 51, a result
  // that beats every default entry.
  void FinishLastLevel();
  // Loses the last power to an enemy shot beside the player: level 1, no points.
  void LosePower();

  template <typename T = QWidget>
  T* Find(const char* name) const {
    T* widget = form->findChild<T*>(name);
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  bool Shown(const char* name) const { return !Find(name)->isHidden(); }
  QTimer* Timer(const char* name) const { return form->findChild<QTimer*>(name); }

  QTemporaryDir dir;
  RecordingSound sound;
  ScriptedRandom* random = nullptr;  // owned by the window
  std::unique_ptr<TMainForm> form;
  std::vector<QString> messages;
  LayoutScale layoutScale;  // the scale the window starts with: fixed at 1 unless a test says so
  PanelBuild panelBuild = PanelBuild::AtOnce;  // as the program builds them: OnDemand
};

// A window test run twice: with the hidden panels built with the window, and built later, as the
// program builds them.
template <typename Base>
class EitherPanelBuild : public Base, public ::testing::WithParamInterface<PanelBuild> {
 protected:
  void SetUp() override {
    this->panelBuild = this->GetParam();
    Base::SetUp();
  }
};

inline std::string PanelBuildName(const ::testing::TestParamInfo<PanelBuild>& info) {
  return info.param == PanelBuild::AtOnce ? "AtOnce" : "OnDemand";
}

// Level 1 of the fixture: a walled room, the player at row 5 column 5, one enemy shut in a pocket
// of walls far from the player's row and column.

}  // namespace zandrel::testing
