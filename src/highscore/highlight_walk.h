#pragma once

#include <chrono>
#include <cstdint>

namespace zandrel {

// The white highlight's walk down the rank labels, one CycleHighlight step per period from the
// moment the walk starts, whether or not anyone looks. Its timer may sleep while the panel is out
// of sight: CatchUp then takes the steps the sleeping timer missed, so the walk stands where the
// running timer would have taken it, as told by the monotonic clock.
class HighlightWalk {
 public:
  using Clock = std::chrono::steady_clock;

  HighlightWalk(int whiteRank, Clock::time_point start, Clock::duration period);

  int WhiteRank() const { return whiteRank; }
  // One step of the running timer.
  void Step();
  // Takes every step that was due by now and not taken.
  void CatchUp(Clock::time_point now);
  // How long after now the running walk takes its next step.
  Clock::duration UntilNextStep(Clock::time_point now) const;

 private:
  int whiteRank;
  Clock::time_point start;
  Clock::duration period;
  std::int64_t steps = 0;  // taken since start
};

}  // namespace zandrel
