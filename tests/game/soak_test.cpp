/*
 * Plays 20000 ticks of random keys and level jumps over 50 generated levels and checks the game's
 * invariants after each tick. Level text and play draw from two separate seeded sources, so a
 * failing tick number can be reached again by running the test once more.
 */
#include <string>

#include "game/testing/invariants.h"
#include "game_fixture.h"

namespace zandrel::testing {
namespace {

// A random level: walls, open cells, stray characters, objects and starts anywhere, rows of any
// length, sometimes a short file.
std::string RandomLevel(SeededRandom& random) {
  // Repeated letters weight the draw: 8 of the 22 codes are O and 4 are X. The index leaves out
  // the terminating NUL.
  static constexpr char kCodes[] = "XXXXOOOOOOOOFFEAKS. xq";
  std::string text = "generated\r\n";
  const int rows = random.Below(4) == 0 ? random.Below(30) : 28;
  for (int row = 0; row < rows; ++row) {
    const int length = random.Below(5) == 0 ? random.Below(30) : 22;
    for (int i = 0; i < length; ++i) text += kCodes[random.Below(sizeof kCodes - 1)];
    text += random.Below(2) == 0 ? "\n" : "\r\n";
  }
  return text;
}

class SoakTest : public GameTest {
 protected:
  void StartGame() { game->StartGame(); }
};

TEST_F(SoakTest, RandomPlayKeepsEveryIndexOnTheBoard) {
  SeededRandom levels(2024);
  for (int level = 1; level <= 50; ++level) WriteLevel(level, RandomLevel(levels));

  SeededRandom play(99);
  game = std::make_unique<Game>(host, play, directory);
  static constexpr int kKeys[] = {Key::Space, Key::Space, Key::Left, Key::Right, Key::Up,
                                  Key::Down,  Key::P,     Key::F1,   Key::Enter};
  StartGame();
  int loads = 0;
  for (int tick = 0; tick < 20000; ++tick) {
    if (play.Below(3) == 0) {
      if (game->FormKeyDown(kKeys[play.Below(std::size(kKeys))]) == MenuEntry::Start) StartGame();
    }
    if (play.Below(200) == 0) {  // jump to another level as if this one were cleared
      // Gives 0 to 51, while only levels 1 to 50 were written, so both ends outside the set are
      // tried too.
      game->state.level = play.Below(52);
      game->state.loadPending = 1;
    }
    // Resumes or restarts a halted game, so that the following tick has a running game to work on.
    if (!game->TickRunning()) {
      if (game->paused)
        game->TogglePause();
      else
        StartGame();
    }
    // Read before the tick, because the tick carries out the pending load.
    loads += game->state.loadPending;
    game->TimerSpelTimer();
    ASSERT_EQ(BrokenInvariant(*game), "") << "tick " << tick;
  }
  EXPECT_EQ(host.fileErrors, 0);
  // Guards against a run that passes only because it rarely loaded a level or never lost a game.
  EXPECT_GT(loads, 50);
  EXPECT_GT(host.endGames, 0);
}

}  // namespace
}  // namespace zandrel::testing
