/*
 * Steps a score label through pending, rising and rest, with caption and size alone choosing the
 * branch, so a new text set during a rise restarts it at the player's position.
 */
#include "score_popup.h"

namespace zandrel {

namespace {

constexpr int kPendingSize = 4;  // with the caption "5": at rest
constexpr int kRiseStartSize = 20;
constexpr int kLastRiseSize = 6;
constexpr int kRisePerStep = 40;  // pixels
constexpr int kParkedTop = -40;

}  // namespace

void ScorePopup::ShowScorePopup(std::string_view text) {
  caption = text;
  fontSize = kPendingSize;
  timerEnabled = true;
}

void ScorePopup::TimerScoreTimer(int playerLeft, int playerTop) {
  if (caption != "5" && fontSize == kPendingSize) {
    fontSize = kRiseStartSize;
    top = playerTop;
    left = playerLeft;
    visible = true;
  } else if (fontSize == kPendingSize) {
    timerEnabled = false;
  } else if (fontSize == kLastRiseSize) {
    fontSize = kPendingSize;
    caption = "5";
    visible = false;
  } else if (fontSize > kLastRiseSize) {
    // Sizes run from 20 down to 6 in seven steps, lifting the label 280 pixels; the next step
    // hides it and the one after stops the timer.
    top -= kRisePerStep;
    fontSize -= 2;
  }
}

void ScorePopup::Rest() {
  visible = false;
  caption = "5";
  fontSize = kPendingSize;
  top = kParkedTop;
}

}  // namespace zandrel
