/*
 * Drives the score pop-up by calling its timer handler by hand, with the player's left and top as
 * arguments. Showing a score only arms the timer; the next tick makes the label visible at the
 * player, and later ticks shrink it and move it up until it hides. The timer outlives the label by
 * one tick, and that gap is where a new score must still get through.
 */
#include <gtest/gtest.h>

#include "game/score_popup.h"

namespace zandrel {
namespace {

class ScorePopupTest : public ::testing::Test {
 protected:
  ScorePopupTest() { popup.Rest(); }
  ScorePopup popup;
};

TEST_F(ScorePopupTest, APopupRisesShrinksAndComesToRest) {
  popup.ShowScorePopup("20");
  EXPECT_TRUE(popup.timerEnabled);
  EXPECT_FALSE(popup.visible);
  const int t = 300;
  // The size runs 20, 18, ... 6 while the top runs 300, 260, ... 20.
  for (int step = 1; step <= 8; ++step) {
    // The top is passed as 0 after the first tick, which shows that the start height is taken once
    // and then counted down from.
    popup.TimerScoreTimer(140, step == 1 ? t : 0);
    EXPECT_EQ(popup.fontSize, 22 - 2 * step) << step;
    EXPECT_EQ(popup.top, t - 40 * (step - 1)) << step;
    EXPECT_EQ(popup.left, 140);
    EXPECT_TRUE(popup.visible);
    EXPECT_EQ(popup.caption, "20");
  }
  // The ninth tick reaches size 4 and hides the label without moving it; only the tenth switches
  // the timer off.
  popup.TimerScoreTimer(0, 0);
  EXPECT_EQ(popup.fontSize, 4);
  EXPECT_EQ(popup.caption, "5");
  EXPECT_FALSE(popup.visible);
  EXPECT_EQ(popup.top, t - 280);
  EXPECT_TRUE(popup.timerEnabled);
  popup.TimerScoreTimer(0, 0);
  EXPECT_FALSE(popup.timerEnabled);
  EXPECT_EQ(popup.top, t - 280);
}

TEST_F(ScorePopupTest, ANewScoreRestartsThePopupAtThePlayer) {
  popup.ShowScorePopup("10");
  // Four ticks leave size 14 and top 80, so the values below can only come from a restart.
  for (int step = 0; step < 4; ++step) popup.TimerScoreTimer(60, 200);
  popup.ShowScorePopup("100");
  popup.TimerScoreTimer(80, 400);
  EXPECT_EQ(popup.caption, "100");
  EXPECT_EQ(popup.fontSize, 20);
  EXPECT_EQ(popup.top, 400);
  EXPECT_EQ(popup.left, 80);
}

TEST_F(ScorePopupTest, AScoreJustAfterTheCourseIsNotLost) {
  popup.ShowScorePopup("15");
  // After nine ticks the label is hidden but the timer still runs; the new score must cancel the
  // stop that the tenth tick would bring.
  for (int step = 0; step < 9; ++step) popup.TimerScoreTimer(0, 100);
  popup.ShowScorePopup("1000");
  popup.TimerScoreTimer(0, 100);
  EXPECT_TRUE(popup.timerEnabled);
  EXPECT_TRUE(popup.visible);
  EXPECT_EQ(popup.caption, "1000");
}

TEST_F(ScorePopupTest, RestParksTheLabelWithoutStoppingTheTimer) {
  popup.ShowScorePopup("20");
  popup.TimerScoreTimer(0, 300);
  popup.Rest();
  EXPECT_FALSE(popup.visible);
  EXPECT_EQ(popup.top, -40);
  EXPECT_TRUE(popup.timerEnabled);
  popup.TimerScoreTimer(0, 300);
  EXPECT_FALSE(popup.timerEnabled) << "a resting pop-up stops its own timer";
  EXPECT_FALSE(popup.visible);
}

}  // namespace
}  // namespace zandrel
