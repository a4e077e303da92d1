#include "game_fixture.h"

namespace zandrel::testing {
namespace {

class PlayerMovementTest : public GameTest {
 protected:
  // An all-wall level with the given cells open and the player on `start`.
  void Maze(int start, std::initializer_list<int> open) {
    LevelGrid grid;
    grid.Set(start, 'O');
    for (int cell : open) grid.Set(cell, 'O');
    Load(grid);
    PutPlayer(start);
  }
  void Walk(Direction d) {
    game->state.facing = d;
    game->state.moving = 1;
  }
  void Tick() {
    game->PlayerStep();
    game->StopRule();
  }
};

TEST_F(PlayerMovementTest, FacingNoneNeverMoves) {
  Maze(100, {99, 101, 78, 122});
  game->state.moving = 1;
  Tick();
  EXPECT_EQ(game->state.playerCell, 100);
  EXPECT_EQ(game->state.moving, 1);
}

TEST_F(PlayerMovementTest, AStepMovesCellSpriteAndPicture) {
  struct Case {
    Direction d;
    int target;
    Picture picture;
  };
  for (const Case& c :
       {Case{Direction::Up, 78, Picture::b41}, Case{Direction::Right, 101, Picture::b42},
        Case{Direction::Down, 122, Picture::b43}, Case{Direction::Left, 99, Picture::b44}}) {
    Maze(100, {c.target});
    Walk(c.d);
    game->f1.picture = Picture::b1;
    game->PlayerStep();
    EXPECT_EQ(game->state.playerCell, c.target);
    EXPECT_EQ(game->f1.left, LeftOf(c.target));
    EXPECT_EQ(game->f1.top, TopOf(c.target));
    EXPECT_EQ(game->f1.picture, c.picture);
    EXPECT_EQ(game->state.moving, 1);
  }
}

TEST_F(PlayerMovementTest, AShownNeighbourRefusesTheStepAndEndsTheWalk) {
  Maze(100, {});
  game->f1.picture = Picture::b44;
  Walk(Direction::Right);
  Tick();
  EXPECT_EQ(game->state.playerCell, 100);
  EXPECT_EQ(game->state.moving, 0);
  EXPECT_EQ(game->f1.picture, Picture::b44);
}

TEST_F(PlayerMovementTest, ThePanelEdgeIsAWall) {
  struct Case {
    int cell;
    Direction d;
  };
  // The neighbour across each edge is open where one exists, so only the edge test refuses.
  for (const Case& c : {Case{45, Direction::Left}, Case{44, Direction::Right},
                        Case{5, Direction::Up}, Case{600, Direction::Down}}) {
    SCOPED_TRACE(c.cell);
    Maze(c.cell, {44, 45, 22, 23});
    Walk(c.d);
    game->PlayerStep();
    EXPECT_EQ(game->state.playerCell, c.cell);
    EXPECT_EQ(game->f1.left, LeftOf(c.cell));
    EXPECT_EQ(game->state.moving, 0);
  }
}

TEST_F(PlayerMovementTest, ACorridorIsWalkedToItsEnd) {
  Maze(100, {122, 144, 166});
  Walk(Direction::Down);
  for (int expected : {122, 144, 166, 166}) {
    Tick();
    EXPECT_EQ(game->state.playerCell, expected);
  }
  EXPECT_EQ(game->state.moving, 0);
}

TEST_F(PlayerMovementTest, AWalkEndsOnTheFirstCellWithASideOpening) {
  // Down the corridor 100 → 122 → 144; 144 has an opening on its right.
  Maze(100, {122, 144, 145, 166});
  Walk(Direction::Down);
  Tick();
  EXPECT_EQ(game->state.moving, 1);
  Tick();
  EXPECT_EQ(game->state.playerCell, 144);
  EXPECT_EQ(game->state.moving, 0);
  Tick();
  EXPECT_EQ(game->state.playerCell, 144);
}

TEST_F(PlayerMovementTest, AStepOutOfACrossingEndsAtOnceWhenTheNextCellOpensSideways) {
  // A crossing at 100; walking right reaches 101, which opens upward.
  Maze(100, {78, 122, 99, 101, 79, 102});
  Walk(Direction::Right);
  Tick();
  EXPECT_EQ(game->state.playerCell, 101);
  EXPECT_EQ(game->state.moving, 0);
}

TEST_F(PlayerMovementTest, ShownSideCellsDoNotEndAWalk) {
  Maze(100, {101, 102, 79});
  game->board.Show(79, Picture::b1);  // a pickup above 101 blocks like a wall
  Walk(Direction::Right);
  Tick();
  Tick();
  EXPECT_EQ(game->state.playerCell, 102);
}

TEST_F(PlayerMovementTest, SideCellsOffTheBoardCountAsClosed) {
  // Along row 0 the cells above lie off the board; the walk goes on to the corridor's end.
  Maze(3, {4, 5, 6});
  Walk(Direction::Right);
  for (int i = 0; i < 4; ++i) Tick();
  EXPECT_EQ(game->state.playerCell, 6);
  EXPECT_EQ(game->state.moving, 0);
}

TEST_F(PlayerMovementTest, TheStopRuleSeesTheWrappedHorizontalNeighbours) {
  // In column 0 the cell on the left is the last cell of the row above.
  for (bool wrappedOpen : {false, true}) {
    Maze(45, {67, 89});
    if (wrappedOpen) game->board.Hide(66);
    Walk(Direction::Down);
    Tick();
    EXPECT_EQ(game->state.playerCell, 67);
    EXPECT_EQ(game->state.moving, wrappedOpen ? 0 : 1);
  }
}

TEST_F(PlayerMovementTest, NoStepWhilePaused) {
  Maze(100, {101});
  Walk(Direction::Right);
  game->paused = true;
  game->PlayerStep();
  EXPECT_EQ(game->state.playerCell, 100);
}

TEST_F(PlayerMovementTest, AWalkGoesOnFromTheNextLevelsStart) {
  WriteLevel(2, LevelGrid().Set(50, 'S').Set(72, 'O').Set(94, 'O').Set(200, 'F').Text());
  Maze(100, {});
  Walk(Direction::Down);
  game->state.level = 2;
  game->state.loadPending = 1;
  game->TimerSpelTimer();
  EXPECT_EQ(game->state.playerCell, 72);
  EXPECT_EQ(game->f1.picture, Picture::b43);
  EXPECT_EQ(game->state.moving, 1);
}

}  // namespace
}  // namespace zandrel::testing
