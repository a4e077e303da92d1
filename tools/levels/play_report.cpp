/*
 * Turns the results of automatic play into text: an aligned table with a closing summary,
 * comma-separated rows for plotting, and a picture of one board. The table and its summary share a
 * single pass test, so a row marked too hard is also counted as failing below. Nothing is kept
 * between calls; output goes to the caller's stream or comes back as a string.
 */
#include "play_report.h"

#include <cstdio>

#include "game/game.h"

namespace zandrel {
namespace {

std::string Row(const LevelSummary& level, int seeds) {
  char line[128];
  std::snprintf(line, sizeof line, "%5d %8d %5d/%-3d %13d %13d %12d%s", level.level, level.enemies,
                level.cleared, seeds, level.medianTicks, level.medianPower, level.medianHits,
                ClearedEnough(level) ? "" : "   too hard");
  return line;
}

// The first match wins: player, then object, then shot, then wall. A shot over an enemy is
// therefore hidden by the enemy's letter. Both tables are searched from 1 to kTableSize inclusive.
char CellMark(const Game& game, int cell) {
  if (cell == game.state.playerCell) return '@';
  for (int k = 1; k <= kTableSize; ++k) {
    const GameObject& object = game.objects[k];
    if (object.cell == cell && object.kind != 'Q' && object.kind != 'X') return object.kind;
  }
  for (int k = 1; k <= kTableSize; ++k) {
    const Shot& shot = game.shots[k];
    if (shot.direction != Direction::None && shot.cell == cell) return shot.fromEnemy ? '*' : '+';
  }
  return game.board.Shown(cell) ? '#' : '.';
}

}  // namespace

bool ClearedEnough(const LevelSummary& level) {
  // Cross-multiplied to stay in whole numbers: 3 of 5 gives 15 >= 15 and passes, 2 of 5 gives 10
  // and fails. With no runs, 0 >= 0 passes.
  return 5 * level.cleared >= 3 * level.runs;
}

void WriteTable(std::ostream& out, const std::vector<LevelSummary>& levels, int seeds) {
  out << "level  enemies  cleared  median ticks  median power  median hits\n";
  int runs = 0, cleared = 0, failing = 0;
  for (const LevelSummary& level : levels) {
    out << Row(level, seeds) << '\n';
    runs += level.runs;
    cleared += level.cleared;
    failing += ClearedEnough(level) ? 0 : 1;
  }
  out << "summary: " << levels.size() << " levels, " << cleared << " of " << runs
      << " runs cleared; ";
  if (failing == 0) {
    out << "every level cleared in at least 3 of 5 runs\n";
  } else {
    out << failing << (failing == 1 ? " level" : " levels") << " cleared in fewer than 3 of 5\n";
  }
}

void WriteCsv(std::ostream& out, const std::vector<LevelSummary>& levels, Reaction reaction) {
  out << "player,reaction,level,enemies,runs,cleared,median_ticks,median_power,median_hits\n";
  for (const LevelSummary& level : levels) {
    // Tests whether a reaction is present, so a present value of 0 still reads as human; an absent
    // one gives perfect,0.
    out << (reaction ? "human" : "perfect") << ',' << reaction.value_or(0) << ',' << level.level
        << ',' << level.enemies << ',' << level.runs << ',' << level.cleared << ','
        << level.medianTicks << ',' << level.medianPower << ',' << level.medianHits << '\n';
  }
}

std::string BoardText(const Game& game) {
  std::string text;
  for (int cell = 1; cell <= kCellCount; ++cell) {
    text += CellMark(game, cell);
    if (ColumnOf(cell) == kColumns - 1) text += '\n';
  }
  return text;
}

}  // namespace zandrel
