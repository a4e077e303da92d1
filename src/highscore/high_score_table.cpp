#include "high_score_table.h"

#include <string>
#include <utility>

#include "integer_text.h"

namespace zandrel {

std::array<std::string, kHighScoreRanks> HighScoreTable::InitialRows() {
  std::array<std::string, kHighScoreRanks> rows;
  for (int k = 1; k <= kHighScoreRanks; ++k) {
    rows[k - 1] = std::string(15 - k, ' ') + std::string(2 * k - 1, '.');
  }
  return rows;
}

namespace {

std::string_view LevelGap(std::int32_t level) {
  if (level >= 100) return " Level ";
  if (level >= 10) return "  Level ";
  return "   Level ";
}

// Lines up the score column for scores of two to five digits; a single digit gets no pad at all.
std::string_view ScorePad(std::int32_t score) {
  if (score >= 10000) return "";
  if (score >= 1000) return " ";
  if (score >= 100) return "  ";
  if (score >= 10) return "   ";
  return "";
}

bool Beats(const HighScoreTable::Entry& a, const HighScoreTable::Entry& b) {
  return a.level > b.level || (a.level == b.level && a.score > b.score);
}

}  // namespace

std::string FormatHighScoreRow(std::int32_t level, std::string_view scoreText,
                               std::string_view name) {
  std::string row = std::to_string(level);
  row += LevelGap(level);
  row += ScorePad(IntegerFromText(scoreText));
  row += scoreText;
  row += " Points  ";
  row += name;
  return row;
}

bool Qualifies(const HighScoreTable& table, std::int32_t level, std::int32_t score) {
  return Beats({level, score}, table.entries[kHighScoreRanks - 1]);
}

void OrderHighScores(HighScoreTable& table) {
  // A single pass: enough to lift a new rank 9 into an ordered table, and no more.
  for (int r = kHighScoreRanks - 1; r >= 1; --r) {
    if (Beats(table.entries[r], table.entries[r - 1])) {
      std::swap(table.entries[r], table.entries[r - 1]);
      std::swap(table.rows[r], table.rows[r - 1]);
    }
  }
}

int CycleHighlight(int whiteRank) {
  if (whiteRank == kHighScoreRanks) return 1;
  if (whiteRank >= 1 && whiteRank < kHighScoreRanks) return whiteRank + 1;
  return whiteRank;
}

bool AcceptableNameCharacter(char32_t c) {
  const bool c0 = c < 0x20;
  const bool c1 = c >= 0x7F && c <= 0x9F;  // DEL and the C1 controls
  return !c0 && !c1;
}

}  // namespace zandrel
