#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "level_run.h"

namespace zandrel {

// The autoplayer's table: one line per level, then the summary line.
void WriteTable(std::ostream& out, const std::vector<LevelSummary>& levels, int seeds);
// The same figures as comma-separated values, for plotting, with who played them.
void WriteCsv(std::ostream& out, const std::vector<LevelSummary>& levels, Reaction reaction);
// A level passes when at least three fifths of its runs clear it (3 of 5).
bool ClearedEnough(const LevelSummary& level);
// The board as text: walls #, enemies F, pickups E A K, shots * (enemy) + (player), player @.
std::string BoardText(const Game& game);

}  // namespace zandrel
