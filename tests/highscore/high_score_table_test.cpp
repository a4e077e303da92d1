/*
 * Checks the high-score table's row format, entry rule, ordering, highlight and name filter. The
 * ordering tests start from default entries, write a result into index 8, the last rank, and let
 * OrderHighScores move it. They read rows beside entries, as text and numbers must move together.
 * Both arrays count from 0, ranks and the highlight from 1.
 */
#include "highscore/high_score_table.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace zandrel {
namespace {

TEST(InitialRows, AreTheDotPyramid) {
  const auto rows = HighScoreTable::InitialRows();
  EXPECT_EQ(rows[0], "              .");
  EXPECT_EQ(rows[4], "          .........");
  EXPECT_EQ(rows[8], "      .................");
  // Each row loses one leading space and gains two dots, so row 1 has 15 characters and row 9 has
  // 23.
  for (int k = 1; k <= kHighScoreRanks; ++k) EXPECT_EQ(rows[k - 1].size(), 14u + k);
}

struct RowCase {
  std::int32_t level;
  const char* score;
  const char* name;
  const char* row;
};

TEST(FormatHighScoreRow, PadsLevelAndScoreByValue) {
  // The level is left-aligned in three columns. A score of 10 or more is right-aligned in five, a
  // smaller one is not padded: 85 gets three extra spaces, -20 none although it is longer.
  const RowCase cases[] = {
      {3, "1230", "Ann", "3   Level  1230 Points  Ann"},
      {12, "85", "Bob", "12  Level    85 Points  Bob"},
      {1, "5", "Cy", "1   Level 5 Points  Cy"},
      {51, "10450", "Dee", "51  Level 10450 Points  Dee"},
      {1, "9", "", "1   Level 9 Points  "},
      {1, "10", "", "1   Level    10 Points  "},
      {1, "99", "", "1   Level    99 Points  "},
      {1, "100", "", "1   Level   100 Points  "},
      {1, "999", "", "1   Level   999 Points  "},
      {1, "1000", "", "1   Level  1000 Points  "},
      {1, "9999", "", "1   Level  9999 Points  "},
      {1, "10000", "", "1   Level 10000 Points  "},
      {1, "-20", "x", "1   Level -20 Points  x"},
      {9, "0", "", "9   Level 0 Points  "},
      {10, "0", "", "10  Level 0 Points  "},
      {99, "0", "", "99  Level 0 Points  "},
      {100, "0", "", "100 Level 0 Points  "},
      {2, "50", "Åsa", "2   Level    50 Points  Åsa"},
  };
  for (const RowCase& c : cases) {
    EXPECT_EQ(FormatHighScoreRow(c.level, c.score, c.name), c.row)
        << "level " << c.level << ", score " << c.score;
  }
  EXPECT_EQ(FormatHighScoreRow(3, "1230", "Ann").size(), 27u);
}

TEST(FormatHighScoreRow, RefusesAScoreTextThatIsNoNumber) {
  EXPECT_THROW(FormatHighScoreRow(1, "12a", "Ann"), std::runtime_error);
}

HighScoreTable DefaultTable() {
  HighScoreTable table;
  table.entries.fill({1, 0});
  return table;
}

TEST(Qualifies, NeedsToBeatRankNineStrictly) {
  HighScoreTable table = DefaultTable();
  // Level decides first and score only breaks a tie: 9000 points on level 3 lose to 300 on level
  // 4.
  table.entries[8] = {4, 300};
  EXPECT_FALSE(Qualifies(table, 4, 300));
  EXPECT_TRUE(Qualifies(table, 4, 301));
  EXPECT_FALSE(Qualifies(table, 3, 9000));
  EXPECT_TRUE(Qualifies(table, 5, 0));
}

TEST(OrderHighScores, NewResultOnDefaultTableRisesToTheTop) {
  HighScoreTable table = DefaultTable();
  // Copied before the last row is overwritten, so the loop below can find the first eight rows one
  // place lower.
  const auto pyramid = table.rows;
  EXPECT_FALSE(Qualifies(table, 1, 0));
  ASSERT_TRUE(Qualifies(table, 1, 5));

  table.entries[8] = {1, 5};
  table.rows[8] = FormatHighScoreRow(1, "5", "Cy");
  OrderHighScores(table);

  EXPECT_EQ(table.entries[0].score, 5);
  EXPECT_EQ(table.rows[0], "1   Level 5 Points  Cy");
  for (int r = 1; r < kHighScoreRanks; ++r) {
    EXPECT_EQ(table.rows[r], pyramid[r - 1]) << "row " << r + 1;
    EXPECT_EQ(table.entries[r].score, 0);
  }
}

TEST(OrderHighScores, EqualResultLandsBelowItsTwin) {
  HighScoreTable table = DefaultTable();
  // The new entry climbs past the five default ones at indices 7 to 3, then stops, since an equal
  // result does not overtake.
  for (int r = 0; r < 3; ++r) table.entries[r] = {3, 100};
  table.rows[2] = "old";
  table.entries[8] = {3, 100};
  table.rows[8] = "new";
  OrderHighScores(table);
  EXPECT_EQ(table.rows[2], "old");
  EXPECT_EQ(table.rows[3], "new");
}

TEST(OrderHighScores, MakesOneBottomUpPassOnly) {
  // An edited file: ranks 8 and 9 beat everything above them. One pass lifts rank 8 to the top
  // but leaves rank 9 where it was, below the empty entries.
  HighScoreTable table = DefaultTable();
  table.entries[7] = {1, 20};
  table.entries[8] = {1, 10};
  for (int r = 0; r < kHighScoreRanks; ++r) table.rows[r] = std::to_string(r + 1);
  OrderHighScores(table);
  EXPECT_EQ(table.entries[0].score, 20);
  EXPECT_EQ(table.rows[0], "8");
  for (int r = 1; r < 8; ++r) {
    EXPECT_EQ(table.entries[r].score, 0);
    EXPECT_EQ(table.rows[r], std::to_string(r));
  }
  EXPECT_EQ(table.entries[8].score, 10);
  EXPECT_EQ(table.rows[8], "9");
}

TEST(CycleHighlight, WalksDownTheRanksAndWraps) {
  int white = kHighScoreRanks;  // rank 9 is white at start
  for (int tick = 1; tick <= 20; ++tick) {
    white = CycleHighlight(white);
    // Tick 1 leads from rank 9 to rank 1, and tick 20 ends on rank 2 after two full rounds.
    EXPECT_EQ(white, (tick - 1) % 9 + 1) << "tick " << tick;
  }
  EXPECT_EQ(CycleHighlight(0), 0);
}

TEST(AcceptableNameCharacter, RefusesControlCharacters) {
  // These include both ends of the range 0x7f to 0x9f; the accepted characters below begin right
  // beside the refused ones, with the space, ~ and 0xa0.
  for (char32_t c : {U'\0', U'\t', U'\n', U'\r', U'\x1a', U'\x1f', U'\x7f', U'\x80', U'\x9f'}) {
    EXPECT_FALSE(AcceptableNameCharacter(c)) << static_cast<unsigned>(c);
  }
  for (char32_t c : {U' ', U'A', U'~', U'\xa0', U'Å', U'€', U'\U0001F600'}) {
    EXPECT_TRUE(AcceptableNameCharacter(c)) << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace zandrel
