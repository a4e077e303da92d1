/*
 * Drives the real window through its options panel and checks what follows in the captions, the
 * recorded sound calls, the game state and the settings file. A binding takes two steps: a click
 * on the action's button makes it wait, and the next press is taken or refused. Presses that must
 * be told apart by scan code go out as hand-built events. Tests that look at what is kept attach a
 * settings file after opening the window; the others run without naming one. Loops over cases
 * destroy the window after each case, so no binding or open panel carries over.
 */
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <functional>

#include "desktop/settings_file.h"
#include "game/keys.h"
#include "window_fixture.h"

// The controls-and-options panel: how it opens and closes, binding keys by their scan codes and
// playing with them, the keys it refuses, and the volumes.

namespace zandrel::testing {
namespace {

using Calls = std::vector<std::string>;

// Scan codes of a Linux keyboard (evdev codes + 8).
constexpr int kLeftCtrl = 37;
// The evdev code of the right Ctrl is 97, and 97 + 8 gives 105.
constexpr int kRightCtrl = 105;
constexpr int kKeyA = 38;
constexpr int kSpace = 65;
constexpr int kLeftArrow = 113;
constexpr int kUpArrow = 111;
constexpr int kF1 = 67;
constexpr int kF5 = 71;
constexpr int kF11 = 95;

// The text is empty for keys that type nothing, so those can be written with two values.
struct PhysicalPress {
  Qt::Key key;
  int scanCode;
  const char* text = "";
};

// Both Ctrl presses carry Qt::Key_Control; only the scan codes, 37 and 105, tell them apart.
const PhysicalPress kPressLeftCtrl{Qt::Key_Control, kLeftCtrl};
const PhysicalPress kPressRightCtrl{Qt::Key_Control, kRightCtrl};
const PhysicalPress kPressA{Qt::Key_A, kKeyA, "a"};
const PhysicalPress kPressSpace{Qt::Key_Space, kSpace, " "};
const PhysicalPress kPressLeftArrow{Qt::Key_Left, kLeftArrow};

class Options : public WindowTest {
 protected:
  // The path stays the same throughout a test, so a second window finds what the first one wrote.
  QString SettingsPath() { return dir.filePath("config/zandrel/zandrel.conf"); }
  void OpenWithSettings() {
    Open();
    form->UseSettingsFile(SettingsPath());
  }
  // A key press as the display server sends it, with the key's scan code.
  void Press(const PhysicalPress& press) {
    // The two zeros after the scan code are the native virtual key and the native modifiers.
    QKeyEvent event(QEvent::KeyPress, press.key, Qt::NoModifier,
                    static_cast<quint32>(press.scanCode), 0, 0, press.text);
    // The press goes where the keyboard focus is, so a focused button gets it before the window
    // does.
    QWidget* target = form->focusWidget() != nullptr ? form->focusWidget() : form.get();
    QApplication::sendEvent(target, &event);
  }
  // The panel must be open already. A refusal is not reported here: callers read the button's
  // caption afterwards.
  void Bind(const char* action, const PhysicalPress& press) {
    Click((std::string("ButtonKey_") + action).c_str());
    Press(press);
  }
  QString KeyShown(const char* action) {
    return Find<QPushButton>((std::string("ButtonKey_") + action).c_str())->text();
  }
  // Taking the calls empties the record, so the answer covers only what sounded since the last
  // take, and a second question about the same press would get false.
  bool Fired() {
    const Calls calls = sound.TakeCalls();
    return std::find(calls.begin(), calls.end(), "once player fires") != calls.end();
  }
};

TEST_F(Options, F5AndTheControllerOpenThePanelAndOkStartAndF5CloseIt) {
  using Step = std::function<void()>;
  const Step f5 = [this] { Key(Qt::Key_F5); };
  // The controller's Back enters as F5 straight through the form's key handler, with no Qt key
  // event.
  const Step back = [this] { form->FormKeyDown(Key::F5); };
  struct Case {
    const char* what;
    Step open;
    Step close;
  };
  const Case cases[] = {
      {"its OK button", f5, [this] { Click("ButtonOptionsOk"); }},
      {"F5 again", f5, f5},
      {"the controller's Back", back, back},
      {"the controller's South", back, [this] { form->PressPanelOk(); }},
      {"Start", f5, [this] { Key(Qt::Key_F1); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open();
    EXPECT_FALSE(Shown("PanelOptions"));
    c.open();
    EXPECT_TRUE(Shown("PanelOptions"));
    EXPECT_TRUE(form->Scene().panelShown) << "the controller's South presses its OK";
    c.close();
    EXPECT_FALSE(Shown("PanelOptions"));
    EXPECT_EQ(form->focusWidget(), form.get()) << "the keys are the window's again";
    form.reset();
  }
}

TEST_F(Options, TheCreditsNameF5AndThePanelListsEveryKeyAndButton) {
  Open();
  EXPECT_TRUE(Find<QLabel>("LabelControls")->text().contains("F5"));
  QStringList shown;
  // The list is searched for whole label texts, so a label "F11" cannot stand in for a missing
  // "F1".
  for (QLabel* label : Find("PanelOptions")->findChildren<QLabel*>()) shown << label->text();
  for (const char* key : {"F1", "F2", "F3", "F4", "F5", "F8", "F11", "A", "B", "X", "Y", "LB", "RB",
                          "Start", "Back"}) {
    EXPECT_TRUE(shown.contains(key)) << key;
  }
  const std::pair<const char*, const char*> classic[] = {{"up", "Up"},      {"down", "Down"},
                                                         {"left", "Left"},  {"right", "Right"},
                                                         {"fire", "Space"}, {"pause", "P"}};
  for (const auto& [action, key] : classic) EXPECT_EQ(KeyShown(action), key) << action;
}

// Fire on Left Ctrl and left on A: those keys play, Space and the left arrow do nothing any
// more, and Right Ctrl, the same key to Qt, is another key here.
TEST_F(Options, BoundKeysPlayByTheirScanCodesAndTheOldKeysRest) {
  Open();
  Key(Qt::Key_F5);
  Bind("fire", kPressLeftCtrl);
  Bind("left", kPressA);
  EXPECT_EQ(KeyShown("fire"), "Left Ctrl");
  EXPECT_EQ(KeyShown("left"), "A");
  Click("ButtonOptionsOk");
  StartAndLoad();
  // Drops the sounds of the start, so that the first check sees only the presses below.
  sound.TakeCalls();

  Press(kPressRightCtrl);
  EXPECT_FALSE(Fired()) << "Right Ctrl";
  Press(kPressSpace);
  EXPECT_FALSE(Fired()) << "Space no longer fires";
  Press(kPressLeftCtrl);
  EXPECT_TRUE(Fired()) << "Left Ctrl";

  // The old arrow has to be tried before A: once A has turned the player left, this check could no
  // longer tell whether the arrow steers.
  Press(kPressLeftArrow);
  EXPECT_EQ(form->Model().state.facing, Direction::None) << "the left arrow no longer steers";
  Press(kPressA);
  EXPECT_EQ(form->Model().state.facing, Direction::Left);
  Key(Qt::Key_Up);
  EXPECT_EQ(form->Model().state.facing, Direction::Up) << "the keys not moved stay";
}

TEST_F(Options, KeysWithWorkOfTheirOwnAreRefused) {
  struct Case {
    const char* what;
    PhysicalPress press;
  };
  const Case cases[] = {
      {"F1", {Qt::Key_F1, kF1}},
      {"F5", {Qt::Key_F5, kF5}},
      {"F11", {Qt::Key_F11, kF11}},
      {"a key without a scan code", {Qt::Key_Q, 0, "q"}},
      {"the up arrow, still the key of up", {Qt::Key_Up, kUpArrow}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenWithSettings();
    Key(Qt::Key_F5);
    Bind("fire", c.press);
    EXPECT_EQ(KeyShown("fire"), "Space");
    // F1 and F5 would each have closed the panel, so its being open shows that the press went to
    // the waiting button alone.
    EXPECT_TRUE(Shown("PanelOptions")) << "no menu key acted";
    EXPECT_FALSE(Find<QLabel>("LabelKeyHint")->text().isEmpty());
    EXPECT_FALSE(ReadSettings(SettingsPath()).keys.Remapped());
    form.reset();
  }
}

TEST_F(Options, AKeyServesOneActionAndEscapeKeepsTheOldKey) {
  Open();
  Key(Qt::Key_F5);
  Bind("fire", kPressLeftCtrl);
  Bind("pause", kPressLeftCtrl);
  EXPECT_EQ(KeyShown("pause"), "P") << "Left Ctrl fires already";
  Click("ButtonKey_up");
  EXPECT_NE(KeyShown("up"), "Up") << "the button waits for a key";
  Key(Qt::Key_Escape);
  EXPECT_EQ(KeyShown("up"), "Up");
  // Once left has moved to A, the left arrow is free for another action.
  Bind("left", kPressA);
  // The caption "Left" below is the name of the arrow key, not of the action it used to serve.
  Bind("pause", kPressLeftArrow);
  EXPECT_EQ(KeyShown("pause"), "Left");
}

TEST_F(Options, TheUsualKeysComeBackAndEverythingIsKeptForTheNextRun) {
  OpenWithSettings();
  Key(Qt::Key_F5);
  Bind("fire", kPressLeftCtrl);
  // Each click takes off 10: music goes 100, 90, 80 and effects 100, 90. The sound gets both
  // values in one call, music first.
  Click("ButtonVolumeDown_Music");
  Click("ButtonVolumeDown_Music");
  Click("ButtonVolumeDown_Effects");
  EXPECT_EQ(Find<QLabel>("LabelVolume_Music")->text(), "80 %");
  EXPECT_EQ(sound.TakeCalls().back(), "volumes 80 90");

  // The next run: the keys and the volumes as they were left.
  form.reset();
  OpenWithSettings();
  // Attaching the settings file passes the stored volumes on to the sound, as the last call of the
  // opening.
  EXPECT_EQ(sound.TakeCalls().back(), "volumes 80 90");
  Key(Qt::Key_F5);
  EXPECT_EQ(KeyShown("fire"), "Left Ctrl");
  Click("ButtonDefaults");
  EXPECT_EQ(KeyShown("fire"), "Space");
  EXPECT_FALSE(ReadSettings(SettingsPath()).keys.Remapped());
  EXPECT_EQ(ReadSettings(SettingsPath()).musicVolume, 80) << "the volumes are no keys";
}

TEST_F(Options, TheVolumesStopAtTheirEnds) {
  Open();
  Key(Qt::Key_F5);
  // Ten clicks bring 100 down to 0; the last two must leave it there.
  for (int i = 0; i < 12; ++i) Click("ButtonVolumeDown_Effects");
  EXPECT_EQ(Find<QLabel>("LabelVolume_Effects")->text(), "0 %");
  EXPECT_EQ(sound.TakeCalls().back(), "volumes 100 0");
  // Music was never lowered, so this click already starts from the upper end.
  Click("ButtonVolumeUp_Music");
  EXPECT_EQ(Find<QLabel>("LabelVolume_Music")->text(), "100 %");
}

}  // namespace
}  // namespace zandrel::testing
