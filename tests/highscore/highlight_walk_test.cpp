#include "highscore/highlight_walk.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "highscore/high_score_table.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;
using Clock = HighlightWalk::Clock;

// Where a walk from rank 9 stands after n steps of the running timer: rank ((n - 1) mod 9) + 1.
int RankAfter(std::int64_t steps) {
  return steps == 0 ? kHighScoreRanks : static_cast<int>((steps - 1) % kHighScoreRanks) + 1;
}

// The timer runs some steps, then sleeps; woken, the walk stands where the timer would have taken
// it and its next step falls on the running timer's beat.
TEST(HighlightWalk, WokenItStandsWhereTheRunningTimerWouldHaveTakenIt) {
  struct Case {
    const char* what;
    int stepsRun;
    Clock::duration wokenAt;
  };
  const Case cases[] = {
      {"woken before its first step", 0, 499ms},
      {"woken on its first step", 0, 500ms},
      {"woken just after its first step", 0, 501ms},
      {"asleep from its third step", 3, 1700ms},
      {"asleep through a whole round", 3, 4499ms + 9 * 500ms},
      {"asleep for an hour", 2, 1h + 250ms},
  };
  const Clock::time_point start{};
  for (const Case& c : cases) {
    HighlightWalk walk(kHighScoreRanks, start, 500ms);
    for (int i = 0; i < c.stepsRun; ++i) walk.Step();
    walk.CatchUp(start + c.wokenAt);
    const std::int64_t due = c.wokenAt / 500ms;
    EXPECT_EQ(walk.WhiteRank(), RankAfter(due)) << c.what;
    EXPECT_EQ(walk.UntilNextStep(start + c.wokenAt), (due + 1) * 500ms - c.wokenAt) << c.what;
    walk.Step();  // the running timer's next step goes on from there
    EXPECT_EQ(walk.WhiteRank(), RankAfter(due + 1)) << c.what;
  }
}

// A running timer may step a little early; waking never takes a step back, and a table without a
// white rank stays without one.
TEST(HighlightWalk, CatchingUpNeverUndoesStepsOrInventsAHighlight) {
  const Clock::time_point start{};
  HighlightWalk early(kHighScoreRanks, start, 500ms);
  for (int i = 0; i < 3; ++i) early.Step();
  early.CatchUp(start + 1400ms);
  EXPECT_EQ(early.WhiteRank(), 3);
  EXPECT_EQ(early.UntilNextStep(start + 1400ms), 600ms);

  HighlightWalk none(0, start, 500ms);
  none.CatchUp(start + 10s);
  EXPECT_EQ(none.WhiteRank(), 0);
}

}  // namespace
}  // namespace zandrel
