#include "input/held_keys.h"

#include <gtest/gtest.h>

#include "game/keys.h"

namespace zandrel::testing {
namespace {

// The keyboard and a controller report through the same calls with the game's key codes, so a
// fire key held from play is held back wherever it comes from, and whatever key it is mapped to.
TEST(HeldKeys, KeysDownWhenHeldBackTypeNothingUntilLetGo) {
  HeldKeys keys;
  keys.Press(Key::Space);
  keys.Press(Key::Left);
  keys.Release(Key::Left);
  keys.Press(0);  // a key the game does not use
  keys.HoldBackKeysDown();
  EXPECT_TRUE(keys.HeldBack(Key::Space));
  EXPECT_FALSE(keys.HeldBack(Key::Left)) << "let go before the name entry";
  EXPECT_FALSE(keys.HeldBack(0));

  keys.Press(Key::Up);  // pressed after the name entry opened: it types
  EXPECT_FALSE(keys.HeldBack(Key::Up));
  keys.Release(Key::Space);
  EXPECT_FALSE(keys.HeldBack(Key::Space));
  keys.Press(Key::Space);  // pressed again: a new press types
  EXPECT_FALSE(keys.HeldBack(Key::Space));

  keys.HoldBackKeysDown();
  EXPECT_TRUE(keys.HeldBack(Key::Space));
  EXPECT_TRUE(keys.HeldBack(Key::Up));
  keys.ReleaseAll();
  EXPECT_FALSE(keys.HeldBack(Key::Space));
  keys.HoldBackKeysDown();
  EXPECT_FALSE(keys.HeldBack(Key::Up)) << "nothing is down after all were let go";
}

}  // namespace
}  // namespace zandrel::testing
