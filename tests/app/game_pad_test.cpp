#include "input/game_pad.h"

#include <SDL.h>

#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "window_fixture.h"

namespace zandrel::testing {
namespace {

// A window with the game's controller input, driven by one of SDL's virtual controllers.
class GamePadTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Open();
    pad = std::make_unique<GamePad>();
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

  std::unique_ptr<GamePad> pad;
  int device = -1;
  SDL_Joystick* stick = nullptr;
};

TEST_F(GamePadTest, PollsOftenOnlyWhileAControllerIsPluggedIn) {
  EXPECT_EQ(pad->Attached(), 0);
  EXPECT_EQ(pad->PollInterval(), GamePad::kDetachedInterval);
  PlugIn();
  EXPECT_EQ(pad->Attached(), 1);
  EXPECT_EQ(pad->PollInterval(), GamePad::kAttachedInterval);
  Unplug();
  EXPECT_EQ(pad->Attached(), 0);
  EXPECT_EQ(pad->PollInterval(), GamePad::kDetachedInterval);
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

TEST_F(GamePadTest, NorthTogglesTheHighScoresAndSouthPressesThePanelsOk) {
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

TEST_F(GamePadTest, NameEntryStaysOnTheKeyboard) {
  PlugIn();
  StartGame();
  Model().state.level = 51;  // past the last level: a result that beats every default entry
  Model().state.loadPending = 1;
  Tick();
  ASSERT_FALSE(Shown("PanelOK"));
  for (auto button : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START,
                      SDL_CONTROLLER_BUTTON_DPAD_UP}) {
    Press(button);
  }
  EXPECT_TRUE(Shown("HighPanel"));
  EXPECT_FALSE(Shown("PanelOK"));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(form->focusWidget(), Find<QLineEdit>("Hightext"));
}

// A message box is answered on the keyboard; the game under it stays as it is.
TEST_F(GamePadTest, NothingActsUnderAModalBox) {
  PlugIn();
  QDialog box(form.get());
  box.setModal(true);
  box.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &box);
  Press(SDL_CONTROLLER_BUTTON_START);
  Press(SDL_CONTROLLER_BUTTON_Y);
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_FALSE(Shown("HighPanel"));
  box.hide();
  Press(SDL_CONTROLLER_BUTTON_START);
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
}

// The poll timer alone notices the controller and its presses.
TEST_F(GamePadTest, TheTimerPollsWithoutHelp) {
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                     SDL_CONTROLLER_BUTTON_MAX, 0);
  stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  EXPECT_TRUE(QTest::qWaitFor([this] { return pad->Attached() == 1; }, 3000));
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_Y, 1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return Shown("HighPanel"); }, 1000));
}

}  // namespace
}  // namespace zandrel::testing
