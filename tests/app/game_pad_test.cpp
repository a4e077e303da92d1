#include "input/game_pad.h"

#include <SDL.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "../input/fake_input_tree.h"
#include "assets/picture_store.h"
#include "window/name_box.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

// A window with the game's controller input, driven by one of SDL's virtual controllers. SDL is
// linked into the test, so the controllers are set up at once, as with the game's preloaded
// virtual controller; the input devices are a tree of the test's own.
class GamePadTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open();
    pad = std::make_unique<GamePad>(inputs.Roots());
    pad->Connect(*form);
  }
  void TearDown() override {
    if (stick != nullptr) Unplug();
    pad.reset();
    WindowTest::TearDown();
  }

  void PlugIn() {
    device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    pad->Poll();
  }
  void Unplug() {
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
    stick = nullptr;
    pad->Poll();
  }
  // The virtual controller's buttons and axes are numbered as SDL's controller buttons and axes.
  void Press(SDL_GameControllerButton button) {
    SDL_JoystickSetVirtualButton(stick, button, 1);
    pad->Poll();
    SDL_JoystickSetVirtualButton(stick, button, 0);
    pad->Poll();
  }
  void Tilt(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_JoystickSetVirtualAxis(stick, axis, value);
    pad->Poll();
  }
  void StartGame() {
    Press(SDL_CONTROLLER_BUTTON_START);
    Tick();
  }
  Game& Model() { return form->Model(); }
  // Ends the game past the last level: a result that beats every default entry.
  void EndWithARecord() {
    Model().state.level = 51;
    Model().state.loadPending = 1;
    Tick();
    ASSERT_FALSE(Shown("PanelOK"));
  }
  QString Name() { return Find<QLineEdit>("Hightext")->text(); }
  NameBox* Box() { return Find<NameBox>("Hightext"); }

  FakeInputTree inputs;
  std::unique_ptr<GamePad> pad;
  int device = -1;
  SDL_Joystick* stick = nullptr;
};

// The controller's way to the high scores, with the panels built with the window and with the
// high-score panel built by the controller's first press or the game's end, as when no frame
// came before.
using GamePadEitherWay = EitherPanelBuild<GamePadTest>;
INSTANTIATE_TEST_SUITE_P(Panels, GamePadEitherWay,
                         ::testing::Values(PanelBuild::AtOnce, PanelBuild::OnDemand),
                         PanelBuildName);

// A frame's polling only where a press must act at once: during play and in the name box. With
// no controller attached, nothing.
TEST_F(GamePadTest, PollsOftenOnlyWhilePlayingOrEnteringAName) {
  ASSERT_TRUE(pad->Started());
  EXPECT_EQ(pad->Attached(), 0);
  EXPECT_EQ(pad->PollInterval(), 0);
  PlugIn();
  EXPECT_EQ(pad->Attached(), 1);
  EXPECT_EQ(pad->PollInterval(), GamePad::kIdleInterval);
  StartGame();
  pad->Poll();
  EXPECT_EQ(pad->PollInterval(), GamePad::kPlayInterval);
  Press(SDL_CONTROLLER_BUTTON_START);  // paused
  EXPECT_EQ(pad->PollInterval(), GamePad::kIdleInterval);
  Press(SDL_CONTROLLER_BUTTON_START);
  EndWithARecord();
  pad->Poll();
  EXPECT_EQ(pad->PollInterval(), GamePad::kPlayInterval);
  Unplug();
  EXPECT_EQ(pad->Attached(), 0);
  EXPECT_EQ(pad->PollInterval(), 0);
}

TEST_F(GamePadTest, StartBeginsAGameThenPausesAndResumesIt) {
  PlugIn();
  StartGame();
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(sound.calls.back(), "once start");
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Shown("Labelpause"));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Shown("Labelpause"));
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
}

TEST_F(GamePadTest, TheDPadSteersOnceAPressAndSouthFires) {
  PlugIn();
  StartGame();
  const std::vector<std::pair<SDL_GameControllerButton, Direction>> presses = {
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Direction::Right},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Direction::Down},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Direction::Left},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, Direction::Up}};
  for (const auto& [button, direction] : presses) {
    Press(button);
    EXPECT_EQ(Model().state.facing, direction);
    EXPECT_EQ(Model().state.moving, 1);
  }
  // Held down, a direction acts once: nothing sets the walk going again.
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  pad->Poll();
  Model().state.moving = 0;
  pad->Poll();
  EXPECT_EQ(Model().state.moving, 0);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
  pad->Poll();

  const int ammunition = Model().gaugeAm.Progress();
  Model().state.moving = 1;
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_LT(Model().gaugeAm.Progress(), ammunition);
  EXPECT_EQ(Model().state.moving, 0);  // firing stops the walk, as Space does
}

TEST_F(GamePadTest, TheStickSteersOncePerPushPastHalfWay) {
  PlugIn();
  StartGame();
  Tilt(SDL_CONTROLLER_AXIS_LEFTY, -12000);  // short of the dead zone
  EXPECT_EQ(Model().state.facing, Direction::None);
  EXPECT_EQ(Model().state.moving, 0);
  Tilt(SDL_CONTROLLER_AXIS_LEFTY, -20000);
  EXPECT_EQ(Model().state.facing, Direction::Up);
  EXPECT_EQ(Model().state.moving, 1);
  Model().state.moving = 0;
  Tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768);  // the same push, further out
  EXPECT_EQ(Model().state.moving, 0);
  Tilt(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Tilt(SDL_CONTROLLER_AXIS_LEFTX, 25000);
  EXPECT_EQ(Model().state.facing, Direction::Right);
  Tilt(SDL_CONTROLLER_AXIS_RIGHTX, -32768);  // the right stick does nothing
  EXPECT_EQ(Model().state.facing, Direction::Right);
}

TEST_P(GamePadEitherWay, NorthTogglesTheHighScoresAndSouthPressesThePanelsOk) {
  PlugIn();
  Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_TRUE(Shown("HighPanel"));
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(Shown("HighPanel"));

  Key(Qt::Key_F3);
  ASSERT_TRUE(Shown("PanelCredit"));
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(Shown("PanelCredit"));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());  // the press closed the panel and fired nothing
}

TEST_F(GamePadTest, UnpluggingDuringPlayPauses) {
  PlugIn();
  StartGame();
  Unplug();
  EXPECT_TRUE(Shown("Labelpause"));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());

  PlugIn();  // plugged in again, Start resumes; a second unplug while paused keeps the pause
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Shown("Labelpause"));
  Press(SDL_CONTROLLER_BUTTON_START);
  Unplug();
  EXPECT_TRUE(Shown("Labelpause"));
}

TEST_F(GamePadTest, UnpluggingWhileIdleChangesNothing) {
  PlugIn();
  Unplug();
  EXPECT_FALSE(Shown("Labelpause"));
  EXPECT_EQ(Timer("TimerSpel")->interval(), 1000);
}

// The whole name from the controller: up and down pick, South takes, East removes, Start ends.
TEST_P(GamePadEitherWay, ANameIsEnteredWithTheControllerAlone) {
  PlugIn();
  StartGame();
  EndWithARecord();
  // The game was started on the controller: the box shows at once what South would type.
  EXPECT_TRUE(Box()->PickShown());
  EXPECT_EQ(Box()->Picked(), 'A');
  const std::vector<SDL_GameControllerButton> presses = {
      SDL_CONTROLLER_BUTTON_DPAD_UP,   SDL_CONTROLLER_BUTTON_DPAD_UP,  // C
      SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
      SDL_CONTROLLER_BUTTON_DPAD_DOWN,  // round the end to '
      SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_A,
      SDL_CONTROLLER_BUTTON_B,                                   // the second ' goes again
      SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_A,  // -
  };
  for (auto button : presses) {
    Press(button);
    QTest::qWait(static_cast<int>(PressRate::kGapMs));  // a person's pace, not a storm
  }
  EXPECT_EQ(Name(), "C'-");
  EXPECT_TRUE(Box()->PickShown());
  EXPECT_EQ(Box()->Picked(), '-');
  Press(SDL_CONTROLLER_BUTTON_BACK);  // does nothing here, as Escape does nothing
  EXPECT_EQ(Name(), "C'-");
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Shown("PanelOK"));
  EXPECT_TRUE(ReadFile("highscr.qwe").find("C'-") != std::string::npos);
}

// The cursor moves with left and right, and keys and buttons mix; a key hides the pick.
TEST_F(GamePadTest, KeysAndButtonsMixInTheNameBox) {
  PlugIn();
  StartGame();
  EndWithARecord();
  QTest::keyClicks(Box(), "AC");
  Press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  Press(SDL_CONTROLLER_BUTTON_DPAD_UP);  // B
  Press(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(Name(), "ABC");
  EXPECT_TRUE(Box()->PickShown());
  Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  QTest::keyClicks(Box(), "D");
  EXPECT_EQ(Name(), "ABCD");
  EXPECT_FALSE(Box()->PickShown());
}

// A button held down from play types nothing: only a new press acts. A storm of presses types
// no faster than a key repeats.
TEST_F(GamePadTest, HeldButtonsAndStormsTypeNoMoreThanKeys) {
  PlugIn();
  StartGame();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  pad->Poll();
  EndWithARecord();
  for (int i = 0; i < 5; ++i) pad->Poll();
  EXPECT_EQ(Name(), "");
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 0);
  pad->Poll();
  QTest::qWait(static_cast<int>(PressRate::kGapMs));
  for (int i = 0; i < 40; ++i) Press(SDL_CONTROLLER_BUTTON_A);  // within a few milliseconds
  EXPECT_EQ(Name().size(), 1);
}

// The blank is one of the controller's letters, but no name starts with it.
TEST_F(GamePadTest, NoButtonsPutABlankAtTheFront) {
  PlugIn();
  StartGame();
  EndWithARecord();
  const auto press = [this](SDL_GameControllerButton button, int times) {
    for (int i = 0; i < times; ++i) {
      Press(button);
      QTest::qWait(static_cast<int>(PressRate::kGapMs));
    }
  };
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 5);  // A, then back past ! ' - . to the blank
  ASSERT_EQ(Box()->Picked(), ' ');
  press(SDL_CONTROLLER_BUTTON_A, 3);
  EXPECT_EQ(Name(), "");
  press(SDL_CONTROLLER_BUTTON_DPAD_UP, 1);  // the full stop after the blank
  press(SDL_CONTROLLER_BUTTON_A, 1);
  press(SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);  // the cursor before it
  press(SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);  // the blank again
  press(SDL_CONTROLLER_BUTTON_A, 1);
  EXPECT_EQ(Name(), ".");
  Press(SDL_CONTROLLER_BUTTON_START);
  const std::string file = ReadFile("highscr.qwe");
  EXPECT_NE(file.find("Points  .\r\n"), std::string::npos) << file;
}

// Unplugged during the name entry, the letters stay and the keyboard goes on.
TEST_F(GamePadTest, UnpluggingDuringTheNameEntryKeepsTheLetters) {
  PlugIn();
  StartGame();
  EndWithARecord();
  Press(SDL_CONTROLLER_BUTTON_A);
  Unplug();
  EXPECT_EQ(Name(), "A");
  QTest::keyClicks(Box(), "nn");
  Key(Qt::Key_Return);
  QTest::keyClick(Box(), Qt::Key_Return);
  EXPECT_TRUE(ReadFile("highscr.qwe").find("Ann") != std::string::npos);
}

// South or Start answers a message box; the game under it stays as it is.
TEST_F(GamePadTest, SouthOrStartClosesAMessageBox) {
  PlugIn();
  for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_START}) {
    QMessageBox box(QMessageBox::Warning, "Zandrel", "Stop Failed.", QMessageBox::Ok, form.get());
    box.setModal(true);
    box.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &box);
    Press(SDL_CONTROLLER_BUTTON_Y);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_TRUE(box.isVisible());
    Press(button);
    EXPECT_FALSE(box.isVisible()) << button;
    EXPECT_FALSE(Timer("TimerSpel")->isActive());
    EXPECT_FALSE(Shown("HighPanel"));
  }
}

TEST_F(GamePadTest, WestOpensTheCreditsAndStartClosesThem) {
  PlugIn();
  Press(SDL_CONTROLLER_BUTTON_X);
  ASSERT_TRUE(Shown("PanelCredit"));
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_FALSE(Shown("PanelCredit"));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
}

TEST_F(GamePadTest, TheShouldersSwitchTheMusicAndTheWindow) {
  PlugIn();
  const QString caption = Find<QLabel>("LabelOnOff")->text();
  Press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  EXPECT_NE(Find<QLabel>("LabelOnOff")->text(), caption);
  const bool windowed = form->Windowed();
  Press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_NE(form->Windowed(), windowed);
}

// Back held a second quits from the idle screen; a short press, or a hold in a game, does not.
TEST_F(GamePadTest, HoldingBackForASecondQuitsWhileIdle) {
  PlugIn();
  Press(SDL_CONTROLLER_BUTTON_BACK);
  QTest::qWait(kQuitHoldMs + 100);
  pad->Poll();
  EXPECT_TRUE(form->isVisible());

  StartGame();
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 1);
  pad->Poll();
  QTest::qWait(kQuitHoldMs + 100);
  pad->Poll();
  EXPECT_TRUE(form->isVisible());
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 0);
  pad->Poll();

  EndWithARecord();
  Key(Qt::Key_Return);
  QTest::keyClick(Box(), Qt::Key_Return);
  ASSERT_FALSE(Model().GameInProgress());
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, 1);
  pad->Poll();
  QTest::qWait(kQuitHoldMs / 2);
  pad->Poll();
  EXPECT_TRUE(form->isVisible());
  QTest::qWait(kQuitHoldMs / 2 + 100);
  pad->Poll();
  EXPECT_FALSE(form->isVisible());
}

// The hints show the keys until the controller is used, its buttons from then on, and the keys
// again from the next key, typed anywhere.
TEST_F(GamePadTest, TheHintsFollowTheLastDeviceUsed) {
  const PictureStore keyboardPictures;
  auto* back = Find<QLabel>("Imageback");
  auto* hint = Find<QLabel>("Image620");
  auto* pause = Find<QLabel>("Labelpause");
  const auto showsKeys = [&] {
    return form->Hints() == HintDevice::Keyboard && pause->text() == "Pause (P)" &&
           back->pixmap().toImage() == keyboardPictures.Background().toImage() &&
           hint->pixmap().toImage() == keyboardPictures.KeyHint().toImage();
  };
  PlugIn();
  EXPECT_TRUE(showsKeys());
  Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_EQ(form->Hints(), HintDevice::Pad);
  EXPECT_TRUE(pause->text().isEmpty());
  EXPECT_FALSE(pause->pixmap().isNull());
  EXPECT_NE(back->pixmap().toImage(), keyboardPictures.Background().toImage());
  EXPECT_NE(hint->pixmap().toImage(), keyboardPictures.KeyHint().toImage());
  Key(Qt::Key_F2);
  EXPECT_TRUE(showsKeys());

  StartGame();
  EndWithARecord();
  Press(SDL_CONTROLLER_BUTTON_A);  // typed by the controller: its hints stay
  EXPECT_EQ(form->Hints(), HintDevice::Pad);
  QTest::keyClicks(Box(), "x");  // a key in the name box
  EXPECT_TRUE(showsKeys());
}

// With none attached, a new device node has the poll timer alone notice the controller and its
// presses.
TEST_F(GamePadTest, ANewDeviceNodeHasTheTimerAloneFindTheControllerAndItsPresses) {
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  inputs.AddDevice(3, kGamepad);
  inputs.AddNode(3);
  EXPECT_TRUE(QTest::qWaitFor([this] { return pad->Attached() == 1; }, 3000));
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Shown("HighPanel"); }, 1000));
}

}  // namespace
}  // namespace zandrel::testing
