#include "input/pad_mapping.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/keys.h"

namespace zandrel {
namespace {

using Kind = PadCommand::Kind;

PadCommand KeyPress(int key) {
  return {Kind::Key, key};
}

const PadScene kIdle{};
const PadScene kPlaying{.playing = true, .gameInProgress = true};
const PadScene kPaused{.gameInProgress = true};
const PadScene kPanel{.panelShown = true};
const PadScene kPlayingUnderPanel{.playing = true, .gameInProgress = true, .panelShown = true};
const PadScene kNameEntry{.keysElsewhere = true, .panelShown = true};

TEST(PadMapping, EachButtonIsTheKeyOfItsCommand) {
  struct Case {
    PadButton button;
    PadScene scene;
    PadCommand command;
  };
  const std::vector<Case> cases = {
      {PadButton::Up, kPlaying, KeyPress(Key::Up)},
      {PadButton::Right, kPlaying, KeyPress(Key::Right)},
      {PadButton::Down, kPlaying, KeyPress(Key::Down)},
      {PadButton::Left, kPlaying, KeyPress(Key::Left)},
      {PadButton::South, kPlaying, KeyPress(Key::Space)},
      {PadButton::South, kIdle, KeyPress(Key::Space)},
      {PadButton::North, kIdle, KeyPress(Key::F2)},
      {PadButton::North, kPlaying, KeyPress(Key::F2)},
      // Start starts a game when none runs and pauses or resumes one that does.
      {PadButton::Start, kIdle, KeyPress(Key::F1)},
      {PadButton::Start, kPanel, KeyPress(Key::F1)},
      {PadButton::Start, kPlaying, KeyPress(Key::P)},
      {PadButton::Start, kPaused, KeyPress(Key::P)},
      // Back opens and closes the controls-and-options panel, in every state.
      {PadButton::Back, kIdle, KeyPress(Key::F5)},
      {PadButton::Back, kPlaying, KeyPress(Key::F5)},
      {PadButton::Back, kPanel, KeyPress(Key::F5)},
      // In an open panel South is its OK, also when a game runs under the panel.
      {PadButton::South, kPanel, {Kind::PanelOk}},
      {PadButton::South, kPlayingUnderPanel, {Kind::PanelOk}},
      {PadButton::Up, kPlayingUnderPanel, KeyPress(Key::Up)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandFor(c.button, c.scene), c.command)
        << "button " << static_cast<int>(c.button) << " gave key " << c.command.key;
  }
}

TEST(PadMapping, NothingActsWhileTheKeyboardIsElsewhere) {
  for (PadButton button : {PadButton::South, PadButton::North, PadButton::Start, PadButton::Back,
                           PadButton::Up, PadButton::Right, PadButton::Down, PadButton::Left}) {
    EXPECT_EQ(CommandFor(button, kNameEntry), PadCommand{}) << static_cast<int>(button);
  }
}

TEST(PadMapping, UnpluggingPausesOnlyARunningGame) {
  EXPECT_EQ(CommandForUnplug(kPlaying), KeyPress(Key::P));
  EXPECT_EQ(CommandForUnplug(kPaused), PadCommand{});  // P would resume it
  EXPECT_EQ(CommandForUnplug(kIdle), PadCommand{});
}

using Axis = StickPush::Axis;

TEST(StickPush, PressesOncePerPushPastHalfWay) {
  StickPush stick;
  EXPECT_EQ(stick.Move(Axis::X, 16000), std::nullopt);  // short of the dead zone
  EXPECT_EQ(stick.Move(Axis::X, 20000), PadButton::Right);
  EXPECT_EQ(stick.Move(Axis::X, 32767), std::nullopt);  // held: no repeat
  EXPECT_EQ(stick.Move(Axis::X, 14000), std::nullopt);  // jitter near the edge is no release
  EXPECT_EQ(stick.Move(Axis::X, 20000), std::nullopt);
  EXPECT_EQ(stick.Move(Axis::X, 0), std::nullopt);  // back to the middle
  EXPECT_EQ(stick.Move(Axis::X, 20000), PadButton::Right);
  EXPECT_EQ(stick.Move(Axis::X, -32768), PadButton::Left);  // flicked across
}

TEST(StickPush, TurningToAnotherDirectionPressesIt) {
  StickPush stick;
  EXPECT_EQ(stick.Move(Axis::Y, -30000), PadButton::Up);
  EXPECT_EQ(stick.Move(Axis::X, 20000), std::nullopt);  // still mostly up
  EXPECT_EQ(stick.Move(Axis::Y, -10000), PadButton::Right);
  EXPECT_EQ(stick.Move(Axis::Y, 25000), PadButton::Down);
  EXPECT_EQ(stick.Move(Axis::X, 0), std::nullopt);
  EXPECT_EQ(stick.Move(Axis::Y, 0), std::nullopt);
  EXPECT_EQ(stick.Move(Axis::X, -17000), PadButton::Left);
}

}  // namespace
}  // namespace zandrel
