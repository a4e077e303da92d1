/*
 * Checks how FormKeyDown turns key codes into menu entries, shots, steps and pauses, and which of
 * them depend on the state of the game. The tests share an open board with the player on cell 300
 * and write timerSpel, paused and the gauges directly to reach the state they need. Play means an
 * enabled timerSpel with paused false. No test runs a tick, so the effect of a key is read
 * straight from the state.
 */
#include <tuple>
#include <utility>

#include "game_fixture.h"

namespace zandrel::testing {
namespace {

class KeyboardTest : public GameTest {
 protected:
  // The host is cleared last, because Load starts a game first and the tests count sounds from
  // zero.
  void SetUp() override {
    Load(LevelGrid('O'));
    PutPlayer(300);
    host.Clear();
  }
};

TEST_F(KeyboardTest, MenuKeysSelectTheirEntryInEveryState) {
  const std::pair<int, MenuEntry> keys[] = {{Key::F8, MenuEntry::ToggleMusic},
                                            {Key::F1, MenuEntry::Start},
                                            {Key::F2, MenuEntry::HighScore},
                                            {Key::F3, MenuEntry::Credits},
                                            {Key::F4, MenuEntry::Quit}};
  for (const TickTimer timer : {TickTimer{false, 1000}, TickTimer{true, 100}}) {
    game->timerSpel = timer;
    for (auto [key, entry] : keys) EXPECT_EQ(game->FormKeyDown(key), entry);
  }
  EXPECT_EQ(game->FormKeyDown(Key::Enter), MenuEntry::None);
  EXPECT_EQ(game->FormKeyDown(Key::Space), MenuEntry::None);
  EXPECT_EQ(game->state.facing, Direction::None);
}

TEST_F(KeyboardTest, SpaceFiresOnlyWhilePlayingWithAmmunition) {
  struct Case {
    const char* name;
    bool enabled;
    bool paused;
    int ammunition;
    bool fires;
  };
  // The first row holds a single round, which is still enough to fire. The row that is paused with
  // an enabled tick shows that paused blocks the shot by itself.
  const Case cases[] = {{"playing", true, false, 1, true},
                        {"tick stopped", false, false, 50, false},
                        {"paused", false, true, 50, false},
                        {"paused with tick", true, true, 50, false},
                        {"no ammunition", true, false, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.Clear();
    game->shots.Fill(Shot{});
    game->timerSpel = TickTimer{c.enabled, 100};
    game->paused = c.paused;
    game->gaugeAm.SetProgress(c.ammunition);
    // Up points at the open cell 278, so a wall cannot be the reason for a refusal; moving starts
    // at 1 so that the stop caused by a shot shows.
    game->state.facing = Direction::Up;
    game->state.moving = 1;
    game->FormKeyDown(Key::Space);
    EXPECT_EQ(host.sounds.size(), c.fires ? 1u : 0u);
    EXPECT_EQ(game->state.moving, c.fires ? 0 : 1) << "a refused space leaves the walk alone";
  }
}

TEST_F(KeyboardTest, ArrowsSteerOnlyWhilePlaying) {
  const std::tuple<int, Direction, Picture> arrows[] = {
      {Key::Left, Direction::Left, Picture::b44},
      {Key::Right, Direction::Right, Picture::b42},
      {Key::Up, Direction::Up, Picture::b41},
      {Key::Down, Direction::Down, Picture::b43}};
  game->timerSpel = TickTimer{true, 100};
  for (auto [key, d, picture] : arrows) {
    game->state.moving = 0;
    game->f1.picture = Picture::b1;
    EXPECT_EQ(game->FormKeyDown(key), MenuEntry::None);
    EXPECT_EQ(game->state.facing, d);
    EXPECT_EQ(game->state.moving, 1);
    EXPECT_EQ(game->f1.picture, picture);
  }
  // Facing is still Down from the last arrow above, so an Up that got through would show in both
  // fields.
  for (auto [enabled, paused] : {std::pair{false, false}, std::pair{true, true}}) {
    game->timerSpel.enabled = enabled;
    game->paused = paused;
    game->state.moving = 0;
    game->FormKeyDown(Key::Up);
    EXPECT_EQ(game->state.facing, Direction::Down);
    EXPECT_EQ(game->state.moving, 0);
  }
}

TEST_F(KeyboardTest, SteeringTheSameWayKeepsThePicture) {
  game->state.facing = Direction::Left;
  // b43 is the picture for Down. Keeping it while facing Left shows that Steer sets a picture only
  // when the direction changes, though it sets moving either way.
  game->f1.picture = Picture::b43;
  game->Steer(Direction::Left);
  EXPECT_EQ(game->f1.picture, Picture::b43);
  EXPECT_EQ(game->state.moving, 1);
}

TEST_F(KeyboardTest, PausePausesAndResumesOnlyDuringAGame) {
  game->timerSpel = TickTimer{true, 100};
  game->FormKeyDown(Key::P);
  EXPECT_TRUE(game->paused);
  EXPECT_FALSE(game->timerSpel.enabled);
  game->FormKeyDown(Key::Up);
  EXPECT_EQ(game->state.facing, Direction::None) << "arrows are dead while paused";
  game->FormKeyDown(Key::P);
  EXPECT_FALSE(game->paused);
  EXPECT_TRUE(game->timerSpel.enabled);

  // Both timers have the interval 1000 instead of the 100 used in play, and TogglePause then
  // changes nothing, whatever enabled and paused hold.
  for (const TickTimer timer : {TickTimer{false, 1000}, TickTimer{true, 1000}}) {
    game->timerSpel = timer;
    for (bool paused : {false, true}) {
      game->paused = paused;
      game->TogglePause();
      EXPECT_EQ(game->paused, paused);
      EXPECT_EQ(game->timerSpel.enabled, timer.enabled);
    }
  }
}

TEST_F(KeyboardTest, ResetGameStartsTheStateAfreshAndLeavesTheBoard) {
  // The fields that a reset restores start from other values here, so each one has to be written.
  // loadPending ends at 1, which makes the next tick load level 1.
  game->state = GameState{.level = 9,
                          .score = 500,
                          .playerCell = 300,
                          .facing = Direction::Up,
                          .moving = 1,
                          .loadPending = 0,
                          .tickInterval = 40,
                          .ammoTick = 0};
  game->gauge.SetProgress(10);
  game->gaugeAm.SetProgress(0);
  game->shots[40] = {55, Direction::Left, 1};
  game->objects[2] = {'F', 77, Direction::Up};
  game->board.Show(77, Picture::b12);
  game->paused = true;
  game->timerSpel = TickTimer{false, 1000};
  const PlayerSprite sprite = game->f1;

  game->ResetGame();
  const GameState& s = game->state;
  EXPECT_EQ(s.level, 1);
  EXPECT_EQ(s.score, 0);
  EXPECT_EQ(s.facing, Direction::None);
  EXPECT_EQ(s.moving, 0);
  EXPECT_EQ(s.loadPending, 1);
  EXPECT_EQ(s.tickInterval, 100);
  EXPECT_EQ(s.ammoTick, 1);
  EXPECT_EQ(s.playerCell, 300);
  EXPECT_EQ(game->gauge.Progress(), 100);
  EXPECT_EQ(game->gaugeAm.Progress(), 100);
  EXPECT_EQ(game->shots[40].cell, 0);
  EXPECT_EQ(game->shots[40].fromEnemy, 0);
  EXPECT_FALSE(game->paused);
  EXPECT_EQ(game->objects[2].kind, 'F');
  EXPECT_TRUE(game->board.Shown(77));
  EXPECT_EQ(game->f1.left, sprite.left);
  EXPECT_FALSE(game->timerSpel.enabled);
  EXPECT_EQ(game->timerSpel.interval, 1000);
}

TEST_F(KeyboardTest, TheIdleAnimationShowsCraftOrHidesACell) {
  random.Push(99, 1, 5);  // cell 100 shows b12
  game->IdleAnimationStep();
  EXPECT_TRUE(game->board.Shown(100));
  EXPECT_EQ(game->board.PictureAt(100), Picture::b12);
  // The draws are the cell minus 1, then show or hide, then a picture for show alone. So 99, 0
  // hides cell 100 without a third draw, and 615, 1, 0 is left for the next step, which shows the
  // last cell, 616, as b41.
  random.Push(99, 0, 615, 1, 0);
  game->IdleAnimationStep();
  EXPECT_FALSE(game->board.Shown(100));
  game->IdleAnimationStep();
  EXPECT_EQ(game->board.PictureAt(616), Picture::b41);
  EXPECT_EQ(random.Remaining(), 0u);
}

}  // namespace
}  // namespace zandrel::testing
