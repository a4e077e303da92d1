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
const PadScene kCredits{.panelShown = true, .creditsOnTop = true};
const PadScene kPlayingUnderPanel{.playing = true, .gameInProgress = true, .panelShown = true};
const PadScene kNameEntry{.nameEntry = true, .panelShown = true};
const PadScene kMessage{.messageBox = true};
const PadScene kMessageInPlay{.messageBox = true, .playing = true, .gameInProgress = true};

PadCommand Name(NameAction action) {
  return {Kind::Name, 0, action};
}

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
      // East opens and closes the controls-and-options panel, in every state.
      {PadButton::East, kIdle, KeyPress(Key::F5)},
      {PadButton::East, kPlaying, KeyPress(Key::F5)},
      {PadButton::East, kPanel, KeyPress(Key::F5)},
      // In an open panel South is its OK, also when a game runs under the panel.
      {PadButton::South, kPanel, {Kind::PanelOk}},
      {PadButton::South, kPlayingUnderPanel, {Kind::PanelOk}},
      {PadButton::Up, kPlayingUnderPanel, KeyPress(Key::Up)},
      // Start closes the credits as their OK does; over the high scores it starts a game.
      {PadButton::Start, kCredits, {Kind::PanelOk}},
      {PadButton::South, kCredits, {Kind::PanelOk}},
      {PadButton::West, kIdle, KeyPress(Key::F3)},
      {PadButton::LeftShoulder, kPlaying, KeyPress(Key::F8)},
      {PadButton::RightShoulder, kIdle, {Kind::ToggleWindowed}},
      {PadButton::Back, kIdle, {}},  // Back acts only when held, see BackHoldQuits
      // A message box takes South and Start as its OK and nothing else.
      {PadButton::South, kMessage, {Kind::MessageOk}},
      {PadButton::Start, kMessageInPlay, {Kind::MessageOk}},
      {PadButton::Up, kMessageInPlay, {}},
      {PadButton::North, kMessage, {}},
      // The name box: the D-pad picks and moves, South takes, East removes, Start ends.
      {PadButton::Up, kNameEntry, Name(NameAction::NextLetter)},
      {PadButton::Down, kNameEntry, Name(NameAction::PreviousLetter)},
      {PadButton::Left, kNameEntry, Name(NameAction::CursorLeft)},
      {PadButton::Right, kNameEntry, Name(NameAction::CursorRight)},
      {PadButton::South, kNameEntry, Name(NameAction::Take)},
      {PadButton::East, kNameEntry, Name(NameAction::Erase)},
      {PadButton::Start, kNameEntry, Name(NameAction::Finish)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CommandFor(c.button, c.scene), c.command)
        << "button " << static_cast<int>(c.button) << " gave key " << c.command.key;
  }
}

// In the name box only its own buttons act: no fire, no panel, no game start, no quit.
TEST(PadMapping, TheNameBoxTakesNoOtherCommand) {
  for (PadButton button : {PadButton::North, PadButton::West, PadButton::Back,
                           PadButton::LeftShoulder, PadButton::RightShoulder}) {
    EXPECT_EQ(CommandFor(button, kNameEntry), PadCommand{}) << static_cast<int>(button);
  }
  EXPECT_FALSE(BackHoldQuits(kNameEntry));
}

TEST(PadMapping, HoldingBackQuitsOnlyWhileNoGameRuns) {
  EXPECT_TRUE(BackHoldQuits(kIdle));
  EXPECT_TRUE(BackHoldQuits(kPanel));
  EXPECT_FALSE(BackHoldQuits(kPlaying));
  EXPECT_FALSE(BackHoldQuits(kPaused));
  EXPECT_FALSE(BackHoldQuits(kMessage));
}

// Presses closer than the key repeat count once; each button keeps its own time.
TEST(PressRate, AStormActsNoFasterThanAKeyRepeats) {
  PressRate rate;
  int accepted = 0;
  for (unsigned at = 1000; at < 2000; at += 2) accepted += rate.Accept(PadButton::South, at);
  EXPECT_LE(accepted, 1000 / static_cast<int>(PressRate::kGapMs) + 1);
  EXPECT_GE(accepted, 1000 / static_cast<int>(PressRate::kGapMs) - 1);
  EXPECT_TRUE(rate.Accept(PadButton::Up, 2000));  // another button is not held back
  EXPECT_FALSE(rate.Accept(PadButton::Up, 2000 + PressRate::kGapMs - 1));
  EXPECT_TRUE(rate.Accept(PadButton::Up, 2000 + PressRate::kGapMs));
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
