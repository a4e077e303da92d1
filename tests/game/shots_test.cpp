/*
 * Tests how shots are fired, moved, drawn and removed on a board of 616 cells, 22 to a row,
 * numbered from 1. Firing writes a cell, a direction and an owner into a free slot; UpdateShots
 * then takes the slots in rising order, first looking for a hit around the shot's present cell and
 * only then moving it. Slots, objects and shown cells are shared state that the tests set directly
 * before a call and read back after it. A shown cell blocks, and a slot without a direction is
 * free whatever cell it holds.
 */
#include "game_fixture.h"

namespace zandrel::testing {
namespace {

class ShotsTest : public GameTest {
 protected:
  // An open board with the player on 300 facing right; walls only where a test puts them.
  void SetUp() override {
    Load(LevelGrid('O'));
    PutPlayer(300);
    game->state.facing = Direction::Right;
    // Empties the recorded sounds, so that each test sees only what it causes itself.
    host.Clear();
  }
  // Counts by direction alone, because a free slot may still hold a cell number.
  int LiveShots() const {
    int live = 0;
    for (int k = 1; k <= kTableSize; ++k) live += game->shots[k].direction != Direction::None;
    return live;
  }
  // An enemy lives in two places, the object table and the board; a kill has to clear both, so
  // both are set here.
  void PlaceEnemy(int entry, int cell) {
    game->objects[entry] = {'F', cell, Direction::Up};
    game->board.Show(cell, Picture::b11);
  }
};

TEST_F(ShotsTest, AFiredShotIsFirstDrawnAfterItsFirstMove) {
  game->state.moving = 1;
  game->FirePlayerShot();
  EXPECT_EQ(game->state.moving, 0);
  EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::PlayerFires});
  // One round costs 1 of the 100 in the ammunition gauge.
  EXPECT_EQ(game->gaugeAm.Progress(), 99);
  const Shot fired = game->shots[1];
  EXPECT_EQ(fired.cell, 300);
  EXPECT_EQ(fired.direction, Direction::Right);
  EXPECT_EQ(fired.fromEnemy, 0);
  // The shot starts on the player's own cell and is not drawn there.
  EXPECT_FALSE(game->board.Shown(300));

  game->UpdateShots();
  EXPECT_EQ(game->shots[1].cell, 301);
  EXPECT_TRUE(game->board.Shown(301));
  EXPECT_EQ(game->board.PictureAt(301), Picture::b86);
  // Turning the shot by hand shows that the picture follows the direction at each move: 301 + 22 =
  // 323, now with the picture for down.
  game->shots[1].direction = Direction::Down;
  game->UpdateShots();
  EXPECT_EQ(game->board.PictureAt(323), Picture::b85);
  EXPECT_FALSE(game->board.Shown(301));
}

TEST_F(ShotsTest, FiringWhileFacingNoneSpendsARoundButNoShotFlies) {
  game->state.facing = Direction::None;
  game->FirePlayerShot();
  EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::PlayerFires});
  EXPECT_EQ(game->gaugeAm.Progress(), 99);
  EXPECT_EQ(game->shots[1].direction, Direction::None);
  EXPECT_EQ(game->shots[1].cell, 300);

  // The first fire stored cell 300 but no direction, so slot 1 still counts as free and takes this
  // shot, leaving slot 2 untouched.
  game->state.facing = Direction::Up;
  game->FirePlayerShot();
  EXPECT_EQ(game->shots[1].direction, Direction::Up) << "the free slot is used again";
  EXPECT_EQ(game->shots[2].cell, 0);
}

TEST_F(ShotsTest, NothingIsFiredFromAShownCell) {
  // With the player's own cell shown, firing is refused before a round is spent, yet the walk
  // still ends.
  game->board.Show(300, Picture::b81);
  game->state.moving = 1;
  game->FirePlayerShot();
  EXPECT_EQ(game->state.moving, 0);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(game->gaugeAm.Progress(), 100);
  EXPECT_EQ(LiveShots(), 0);
}

TEST_F(ShotsTest, FiringFillsSlotsOneToThirtyNineOnly) {
  // All slots open to firing are taken by enemy shots far from the player. Slot 40 is part of the
  // table but is not used for firing, so both the player and the enemy are refused without a
  // sound.
  for (int k = 1; k <= kFiringSlots; ++k) game->shots[k] = {600, Direction::Up, 1};
  game->FirePlayerShot();
  EXPECT_EQ(game->shots[40].direction, Direction::None);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(game->gaugeAm.Progress(), 100);

  GameObject enemy{'F', 200, Direction::Down};
  game->FireEnemyShot(enemy);
  EXPECT_EQ(game->shots[40].direction, Direction::None);
  EXPECT_TRUE(host.sounds.empty());
}

TEST_F(ShotsTest, AnEnemyNextToThePlayerDiesBeforeTheShotMoves) {
  PlaceEnemy(5, 322);  // both enemies are next to the player; the lower entry dies
  PlaceEnemy(2, 278);
  // A kill gives 2 power, and 99 + 2 must stop at 100.
  game->gauge.SetProgress(99);
  game->FirePlayerShot();
  host.Clear();
  game->UpdateShots();

  EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::EnemyDestroyed});
  EXPECT_EQ(host.popups, std::vector<std::string>{"10"});
  EXPECT_EQ(game->state.score, 10);
  EXPECT_EQ(game->gauge.Progress(), 100);
  EXPECT_EQ(game->objects[2].kind, 'Q');
  EXPECT_EQ(game->objects[2].cell, 0);
  EXPECT_FALSE(game->board.Shown(278));
  EXPECT_EQ(game->objects[5].kind, 'F') << "a shot kills at most one enemy";
  // The shot is used up on cell 300 before it moves, so cell 301 is never drawn.
  EXPECT_EQ(LiveShots(), 0);
  EXPECT_FALSE(game->board.Shown(301));
}

TEST_F(ShotsTest, NearnessComparesIndexesOnly) {
  PlaceEnemy(7, 44);  // the last cell of row 1
  PlaceEnemy(3, 325);
  game->board.Show(324, Picture::b21);
  game->shots[1] = {45, Direction::Right, 0};   // column 0 of row 2 is next to cell 44
  game->shots[2] = {303, Direction::Right, 0};  // 325 lies below 303, whatever stands between
  game->gauge.SetProgress(50);
  game->UpdateShots();
  EXPECT_EQ(game->objects[7].kind, 'Q');
  EXPECT_EQ(game->objects[3].kind, 'Q');
  EXPECT_EQ(game->state.score, 20);
  EXPECT_EQ(game->gauge.Progress(), 54) << "each kill gives 2 power";
  EXPECT_EQ(LiveShots(), 0);
}

TEST_F(ShotsTest, EnemyShotsNeverHarmEnemiesAndPlayerShotsNeverHarmThePlayer) {
  PlaceEnemy(1, 101);
  // Cell 100 touches the enemy on 101 and cell 299 touches the player on 300, but each shot
  // belongs to the side it is near. Neither hits, and both simply move one cell left.
  game->shots[1] = {100, Direction::Left, 1};
  game->shots[2] = {299, Direction::Left, 0};
  game->UpdateShots();
  EXPECT_EQ(game->objects[1].kind, 'F');
  EXPECT_EQ(game->gauge.Progress(), 100);
  EXPECT_EQ(game->shots[1].cell, 99);
  EXPECT_EQ(game->shots[2].cell, 298);
}

TEST_F(ShotsTest, AnEnemyShotNearThePlayerCostsPower) {
  game->board.Show(278, Picture::b21);
  // The player's own cell and its four neighbours, 300 ± 1 and 300 ± 22, all count as near; each
  // hit costs 5 power.
  for (int start : {300, 301, 299, 278, 322}) {
    SCOPED_TRACE(start);
    host.Clear();
    game->gauge.SetProgress(50);
    game->shots[3] = {start, Direction::Up, 1};
    game->UpdateShots();
    EXPECT_EQ(game->gauge.Progress(), 45);
    EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::PlayerHit});
    EXPECT_EQ(game->shots[3].direction, Direction::None);
    EXPECT_EQ(game->shots[3].cell, 0);
  }
  EXPECT_FALSE(game->board.Shown(278)) << "removing a shot hides its cell";
}

TEST_F(ShotsTest, LosingTheLastPowerEndsTheGameButTheLoopGoesOn) {
  // 6 leaves 1 and play goes on; 5 reaches 0 exactly; 3 would fall to -2 but is held at 0. The
  // last two end the game.
  for (int power : {6, 5, 3}) {
    SCOPED_TRACE(power);
    host.Clear();
    game->timerSpel.enabled = true;
    game->gauge.SetProgress(power);
    game->shots[2] = {301, Direction::Up, 1};
    // Slot 9 is handled after the fatal hit from slot 2, in the same call.
    game->shots[9] = {500, Direction::Right, 0};
    game->UpdateShots();
    const bool over = power <= 5;
    EXPECT_EQ(game->gauge.Progress(), over ? 0 : 1);
    EXPECT_EQ(host.sounds, (over ? std::vector<SoundSlot>{SoundSlot::PlayerHit, SoundSlot::GameLost}
                                 : std::vector<SoundSlot>{SoundSlot::PlayerHit}));
    EXPECT_EQ(game->timerSpel.enabled, !over);
    EXPECT_EQ(host.endGames, over ? 1 : 0);
    EXPECT_EQ(game->shots[9].cell, 501) << "later slots still move";
    // Frees the slot and hides its cell, so that the next round starts with 501 open again.
    game->shots[9] = Shot{};
    game->board.Hide(501);
  }
}

TEST_F(ShotsTest, ShotsMeetingHeadOnPassEachOther) {
  game->board.Show(101, Picture::b86);
  game->board.Show(102, Picture::b86);
  game->shots[4] = {101, Direction::Right, 0};
  game->shots[6] = {102, Direction::Left, 1};
  // Slot 4 goes first: 102 is shown, but another shot holds it, so it does not block. Slot 4
  // enters without being drawn and hides 101. Slot 6 then moves into the open 101, is drawn there,
  // and hides 102 although slot 4 now stands on it.
  game->UpdateShots();
  EXPECT_EQ(game->shots[4].cell, 102) << "the lower slot joins the other's cell";
  EXPECT_EQ(game->shots[6].cell, 101) << "the other moves into the cell just left";
  EXPECT_EQ(game->board.PictureAt(101), Picture::b82);
  EXPECT_TRUE(game->board.Shown(101));
  EXPECT_FALSE(game->board.Shown(102)) << "the joined shot is not drawn for one tick";
  EXPECT_EQ(game->board.PictureAt(102), Picture::b86);
  EXPECT_EQ(LiveShots(), 2);
}

TEST_F(ShotsTest, AFreeSlotStillHoldingThePlayersCellLetsShotsThroughIt) {
  // A fire while facing none leaves slot 1 free but on cell 300; the blocking check of a move
  // compares every slot's cell, live or free, so a shot flies on into 300 once it is shown.
  game->state.facing = Direction::None;
  game->FirePlayerShot();
  PutPlayer(310);
  game->board.Show(300, Picture::b13);
  game->shots[2] = {299, Direction::Right, 1};
  game->board.Show(299, Picture::b82);
  game->UpdateShots();
  EXPECT_EQ(game->shots[2].cell, 300);
  EXPECT_EQ(game->shots[2].direction, Direction::Right);
  EXPECT_FALSE(game->board.Shown(299));
  EXPECT_TRUE(game->board.Shown(300));
  // A move into a cell that is already shown leaves its picture alone, so b13 is not replaced by
  // the shot's b82.
  EXPECT_EQ(game->board.PictureAt(300), Picture::b13);
}

TEST_F(ShotsTest, SpaceBeforeTheFirstLevelOfTheRunFiresNothing) {
  // Right after the first Start the player has no cell yet (0, off the board): it counts as a
  // blocked own cell, so no round is spent and nothing outside the board is read.
  Game fresh(host, random, directory);
  fresh.ResetGame();
  fresh.timerSpel = TickTimer{true, 100};
  fresh.state.moving = 1;
  fresh.FormKeyDown(Key::Space);
  // The key still ends the walk, even though no shot leaves.
  EXPECT_EQ(fresh.state.moving, 0);
  EXPECT_TRUE(host.sounds.empty());
  EXPECT_EQ(fresh.gaugeAm.Progress(), 100);
  EXPECT_EQ(fresh.shots[1].cell, 0);
}

// Slot 1 meets the wall on 150. Slot 2 would go to 5 - 22 and slot 3 to 610 + 22 = 632, both off
// the board. Slot 4 goes from 44 to 45, the start of the next row, since a sideways move only adds
// 1. A stopped shot hides its own cell but leaves the blocker shown.
TEST_F(ShotsTest, AShotStopsAtABlockerOrTheBoardsEdgeAndWrapsAcrossRows) {
  game->board.Show(150, Picture::b23);
  game->shots[1] = {149, Direction::Right, 0};
  game->board.Show(149, Picture::b86);
  game->shots[2] = {5, Direction::Up, 1};
  game->board.Show(5, Picture::b81);
  game->shots[3] = {610, Direction::Down, 0};
  game->shots[4] = {44, Direction::Right, 1};
  game->UpdateShots();
  EXPECT_EQ(game->shots[1].direction, Direction::None);
  EXPECT_TRUE(game->board.Shown(150));
  EXPECT_FALSE(game->board.Shown(149));
  EXPECT_EQ(game->shots[2].direction, Direction::None);
  EXPECT_FALSE(game->board.Shown(5));
  EXPECT_EQ(game->shots[3].direction, Direction::None);
  EXPECT_EQ(game->shots[4].cell, 45);
  EXPECT_EQ(game->board.PictureAt(45), Picture::b82);
}

TEST_F(ShotsTest, AnEnemyFiresIntoTheCellAheadWithoutDrawingIt) {
  GameObject enemy{'F', 100, Direction::Left};
  // A direction alone makes the slot busy, even with cell 0, so the enemy's shot must go to slot
  // 2.
  game->shots[1] = {0, Direction::Up, 1};  // slot 1 busy
  game->FireEnemyShot(enemy);
  // Unlike the player's shot, which starts on the shooter's cell, this one starts one cell ahead:
  // 100 - 1 = 99.
  EXPECT_EQ(game->shots[2].cell, 99);
  EXPECT_EQ(game->shots[2].direction, Direction::Left);
  EXPECT_EQ(game->shots[2].fromEnemy, 1);
  EXPECT_FALSE(game->board.Shown(99));
  EXPECT_EQ(host.sounds, std::vector<SoundSlot>{SoundSlot::EnemyFires});
}

TEST_F(ShotsTest, AnEnemyHoldsFireWhenTheCellAheadIsBlockedOrOffTheBoard) {
  game->board.Show(78, Picture::b21);
  // The first enemy faces the wall on 78. The others aim at 10 - 22, 605 + 22 = 627, 1 - 1 = 0 and
  // 616 + 1 = 617, all outside 1 to 616.
  for (GameObject enemy :
       {GameObject{'F', 100, Direction::Up}, GameObject{'F', 10, Direction::Up},
        GameObject{'F', 605, Direction::Down}, GameObject{'F', 1, Direction::Left},
        GameObject{'F', 616, Direction::Right}}) {
    game->FireEnemyShot(enemy);
  }
  EXPECT_EQ(LiveShots(), 0);
  EXPECT_TRUE(host.sounds.empty());
}

}  // namespace
}  // namespace zandrel::testing
