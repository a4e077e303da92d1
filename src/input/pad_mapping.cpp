/*
 * Decides what a controller press means from the button and the scene, and returns it as a command
 * for the caller to carry out. The mapping functions keep no state; PressRate and StickPush
 * remember earlier input to drop presses that come too fast or repeat a held direction. A
 * direction from StickPush goes through CommandFor like a D-pad button.
 */
#include "pad_mapping.h"

#include <algorithm>
#include <cstdlib>

#include "game/keys.h"

namespace zandrel {

namespace {

PadCommand KeyCommand(int key) {
  return {PadCommand::Kind::Key, key};
}

int PadArrowKey(PadButton direction) {
  switch (direction) {
    case PadButton::Up:
      return Key::Up;
    case PadButton::Right:
      return Key::Right;
    case PadButton::Down:
      return Key::Down;
    default:
      return Key::Left;
  }
}

// Expects a stick away from the centre, as (0, 0) would give Left. An even diagonal goes to the
// horizontal axis: (20000, -20000) is Right.
PadButton Dominant(int x, int y) {
  if (std::abs(x) >= std::abs(y)) return x > 0 ? PadButton::Right : PadButton::Left;
  return y > 0 ? PadButton::Down : PadButton::Up;
}

PadCommand NameCommand(NameAction action) {
  return {PadCommand::Kind::Name, 0, action};
}

// The name box takes the D-pad, South, East and Start; Back does nothing there, as Escape does.
PadCommand NameEntryCommand(PadButton button) {
  switch (button) {
    case PadButton::Up:
      return NameCommand(NameAction::NextLetter);
    case PadButton::Down:
      return NameCommand(NameAction::PreviousLetter);
    case PadButton::South:
      return NameCommand(NameAction::Take);
    case PadButton::East:
      return NameCommand(NameAction::Erase);
    case PadButton::Left:
      return NameCommand(NameAction::CursorLeft);
    case PadButton::Right:
      return NameCommand(NameAction::CursorRight);
    case PadButton::Start:
      return NameCommand(NameAction::Finish);
    default:
      return {};
  }
}

}  // namespace

PadCommand CommandFor(PadButton button, const PadScene& scene) {
  // Asked before the name entry and the panels, so an open message box takes the press whatever
  // else is shown.
  if (scene.messageBox) {
    const bool ok = button == PadButton::South || button == PadButton::Start;
    return ok ? PadCommand{PadCommand::Kind::MessageOk} : PadCommand{};
  }
  if (scene.nameEntry) return NameEntryCommand(button);
  switch (button) {
    case PadButton::South:
      return scene.panelShown ? PadCommand{PadCommand::Kind::PanelOk} : KeyCommand(Key::Space);
    case PadButton::North:
      return KeyCommand(Key::F2);
    case PadButton::West:
      return KeyCommand(Key::F3);
    case PadButton::LeftShoulder:
      return KeyCommand(Key::F8);
    case PadButton::RightShoulder:
      return {PadCommand::Kind::ToggleWindowed};
    case PadButton::Start:
      if (scene.creditsOnTop) return {PadCommand::Kind::PanelOk};
      return KeyCommand(scene.gameInProgress ? Key::P : Key::F1);
    case PadButton::East:
      return KeyCommand(Key::F5);
    case PadButton::Back:
      return {};
    // Only the four directions get here.
    default:
      return KeyCommand(PadArrowKey(button));
  }
}

bool BackHoldQuits(const PadScene& scene) {
  return !scene.gameInProgress && !scene.nameEntry && !scene.messageBox;
}

PadCommand CommandForUnplug(const PadScene& scene) {
  return scene.playing ? KeyCommand(Key::P) : PadCommand{};
}

bool PressRate::Accept(PadButton button, unsigned atMs) {
  const auto found = last.find(button);
  // The unsigned difference stays right when the time wraps round. A refused press leaves the
  // stored time alone: of presses at 0, 20 and 40 ms, the second is dropped and the third counts.
  if (found != last.end() && atMs - found->second < kGapMs) return false;
  last[button] = atMs;
  return true;
}

std::optional<PadButton> StickPush::Move(Axis axis, int value) {
  (axis == Axis::X ? x : y) = value;
  const int reach = std::max(std::abs(x), std::abs(y));
  // Between the two limits the direction stays held: after 20000 on x presses Right, dropping to
  // 14000 and returning presses nothing, while dropping to 12000 with y centred lets Right press
  // again.
  if (reach < kReleaseAt) held.reset();
  if (reach <= kPressAt) return std::nullopt;
  const PadButton direction = Dominant(x, y);
  if (held == direction) return std::nullopt;
  held = direction;
  return direction;
}

}  // namespace zandrel
