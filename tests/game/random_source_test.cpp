/*
 * Checks the two sources behind Below(n), which answers a value from 0 to n - 1. The seeded source
 * must stay in range, spread its draws evenly, repeat itself for the same seed and carry on from a
 * saved state. The scripted source answers pushed values in order and then a fixed fallback. For
 * both, a request that cannot be met throws instead of giving some number.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "game/random_source.h"

namespace zandrel {
namespace {

TEST(SeededRandomTest, DrawsAreInRangeAndRoughlyUniform) {
  SeededRandom random(12345);
  for (int n : {1, 2, 3, 5, 616}) {
    for (int i = 0; i < 1000; ++i) {
      const int v = random.Below(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
  // Each of the five values is expected 10000 times, give or take 1000; the fixed seed makes the
  // outcome the same on every run.
  std::array<int, 5> counts{};
  constexpr int kDraws = 50000;
  for (int i = 0; i < kDraws; ++i) ++counts[random.Below(5)];
  for (int count : counts) EXPECT_NEAR(count, kDraws / 5, kDraws / 50);
}

TEST(SeededRandomTest, TheSameSeedGivesTheSameDraws) {
  SeededRandom a(7);
  SeededRandom b(7);
  SeededRandom c(8);
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int va = a.Below(1000);
    EXPECT_EQ(va, b.Below(1000));
    differences += va != c.Below(1000);
  }
  // Unrelated draws below 1000 agree about once in a thousand, so nearly all 100 pairs must
  // differ.
  EXPECT_GT(differences, 90);
}

TEST(SeededRandomTest, ASavedStateGoesOnWithTheSameDraws) {
  SeededRandom original(99);
  // Drawing first moves the state away from its seed, so resuming cannot pass by merely seeding
  // again.
  for (int i = 0; i < 37; ++i) original.Below(616);
  SeededRandom resumed = SeededRandom::FromState(original.SavedState());
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(resumed.Below(1000), original.Below(1000)) << "draw " << i;
  EXPECT_THROW(SeededRandom::FromState({}), std::invalid_argument);
}

TEST(SeededRandomTest, AnEmptyRangeIsAnError) {
  SeededRandom random(1);
  EXPECT_THROW(random.Below(0), std::logic_error);
}

TEST(ScriptedRandomTest, AnswersTheScriptThenTheClampedFallback) {
  ScriptedRandom random(7);
  random.Push(2, 0);
  EXPECT_EQ(random.Below(3), 2);
  EXPECT_EQ(random.Below(3), 0);
  // The script is used up here: the fallback 7 is cut to 2, the largest value below 3, but fits
  // unchanged below 10.
  EXPECT_EQ(random.Below(3), 2);
  EXPECT_EQ(random.Below(10), 7);
}

TEST(ScriptedRandomTest, AScriptedValueOutOfRangeFailsLoudly) {
  ScriptedRandom random;
  random.Push(3);
  EXPECT_THROW(random.Below(3), std::logic_error);
  random.Push(-1);
  EXPECT_THROW(random.Below(3), std::logic_error);
}

}  // namespace
}  // namespace zandrel
