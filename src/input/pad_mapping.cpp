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

PadButton Dominant(int x, int y) {
  if (std::abs(x) >= std::abs(y)) return x > 0 ? PadButton::Right : PadButton::Left;
  return y > 0 ? PadButton::Down : PadButton::Up;
}

}  // namespace

// Name entry stays on the keyboard, and a message box is answered there too.
PadCommand CommandFor(PadButton button, const PadScene& scene) {
  if (scene.keysElsewhere) return {};
  switch (button) {
    case PadButton::South:
      return scene.panelShown ? PadCommand{PadCommand::Kind::PanelOk} : KeyCommand(Key::Space);
    case PadButton::North:
      return KeyCommand(Key::F2);
    case PadButton::Start:
      return KeyCommand(scene.gameInProgress ? Key::P : Key::F1);
    case PadButton::Back:
      return KeyCommand(Key::F5);
    default:
      return KeyCommand(PadArrowKey(button));
  }
}

PadCommand CommandForUnplug(const PadScene& scene) {
  return scene.playing ? KeyCommand(Key::P) : PadCommand{};
}

std::optional<PadButton> StickPush::Move(Axis axis, int value) {
  (axis == Axis::X ? x : y) = value;
  const int reach = std::max(std::abs(x), std::abs(y));
  if (reach < kReleaseAt) held.reset();
  if (reach <= kPressAt) return std::nullopt;
  const PadButton direction = Dominant(x, y);
  if (held == direction) return std::nullopt;
  held = direction;
  return direction;
}

}  // namespace zandrel
