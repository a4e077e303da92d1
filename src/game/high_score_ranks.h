#pragma once

namespace zandrel {

// The rows of the high-score table: a game's result can take one of these ranks.
inline constexpr int kHighScoreRanks = 9;

}  // namespace zandrel
