#include "highlight_walk.h"

#include <algorithm>

#include "high_score_table.h"

namespace zandrel {

HighlightWalk::HighlightWalk(int whiteRank, Clock::time_point start, Clock::duration period)
    : whiteRank(whiteRank), start(start), period(period) {}

void HighlightWalk::Step() {
  whiteRank = CycleHighlight(whiteRank);
  ++steps;
}

// The walk comes round to the same rank every kHighScoreRanks steps, so a long sleep costs no
// more than one round.
void HighlightWalk::CatchUp(Clock::time_point now) {
  const std::int64_t due = (now - start) / period;
  if (due <= steps) return;
  for (std::int64_t missed = (due - steps) % kHighScoreRanks; missed > 0; --missed) {
    whiteRank = CycleHighlight(whiteRank);
  }
  steps = due;
}

HighlightWalk::Clock::duration HighlightWalk::UntilNextStep(Clock::time_point now) const {
  const Clock::time_point next = start + (steps + 1) * period;
  return std::max(Clock::duration::zero(), next - now);
}

}  // namespace zandrel
