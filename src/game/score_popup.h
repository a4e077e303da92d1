#pragma once

#include <string>
#include <string_view>

namespace zandrel {

// The score pop-up's label VisaPoint: a number that appears over the player's sprite and floats
// up, shrinking, until it vanishes. Its caption and font size are its whole state machine; the
// caption "5" at size 4 is the rest state. The window draws it and runs TimerScore while
// timerEnabled holds.
class ScorePopup {
 public:
  std::string caption = "0";
  int fontSize = 18;  // points
  int left = 0;
  int top = -40;  // parked out of sight
  bool visible = false;
  bool timerEnabled = false;

  // Makes the pop-up pending with a new text; the next step shows it.
  void ShowScorePopup(std::string_view text);
  // One step of TimerScore, given the player's sprite position.
  void TimerScoreTimer(int playerLeft, int playerTop);
  // The rest state a new game starts from: hidden, caption "5", size 4, top −40.
  void Rest();
};

}  // namespace zandrel
