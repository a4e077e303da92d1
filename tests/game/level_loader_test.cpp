/*
 * Checks how a level file becomes a board, an object table and a player position. LoadLevel reads
 * the file named after state.level, LoadLevelFromText takes the text itself, and a tick loads when
 * loadPending is 1. The text is a title line and 28 rows of 22 codes, and cells are numbered from
 * 1, row by row. An unknown code, or a position with no row to read from, leaves its cell alone,
 * so several tests prepare the board before they load.
 */
#include <filesystem>
#include <functional>
#include <string>

#include "game_fixture.h"

namespace zandrel::testing {
namespace {

using LevelLoaderTest = GameTest;

int ShownCount(const Board& board) {
  int count = 0;
  for (int i = 1; i <= kCellCount; ++i) count += board.Shown(i) ? 1 : 0;
  return count;
}

TEST_F(LevelLoaderTest, ReadsTheFileOfTheCurrentLevel) {
  WriteLevel(7, LevelGrid('O').Set(100, 'X').Text());
  game->state.level = 7;
  game->state.loadPending = 1;
  // The interval starts at 1000 so that the load has to bring it to tickInterval.
  game->timerSpel = TickTimer{true, 1000};
  game->state.tickInterval = 100;

  ASSERT_TRUE(game->LoadLevel());
  EXPECT_TRUE(game->board.Shown(100));
  EXPECT_EQ(ShownCount(game->board), 1);
  EXPECT_EQ(game->state.loadPending, 0);
  EXPECT_EQ(game->timerSpel.interval, 100);
  EXPECT_EQ(game->levelLines.size(), 29u);
  EXPECT_EQ(game->levelLines[0], "test level");
  EXPECT_EQ(host.fileErrors, 0);
}

TEST_F(LevelLoaderTest, AnUnreadableFileStopsTheTickAndReportsOnce) {
  const std::string tooLarge(1024 * 1024 + 1, 'X');
  struct Case {
    const char* name;
    std::function<void()> prepare;
  };
  const Case cases[] = {
      {"missing", [] {}},
      {"too large", [&] { WriteLevel(1, tooLarge); }},
      {"a directory", [&] { std::filesystem::create_directory(directory / "b1.qwe"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // remove_all deletes a file and a directory alike, so the leftover of one case cannot reach
    // the next.
    std::filesystem::remove_all(directory / "b1.qwe");
    c.prepare();
    host.Clear();
    // The reset sets loadPending to 1, which sends the tick into the load phase. A tick that went
    // on to the ammunition gauge would flip ammoTick to 0.
    game->ResetGame();
    game->timerSpel = TickTimer{true, 100};
    game->state.ammoTick = 1;

    game->TimerSpelTimer();

    EXPECT_FALSE(game->timerSpel.enabled);
    EXPECT_EQ(host.fileErrors, 1);
    EXPECT_EQ(game->state.loadPending, 0);
    EXPECT_EQ(game->state.ammoTick, 1) << "the tick must end at the load phase";
    EXPECT_FALSE(game->f1.shown);
  }
}

TEST_F(LevelLoaderTest, AFileOfExactlyOneMebibyteIsRead) {
  // The text has no line break, so it is one long title without rows and still counts as a
  // successful load.
  WriteLevel(1, std::string(1024 * 1024, 'O'));
  game->state.loadPending = 1;
  EXPECT_TRUE(game->LoadLevel());
  EXPECT_EQ(host.fileErrors, 0);
}

TEST_F(LevelLoaderTest, LinesBreakAtCrLfCrOrLf) {
  game->board.Show(1);
  game->board.Show(23);
  game->board.Show(45);
  // CR LF is one break, and the break at the end opens no further line, which leaves the title and
  // three rows. Their first codes fall on cells 1, 23 and 45, since a row has 22 cells.
  game->LoadLevelFromText("title\r\nO\rO\nO\r\n");
  EXPECT_FALSE(game->board.Shown(1));
  EXPECT_FALSE(game->board.Shown(23));
  EXPECT_FALSE(game->board.Shown(45));
  ASSERT_EQ(game->levelLines.size(), 4u);
  EXPECT_EQ(game->levelLines[2], "O");
}

TEST_F(LevelLoaderTest, TileCodesDrawInReadingOrder) {
  LevelGrid grid('O');
  grid.Row(0, "XFXEAKFOOOOOOOOOOOOOOO");
  // A wall draws its picture and an enemy its direction, in reading order: 3 gives b24, 2 gives
  // Down, 4 gives b25 and 1 gives Right. E, A and K draw nothing. Objects fill the table from
  // entry 1, so the sixth stays 'Q', a free entry.
  random.Push(3, 2, 4, 1);  // X, F, X, F
  Load(grid);

  EXPECT_EQ(game->board.PictureAt(1), Picture::b24);
  EXPECT_EQ(game->board.PictureAt(3), Picture::b25);
  const std::pair<int, Picture> drawn[] = {
      {2, Picture::b11}, {4, Picture::b1}, {5, Picture::b10}, {6, Picture::b9}, {7, Picture::b11}};
  for (auto [cell, picture] : drawn) {
    EXPECT_TRUE(game->board.Shown(cell));
    EXPECT_EQ(game->board.PictureAt(cell), picture);
  }
  const GameObject expected[] = {{'F', 2, Direction::Down},  {'E', 4, Direction::None},
                                 {'A', 5, Direction::None},  {'K', 6, Direction::None},
                                 {'F', 7, Direction::Right}, {'Q', 0, Direction::None}};
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(game->objects[k].kind, expected[k - 1].kind) << k;
    EXPECT_EQ(game->objects[k].cell, expected[k - 1].cell) << k;
    EXPECT_EQ(game->objects[k].direction, expected[k - 1].direction) << k;
  }
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(LevelLoaderTest, OpenCodesHideAndKeepThePicture) {
  game->board.Show(30, Picture::b13);
  LevelGrid grid('O');
  Load(grid);
  EXPECT_FALSE(game->board.Shown(30));
  EXPECT_EQ(game->board.PictureAt(30), Picture::b13);
}

TEST_F(LevelLoaderTest, UnknownCodesLeaveTheCellAsItWas) {
  game->board.Show(1, Picture::b42);
  game->board.Show(3, Picture::b12);
  // Codes are case-sensitive. The first row holds 22 characters, with E on cell 6 and the start on
  // cell 8. The row of spaces is repeated down the board, so the later rows change no cell either.
  game->LoadLevelFromText("t\nx.o fEeS" + std::string(14, ' ') + "\n" + std::string(22, ' '));
  EXPECT_TRUE(game->board.Shown(1));
  EXPECT_EQ(game->board.PictureAt(1), Picture::b42);
  EXPECT_FALSE(game->board.Shown(2));
  EXPECT_TRUE(game->board.Shown(3));
  EXPECT_FALSE(game->board.Shown(5));
  EXPECT_TRUE(game->board.Shown(6));  // the capital E
  EXPECT_EQ(game->objects[1].kind, 'E');
  EXPECT_EQ(game->objects[2].kind, 'Q');
}

TEST_F(LevelLoaderTest, ShortRowsRepeatTheRowAboveAndLongRowsAreCut) {
  // Row 0 is full; row 1 sets only its first 10 positions; row 2 is 30 characters long.
  const std::string text =
      "t\nXXXXXXXXXXXOOOOOOOOOOO\nOOOOOOOOOO\n" + std::string(22, 'O') + "XXXXXXXX\n";
  // Row 0 has 11 walls, in columns 0 to 10. Row 1 opens columns 0 to 9 and takes the rest from row
  // 0, so column 10 alone stays a wall. The eight extra walls of row 2 must not spill into row 3.
  game->LoadLevelFromText(text);
  for (int column = 0; column < kColumns; ++column) {
    EXPECT_EQ(game->board.Shown(CellIndexAt(1, column)), column == 10) << column;
  }
  for (int cell = CellIndexAt(2, 0); cell <= kCellCount; ++cell) {
    EXPECT_FALSE(game->board.Shown(cell)) << "characters past the 22nd count nowhere: " << cell;
  }
}

TEST_F(LevelLoaderTest, MissingRowsRepeatTheLastRowRead) {
  std::string text = "t\n";
  for (int row = 0; row < 14; ++row)
    text += row == 13 ? "XOXOXOXOXOXOXOXOXOXOXO\n" : "OOOOOOOOOOOOOOOOOOOOOO\n";
  game->LoadLevelFromText(text);
  // Row 13 is the last one given. Rows 14 to 27 repeat it, with a wall in column 0 and an opening
  // in column 1.
  for (int row = 13; row < kRows; ++row) {
    EXPECT_TRUE(game->board.Shown(CellIndexAt(row, 0))) << row;
    EXPECT_FALSE(game->board.Shown(CellIndexAt(row, 1))) << row;
  }
}

TEST_F(LevelLoaderTest, PositionsBeforeAnyRowLeaveCellsAlone) {
  game->board.Show(20, Picture::b44);
  game->board.Show(600);
  // There is no earlier row to repeat here, so the load has no code for a single cell.
  game->LoadLevelFromText("only a title");
  EXPECT_TRUE(game->board.Shown(20));
  EXPECT_EQ(game->board.PictureAt(20), Picture::b44);
  EXPECT_TRUE(game->board.Shown(600));
  EXPECT_EQ(ShownCount(game->board), 2);

  game->LoadLevelFromText("t\nOOOO\n");  // a short first row: the rest of the row stays as it was
  EXPECT_TRUE(game->board.Shown(20));
}

TEST_F(LevelLoaderTest, TheLastStartWinsAndItsCellIsCleared) {
  game->board.Show(50, Picture::b12);
  game->board.Show(200, Picture::b25);
  LevelGrid grid('O');
  grid.Set(50, 'S').Set(200, 'S');
  game->f1.picture = Picture::b41;
  Load(grid);
  EXPECT_EQ(game->state.playerCell, 200);
  EXPECT_EQ(game->f1.left, LeftOf(200));
  EXPECT_EQ(game->f1.top, TopOf(200));
  EXPECT_TRUE(game->f1.shown);
  EXPECT_EQ(game->f1.picture, Picture::b43);
  EXPECT_FALSE(game->board.Shown(200)) << "the start cell is open, whatever it showed before";
  EXPECT_TRUE(game->board.Shown(50)) << "an earlier start code leaves its cell as it was";
}

// A wall left from the previous level, or a craft from the idle board, on the start cell: the
// player starts on an open cell, fires at once and leaves nothing behind when it moves.
TEST_F(LevelLoaderTest, AStartOverAShownCellFiresOnTheFirstTickAndLeavesNothingBehind) {
  const int start = CellIndexAt(5, 5);
  for (const Picture left : {Picture::b21, Picture::b13}) {
    SCOPED_TRACE(static_cast<int>(left));
    game->board.Show(start, left);
    host.Clear();
    // The distant enemy keeps the level from counting as cleared in the load tick, which would
    // make the next tick load level 2.
    StartWith(LevelGrid('O').Set(start, 'S').Set(CellIndexAt(20, 20), 'F').Text());
    ASSERT_EQ(game->state.playerCell, start);
    EXPECT_FALSE(game->board.Shown(start));

    game->FormKeyDown(Key::Space);
    EXPECT_EQ(host.sounds.back(), SoundSlot::PlayerFires) << "the first Space fires";
    EXPECT_EQ(game->gaugeAm.Progress(), 99);

    game->FormKeyDown(Key::Right);
    game->TimerSpelTimer();
    EXPECT_NE(game->state.playerCell, start);
    EXPECT_FALSE(game->board.Shown(start)) << "no stray picture stays behind";
  }
}

TEST_F(LevelLoaderTest, WithoutAStartThePlayerBeginsOnCell24) {
  Load(LevelGrid('O'));
  EXPECT_EQ(game->state.playerCell, 24);
  EXPECT_EQ(game->f1.left, 20);
  EXPECT_EQ(game->f1.top, 20);
}

TEST_F(LevelLoaderTest, ObjectsPastTheFortiethAreDrawnButTakeNoEntry) {
  LevelGrid grid('O');
  for (int i = 0; i < 45; ++i) grid.Set(100 + i, 'F');
  Load(grid);
  for (int k = 1; k <= kTableSize; ++k) EXPECT_EQ(game->objects[k].cell, 99 + k);
  for (int cell = 140; cell < 145; ++cell) EXPECT_TRUE(game->board.Shown(cell));

  for (int i = 0; i < 45; ++i) random.Push(3);  // the five extra enemies draw a direction too
  game->LoadLevelFromText(grid.Text());
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(LevelLoaderTest, ALoadResetsTheTablesButKeepsShotOwners) {
  game->objects[3] = {'E', 40, Direction::None};
  game->shots[5] = {77, Direction::Left, 1};
  game->board.Show(77, Picture::b82);
  // '.' is no tile code, so this load changes no cell and the differences come from clearing the
  // tables. fromEnemy survives here, while ResetGame clears it.
  game->LoadLevelFromText(LevelGrid('.').Text());
  EXPECT_EQ(game->objects[3].kind, 'Q');
  EXPECT_EQ(game->objects[3].cell, 0);
  EXPECT_EQ(game->shots[5].cell, 0);
  EXPECT_EQ(game->shots[5].direction, Direction::None);
  EXPECT_EQ(game->shots[5].fromEnemy, 1);
  EXPECT_TRUE(game->board.Shown(77)) << "the old shot's picture stays until a file sets it";
}

TEST_F(LevelLoaderTest, ALevelWithoutEnemiesIsClearedInItsLoadTick) {
  WriteLevel(2, LevelGrid('O').Text());
  // A pickup is not an enemy, so level 1 is finished in the tick that loads it. Level 2 has no
  // enemy either, which is why the second tick ends at level 3.
  StartWith(LevelGrid('O').Set(30, 'E').Text());
  EXPECT_EQ(game->state.level, 2);
  EXPECT_EQ(game->state.loadPending, 1);
  ASSERT_FALSE(host.sounds.empty());
  EXPECT_EQ(host.sounds.back(), SoundSlot::Start);

  game->board.Show(300);
  game->TimerSpelTimer();
  EXPECT_FALSE(game->board.Shown(300)) << "the next tick loads level 2";
  EXPECT_EQ(game->state.level, 3);
}

}  // namespace
}  // namespace zandrel::testing
