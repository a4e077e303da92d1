/*
 * Checks the object pass of a tick: pickups taken by a player next to them, enemies that steer,
 * step, aim and fire, and the level that ends when no enemy is left. UpdateObjects goes through
 * the table in order, so a script lists its draws entry by entry: turn, a new direction if the
 * enemy is blocked, fire, and an axis if it fires in line. Enemies step while ammoTick is 1. Some
 * tests run whole ticks through TimerSpelTimer, where shots come before objects and the change of
 * level follows them.
 */
#include "game_fixture.h"

namespace zandrel::testing {
namespace {

class ObjectsTest : public GameTest {
 protected:
  void SetUp() override {
    Load(LevelGrid('O'));
    PutPlayer(300);
    host.Clear();
  }
  // Scripts the draws of one UpdateObjects pass for entry 1 alone; the other 39 entries draw
  // the fallback 0 (turn 1, fire 0).
  void ScriptEntryOne(int turn, int fire) { random.Push(turn - 1, fire); }
  void PlaceEnemy(int entry, int cell, Direction d) {
    game->objects[entry] = {'F', cell, d};
    game->board.Show(cell, Picture::b11);
  }
  void PlacePickup(int entry, char kind, int cell) {
    game->objects[entry] = {kind, cell, Direction::None};
    game->board.Show(cell, Picture::b1);
  }
};

TEST_F(ObjectsTest, TheAmmunitionGaugeBlinksAndRefillsOnlyWhenNearlyEmpty) {
  game->gaugeAm.SetProgress(2);
  game->state.ammoTick = 1;
  // At 2 units a draw of 1 adds one more. ammoTick flips on each call and goes with the colour:
  // yellow at 0 while the gauge is nearly empty, olive at 1.
  random.Push(1);
  game->UpdateAmmoGauge();
  EXPECT_EQ(game->state.ammoTick, 0);
  EXPECT_EQ(game->gaugeAmColor, GaugeColor::Yellow);
  EXPECT_EQ(game->gaugeAm.Progress(), 3);

  game->UpdateAmmoGauge();
  EXPECT_EQ(game->state.ammoTick, 1);
  EXPECT_EQ(game->gaugeAmColor, GaugeColor::Olive);

  random.Push(1);
  game->UpdateAmmoGauge();
  EXPECT_EQ(game->gaugeAmColor, GaugeColor::Olive) << "at 3 the blink stops";
  EXPECT_EQ(random.Remaining(), 1u) << "and no refill is drawn";
}

TEST_F(ObjectsTest, EveryEntryDrawsATurnAndAFireWhateverItsKind) {
  // Two draws for each of the 40 entries make 80. The table has no enemy, so loadPending ends at 1
  // to ask for the next level.
  for (int i = 0; i < 2 * kTableSize; ++i) random.Push(i % 2 == 0 ? 2 : 1);  // turn 3, fire 1
  game->UpdateObjects();
  EXPECT_EQ(random.Remaining(), 0u);
  EXPECT_EQ(game->state.loadPending, 1);
}

TEST_F(ObjectsTest, PickupsNextToThePlayerAreCollected) {
  // On a board 22 cells wide the neighbours of 300 are 299 and 301 in its row, 278 above and 322
  // below. The gauges stop at 100, though 95 plus 10 and 90 plus 25 would pass it.
  PlacePickup(1, 'E', 299);
  PlacePickup(2, 'A', 278);
  PlacePickup(3, 'K', 322);
  PlacePickup(4, 'E', 300 + 23);  // diagonal: not adjacent
  PlacePickup(5, 'K', 300);       // under the player: not adjacent
  game->gauge.SetProgress(95);
  game->gaugeAm.SetProgress(90);
  game->UpdateObjects();

  EXPECT_EQ(host.popups, (std::vector<std::string>{"20", "15", "100"}));
  EXPECT_EQ(host.sounds,
            (std::vector<SoundSlot>{SoundSlot::Energy, SoundSlot::Ammunition, SoundSlot::Bonus}));
  EXPECT_EQ(game->state.score, 135);
  EXPECT_EQ(game->gauge.Progress(), 100);
  EXPECT_EQ(game->gaugeAm.Progress(), 100);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(game->objects[k].kind, 'X');
    EXPECT_EQ(game->objects[k].cell, 0);
  }
  EXPECT_FALSE(game->board.Shown(299));
  EXPECT_FALSE(game->board.Shown(278));
  EXPECT_EQ(game->objects[4].kind, 'E');
  EXPECT_EQ(game->objects[5].kind, 'K');
  EXPECT_TRUE(game->board.Shown(300));
}

// Each pickup alone, from gauges low enough that the clamp at 100 hides no amount.
TEST_F(ObjectsTest, EachPickupAddsItsOwnAmounts) {
  struct Case {
    char kind;
    const char* popup;
    SoundSlot sound;
    int score;
    int power;
    int ammunition;
  };
  const Case cases[] = {{'E', "20", SoundSlot::Energy, 20, 10, 0},
                        {'A', "15", SoundSlot::Ammunition, 15, 0, 25},
                        {'K', "100", SoundSlot::Bonus, 100, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // SetUp starts the game again, which returns the score to 0. It has to come before the gauges
    // are set, because a new game fills them.
    SetUp();
    PlacePickup(1, c.kind, 299);
    game->gauge.SetProgress(50);
    game->gaugeAm.SetProgress(50);
    game->UpdateObjects();
    EXPECT_EQ(host.popups, std::vector<std::string>{c.popup});
    EXPECT_EQ(host.sounds, std::vector<SoundSlot>{c.sound});
    EXPECT_EQ(game->state.score, c.score);
    EXPECT_EQ(game->gauge.Progress(), 50 + c.power);
    EXPECT_EQ(game->gaugeAm.Progress(), 50 + c.ammunition);
  }
}

TEST_F(ObjectsTest, AdjacencyWrapsAcrossRows) {
  PutPlayer(45);  // column 0 of row 2
  // Adjacency goes by cell number: 44 is the last column of row 1, yet it is 45 minus 1 and so
  // counts as the left neighbour.
  PlacePickup(1, 'A', 44);
  game->UpdateObjects();
  EXPECT_EQ(game->objects[1].kind, 'X');
}

TEST_F(ObjectsTest, EnemiesStepOnlyOnEveryOtherTick) {
  PlaceEnemy(1, 100, Direction::Left);
  // The cells above and below are closed, so the enemy has no side opening to turn into and keeps
  // going left.
  game->board.Show(78);
  game->board.Show(122);
  game->state.ammoTick = 0;
  game->UpdateObjects();
  EXPECT_EQ(game->objects[1].cell, 100);
  game->state.ammoTick = 1;
  game->UpdateObjects();
  EXPECT_EQ(game->objects[1].cell, 99);
  EXPECT_TRUE(game->board.Shown(99));
  EXPECT_EQ(game->board.PictureAt(99), Picture::b14);
  EXPECT_FALSE(game->board.Shown(100));
}

// A vertical mover in a corridor: which sides are open, the turn drawn, and where it goes.
TEST_F(ObjectsTest, SteeringTurnsIntoSideOpenings) {
  struct Case {
    bool rightOpen;
    bool leftOpen;
    int turn;
    Direction expected;
  };
  const Case cases[] = {
      {true, true, 1, Direction::Right},  {true, true, 2, Direction::Left},
      {true, true, 3, Direction::Left},   {true, false, 1, Direction::Right},
      {true, false, 2, Direction::Down},  {true, false, 3, Direction::Down},
      {false, true, 1, Direction::Left},  {false, true, 3, Direction::Left},
      {false, false, 1, Direction::Down},
  };
  // With both sides open a turn of 1 goes right, and 2 or 3 goes left. With the right side alone
  // open, 2 and 3 keep the course, and a corridor without openings keeps it too.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rightOpen << c.leftOpen << c.turn);
    Load(LevelGrid());
    PutPlayer(24);
    for (int cell : {100, 122, 144}) game->board.Hide(cell);
    if (c.rightOpen) game->board.Hide(101);
    if (c.leftOpen) game->board.Hide(99);
    PlaceEnemy(1, 100, Direction::Down);
    game->state.ammoTick = 1;
    // The script is pushed after Load, because loading draws a picture for each wall and would use
    // it up.
    ScriptEntryOne(c.turn, 0);
    game->UpdateObjects();
    EXPECT_EQ(game->objects[1].direction, c.expected);
    EXPECT_EQ(game->objects[1].cell, Step(100, c.expected));
  }
}

TEST_F(ObjectsTest, HorizontalMoversTurnUpOnlyOnATurnOfOne) {
  for (int turn : {1, 2}) {
    Load(LevelGrid());
    PutPlayer(24);
    // Cell 101 ahead is open as well, yet the enemy leaves its course: the side openings win over
    // going straight on.
    for (int cell : {100, 101, 78, 122}) game->board.Hide(cell);
    PlaceEnemy(1, 100, Direction::Right);
    ScriptEntryOne(turn, 0);
    game->UpdateObjects();
    EXPECT_EQ(game->objects[1].direction, turn == 1 ? Direction::Up : Direction::Down);
  }
}

TEST_F(ObjectsTest, AnEnemyThatCannotMoveDrawsANewDirection) {
  struct Case {
    int cell;
    Direction d;
    int draw;  // the new direction is the draw below 4, plus 1
    Direction next;
  };
  // Row 0 moving up; column 21 moving right (the wrapped cell beyond is open); a wall ahead.
  for (const Case& c :
       {Case{5, Direction::Up, 2, Direction::Down}, Case{44, Direction::Right, 3, Direction::Left},
        Case{200, Direction::Left, 0, Direction::Up}}) {
    SCOPED_TRACE(c.cell);
    Load(LevelGrid());
    // 45 follows 44 by number but lies at the start of the next row. Opening it shows that an
    // enemy in column 21 stops at the edge even when the next number is free.
    game->board.Hide(45);
    PlaceEnemy(1, c.cell, c.d);
    random.Push(1, c.draw, 0);  // turn 2; the new direction; fire 0
    game->UpdateObjects();
    EXPECT_EQ(game->objects[1].cell, c.cell);
    EXPECT_EQ(game->objects[1].direction, c.next);
  }
}

TEST_F(ObjectsTest, AnEnemyInLineAimsAtThePlayerAndFires) {
  struct Case {
    int enemy;
    int axis;
    Direction aim;
  };
  // The player stands on 300 (row 13, column 13).
  const Case cases[] = {
      {290, 0, Direction::Right}, {305, 0, Direction::Left},  {290, 1, Direction::Down},
      {36, 1, Direction::Down},   {586, 1, Direction::Up},    {586, 0, Direction::Right},
      {300, 1, Direction::Down},  {300, 0, Direction::Right},
  };
  // Axis 0 compares columns and axis 1 compares rows; a tie goes Right or Down. So 290, in the
  // player's row, aims Down on axis 1, and 586, in the player's column, aims Right on axis 0,
  // neither of them towards the player.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.enemy << " axis " << c.axis);
    Load(LevelGrid('O'));
    PutPlayer(300);
    host.Clear();
    PlaceEnemy(1, c.enemy, Direction::Left);
    game->state.ammoTick = 0;
    random.Push(0, 1, c.axis);
    game->UpdateObjects();
    EXPECT_EQ(game->objects[1].direction, c.aim);
    const int ahead = Step(c.enemy, c.aim);
    EXPECT_EQ(game->shots[1].cell, ahead);
    EXPECT_EQ(game->shots[1].direction, c.aim);
    EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::EnemyFires});
  }
}

TEST_F(ObjectsTest, AnEnemyOutOfLineNeitherAimsNorDrawsAnAxis) {
  PlaceEnemy(1, 100, Direction::Left);
  game->state.ammoTick = 0;
  random.Push(0, 1);
  game->UpdateObjects();
  EXPECT_EQ(game->objects[1].direction, Direction::Left);
  EXPECT_EQ(game->shots[1].direction, Direction::None);
}

TEST_F(ObjectsTest, TheAxisIsDrawnOnlyForAFiringEnemyInLine) {
  // The player stands on 300 (row 13). Entry 1 is a pickup, entry 2 an enemy out of line, entry
  // 3 an enemy in line that draws no fire; only entry 4 draws an axis. A stray draw before it
  // would shift entry 4's draws and change its aim.
  PlacePickup(1, 'K', 30);
  PlaceEnemy(2, 100, Direction::Left);
  PlaceEnemy(3, 296, Direction::Up);
  PlaceEnemy(4, 290, Direction::Left);
  game->state.ammoTick = 0;
  // Read by entry: 0, 1 for the pickup; 0, 1 for the enemy out of line; 0, 0 for the one that
  // holds fire; 0, 1, 1 for entry 4. Its axis of 1 aims Down, so its shot starts on 290 + 22 =
  // 312.
  random.Push(0, 1, 0, 1, 0, 0, 0, 1, 1);
  game->UpdateObjects();
  EXPECT_EQ(game->objects[2].direction, Direction::Left);
  EXPECT_EQ(game->objects[3].direction, Direction::Up);
  EXPECT_EQ(game->objects[4].direction, Direction::Down);
  EXPECT_EQ(game->shots[1].cell, 312);
  EXPECT_EQ(game->shots[1].direction, Direction::Down);
  EXPECT_EQ(random.Remaining(), 0u);
}

TEST_F(ObjectsTest, TheTickRunsToItsEndAfterThePowerIsGone) {
  PlacePickup(1, 'E', 301);
  // Cell 278 touches the player from above, so the shot hits although it flies Left.
  game->shots[3] = {278, Direction::Left, 1};
  game->gauge.SetProgress(5);
  game->timerSpel.enabled = true;
  game->state.ammoTick = 1;
  game->TimerSpelTimer();
  EXPECT_EQ(host.sounds, (std::vector<SoundSlot>{SoundSlot::PlayerHit, SoundSlot::GameLost,
                                                 SoundSlot::Energy, SoundSlot::Start}));
  EXPECT_EQ(host.endGames, 1);
  EXPECT_FALSE(game->timerSpel.enabled);
  EXPECT_EQ(game->state.ammoTick, 0);
  EXPECT_EQ(game->objects[1].kind, 'X');
  EXPECT_EQ(game->state.level, 2);
  // The hit empties the gauge, then the energy adds 10 and the cleared level 20.
  EXPECT_EQ(game->gauge.Progress(), 30);
}

TEST_F(ObjectsTest, AnEnemyAimingAtAWallTurnsButHoldsFire) {
  PlaceEnemy(1, 290, Direction::Up);
  game->board.Show(291, Picture::b21);
  game->state.ammoTick = 0;
  // The draws aim the enemy Right, at 291. The wall there stops the shot but not the turn.
  random.Push(0, 1, 0);
  game->UpdateObjects();
  EXPECT_EQ(game->objects[1].direction, Direction::Right);
  EXPECT_EQ(game->shots[1].direction, Direction::None);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(ObjectsTest, KillingTheLastEnemyClearsTheLevelInTheSameTick) {
  WriteLevel(4, LevelGrid().Set(500, 'F').Text());  // walled in: the enemy stays put
  game->state.level = 3;
  PlaceEnemy(1, 301, Direction::Up);
  game->gauge.SetProgress(85);
  game->gaugeAm.SetProgress(10);
  game->state.facing = Direction::Right;
  game->timerSpel.enabled = true;
  game->FirePlayerShot();
  host.Clear();
  game->TimerSpelTimer();
  EXPECT_EQ(host.sounds, (std::vector<SoundSlot>{SoundSlot::EnemyDestroyed, SoundSlot::Start}));
  EXPECT_EQ(game->state.level, 4);
  EXPECT_EQ(game->state.loadPending, 1);
  EXPECT_EQ(game->gauge.Progress(), 100);
  // 10, less one for the shot, plus 20 for the cleared level. The power gauge gains as well but
  // stops at 100.
  EXPECT_EQ(game->gaugeAm.Progress(), 29);

  game->TimerSpelTimer();
  EXPECT_EQ(game->objects[1].cell, 500) << "the next tick loads level 4";
  EXPECT_EQ(game->state.level, 4);
}

TEST_F(ObjectsTest, PassingTheLastLevelEndsTheGameWithoutOpeningAFile) {
  // Levels run from 1 to 50, and a number on either side leads to the finish. The directory holds
  // no level file, so an attempt to open one would show in fileErrors.
  for (int level : {51, 0}) {
    host.Clear();
    game->state.level = level;
    game->state.loadPending = 1;
    game->state.score = 70;
    game->timerSpel.enabled = true;
    game->board.Show(400, Picture::b22);
    game->TimerSpelTimer();
    EXPECT_EQ(host.popups, std::vector<std::string>{"1000"});
    EXPECT_EQ(game->state.score, 1070);
    EXPECT_FALSE(game->timerSpel.enabled);
    EXPECT_EQ(host.endGames, 1);
    EXPECT_EQ(host.fileErrors, 0);
    EXPECT_EQ(game->state.loadPending, 0);
    EXPECT_TRUE(game->board.Shown(400));
    EXPECT_EQ(game->state.ammoTick, 1) << "the tick ends after the finish";
  }
}

TEST_F(ObjectsTest, ClearingLevelFiftyLeadsToTheFinish) {
  game->state.level = 50;
  game->timerSpel.enabled = true;
  game->TimerSpelTimer();  // no enemy on the board
  EXPECT_EQ(game->state.level, 51);
  ASSERT_FALSE(host.sounds.empty());
  EXPECT_EQ(host.sounds.back(), SoundSlot::Start);
  game->TimerSpelTimer();
  EXPECT_EQ(host.endGames, 1);
  // The points come from the finish alone; clearing level 50 adds none.
  EXPECT_EQ(game->state.score, 1000);
}

}  // namespace
}  // namespace zandrel::testing
