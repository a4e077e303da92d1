#include <QLabel>
#include <QPaintEvent>
#include <QTest>
#include <functional>

#include "window/board_view.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

using LifeCycle = WindowTest;
using Calls = std::vector<std::string>;

TEST_F(LifeCycle, FirstActivationLoadsTheSoundsFillsTheScreenAndGoesIdleWithMusic) {
  Open();
  EXPECT_EQ(sound.TakeCalls(), (Calls{"load", "attach", "looped music"}));
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_EQ(form->geometry(), form->screen()->geometry());
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(Timer("TimerSpel")->interval(), 1000);
  EXPECT_TRUE(Timer("TimerCool")->isActive());
  EXPECT_FALSE(Timer("TimerHigh")->isActive());  // asleep while the high-score panel is hidden
  EXPECT_FALSE(Shown("Labelpause"));
  // Only the game tick needs its millisecond; the others may share their wake-ups.
  for (const char* name : {"TimerScore", "TimerHigh", "TimerCool"})
    EXPECT_EQ(Timer(name)->timerType(), Qt::CoarseTimer) << name;
  // Activation happens once: another activation event changes nothing.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(form.get(), &activate);
  EXPECT_TRUE(sound.TakeCalls().empty());
}

TEST_F(LifeCycle, StartPlaysStartSoundAfterStoppingTheMusicAndRunsTheTick) {
  Open();
  sound.TakeCalls();
  Key(Qt::Key_F1);
  EXPECT_EQ(sound.TakeCalls(), (Calls{"looped music", "stop music", "game on", "once start"}));
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(Timer("TimerSpel")->interval(), 100);
  EXPECT_EQ(Timer("TimerSpel")->timerType(), Qt::PreciseTimer);
  EXPECT_FALSE(Timer("TimerCool")->isActive());

  Tick();  // the first tick loads level 1 and shows the player at its start
  const Game& game = form->Model();
  EXPECT_TRUE(game.f1.shown);
  EXPECT_EQ(game.state.playerCell, CellIndexAt(5, 5));
  EXPECT_TRUE(game.board.Shown(1));
}

TEST_F(LifeCycle, StartDuringAGameWaitsAFullPeriodForItsFirstTick) {
  Open();
  Key(Qt::Key_F1);
  QTest::qWait(70);
  Key(Qt::Key_F1);
  EXPECT_GT(Timer("TimerSpel")->remainingTime(), 80);
}

TEST_F(LifeCycle, PauseTogglesOnlyDuringAGame) {
  Open();
  Key(Qt::Key_P);  // idle: refused
  EXPECT_FALSE(Shown("Labelpause"));

  StartAndLoad();
  sound.TakeCalls();
  Key(Qt::Key_P);
  EXPECT_TRUE(Shown("Labelpause"));
  EXPECT_EQ(sound.TakeCalls(), (Calls{"paused"})) << "the sound may rest";
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(Timer("TimerSpel")->interval(), 100);
  const Game& game = form->Model();
  Key(Qt::Key_Left);  // steering is refused while paused
  EXPECT_EQ(game.state.facing, Direction::None);

  Key(Qt::Key_P, Qt::ShiftModifier);  // Shift+P is P
  EXPECT_FALSE(Shown("Labelpause"));
  EXPECT_EQ(sound.TakeCalls(), (Calls{"going on"}));
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  Key(Qt::Key_Left);
  EXPECT_EQ(game.state.facing, Direction::Left);
  EXPECT_EQ(game.state.moving, 1);

  // Start abandons a paused game and begins afresh.
  Key(Qt::Key_P);
  Key(Qt::Key_F1);
  EXPECT_FALSE(Shown("Labelpause"));
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(game.state.facing, Direction::None);
}

TEST_F(LifeCycle, HeldKeysRepeat) {
  Open();
  StartAndLoad();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, "p", /*autorep=*/true);
  QApplication::sendEvent(form.get(), &press);
  EXPECT_TRUE(Shown("Labelpause"));
  QApplication::sendEvent(form.get(), &press);
  EXPECT_FALSE(Shown("Labelpause"));
}

TEST_F(LifeCycle, CreditsToggleByHotSpotAndKeyAndCloseByTheirButton) {
  Open();
  Click("ImageCredit");
  EXPECT_TRUE(Shown("PanelCredit"));
  Key(Qt::Key_F3);
  EXPECT_FALSE(Shown("PanelCredit"));
  Key(Qt::Key_F3);
  Find("Button1")->setFocus();
  Key(Qt::Key_Return);  // Enter presses the focused OK button
  EXPECT_FALSE(Shown("PanelCredit"));
  EXPECT_EQ(form->focusWidget(), form.get());

  // The credits never touch the game: a game runs on under them, and Start hides them.
  StartAndLoad();
  Key(Qt::Key_F3);
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  Click("ImageStart");
  EXPECT_FALSE(Shown("PanelCredit"));
}

TEST_F(LifeCycle, MusicSwitchFlipsItsCaptionAndMutesOnlyTheMusic) {
  Open();
  sound.TakeCalls();
  auto* caption = Find<QLabel>("LabelOnOff");
  EXPECT_EQ(caption->text(), "ON / off");
  Key(Qt::Key_F8);
  EXPECT_EQ(caption->text(), "on / OFF");
  Click("Imagemusic");
  EXPECT_EQ(caption->text(), "ON / off");
  EXPECT_EQ(sound.TakeCalls(), (Calls{"mute music on", "mute music off"}));
  EXPECT_TRUE(caption->isHidden());
}

TEST_F(LifeCycle, QuitClosesAtOnceWithoutWritingAnything) {
  Open();
  StartAndLoad();
  Key(Qt::Key_F4);
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(ReadFile("highscr.qwe").empty());
}

TEST_F(LifeCycle, IdleAnimationStopsForGoodAtTheFirstStart) {
  Open();
  random->Push(99, 1, 0);  // cell 100, shown, with the player's up picture
  form->TimerCoolTimer();
  EXPECT_TRUE(form->Model().board.Shown(100));
  EXPECT_EQ(form->Model().board.PictureAt(100), Picture::b41);
  StartAndLoad();
  form->Model().timerSpel.enabled = false;
  form->EndGame();
  EXPECT_FALSE(Timer("TimerCool")->isActive());
}

// Minimised, the idle animation and the high-score highlight rest, and they take up again when the
// window is back; a score pop-up runs to its end all the same.
TEST_F(LifeCycle, MinimisedTheIdleBoardRestsAndThePopupRunsOn) {
  Open();
  Key(Qt::Key_F2);  // the high-score panel, whose highlight walks
  form->ShowScorePopup("10");
  ASSERT_TRUE(Timer("TimerCool")->isActive());
  ASSERT_TRUE(Timer("TimerHigh")->isActive());
  form->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(Timer("TimerCool")->isActive());
  EXPECT_FALSE(Timer("TimerHigh")->isActive());
  EXPECT_TRUE(Timer("TimerScore")->isActive());
  for (int step = 1; step <= 10; ++step) form->TimerScoreTimer();
  EXPECT_FALSE(Timer("TimerScore")->isActive());
  form->setWindowState(Qt::WindowFullScreen);
  EXPECT_TRUE(Timer("TimerCool")->isActive());
  EXPECT_TRUE(Timer("TimerHigh")->isActive());
}

// Records the area each paint of the board covers.
class PaintWatcher : public QObject {
 public:
  QRegion painted;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
};

TEST_F(LifeCycle, ATickRepaintsOnlyWhatChanged) {
  Open();
  StartAndLoad();
  QWidget* board = Find("PanelSpel");
  QApplication::processEvents();
  PaintWatcher watcher;
  board->installEventFilter(&watcher);
  const Game& game = form->Model();
  const QRect before(game.f1.left, game.f1.top, 20, 20);
  Key(Qt::Key_Right);
  Tick();
  const QRect after(game.f1.left, game.f1.top, 20, 20);
  ASSERT_NE(before, after);
  QApplication::processEvents();
  EXPECT_TRUE(watcher.painted.contains(before));
  EXPECT_TRUE(watcher.painted.contains(after));
  int area = 0;
  for (const QRect& r : watcher.painted) area += r.width() * r.height();
  EXPECT_LE(area, 4 * 20 * 20);  // a few squares, not the panel
  board->removeEventFilter(&watcher);
}

// Two idle steps far apart on the board, shown in one paint: each cell is drawn on its own, and
// the cells between them are not drawn at all.
TEST_F(LifeCycle, TwoFarCellsRepaintTwoSquaresNotTheBoardBetweenThem) {
  Open();
  auto* board = form->findChild<BoardView*>("PanelSpel");
  ASSERT_NE(board, nullptr);
  QApplication::processEvents();
  std::vector<QRect> painted;
  board->areaPainted = [&](const QRect& area) { painted.push_back(area); };
  random->Push(0, 1, 0);  // cell 1, the top left corner, shown
  form->TimerCoolTimer();
  random->Push(615, 1, 4);  // cell 616, the bottom right corner, shown
  form->TimerCoolTimer();
  QApplication::processEvents();
  EXPECT_EQ(painted, (std::vector<QRect>{QRect(0, 0, 20, 20), QRect(420, 540, 20, 20)}));
  board->areaPainted = nullptr;
}

// The board view passes over the rows that equal what it drew: a change at either end of the
// first and the last row is still repainted, on its own square, and a hidden cell's new picture
// repaints nothing until the cell shows.
TEST_F(LifeCycle, EveryChangedCellIsRepaintedWhereverItsRowIs) {
  Open();
  auto* view = form->findChild<BoardView*>("PanelSpel");
  ASSERT_NE(view, nullptr);
  Board& board = form->Model().board;
  for (int i = 1; i <= kCellCount; ++i) board.Hide(i);
  view->Sync();
  QApplication::processEvents();
  QRegion painted;
  view->areaPainted = [&](const QRect& area) { painted += area; };
  auto square = [](int cell) { return QRect(LeftOf(cell), TopOf(cell), kCellSize, kCellSize); };
  struct Change {
    const char* what;
    std::function<void()> make;
    QRegion repainted;
  };
  const Change changes[] = {
      {"first cell shown", [&] { board.Show(1, Picture::b41); }, square(1)},
      {"end of the first row", [&] { board.Show(kColumns, Picture::b41); }, square(kColumns)},
      {"start of the last row", [&] { board.Show(kCellCount - kColumns + 1); },
       square(kCellCount - kColumns + 1)},
      {"last cell and a middle one",
       [&] {
         board.Show(kCellCount);
         board.Show(300);
       },
       QRegion(square(kCellCount)) + square(300)},
      {"a shown cell's picture", [&] { board.SetPicture(1, Picture::b42); }, square(1)},
      {"a shown cell hidden", [&] { board.Hide(kColumns); }, square(kColumns)},
      {"a hidden cell's picture", [&] { board.SetPicture(kColumns, Picture::b9); }, QRegion()},
      {"that cell shown again", [&] { board.Show(kColumns); }, square(kColumns)},
      {"nothing", [] {}, QRegion()},
  };
  for (const Change& change : changes) {
    painted = QRegion();
    change.make();
    view->Sync();
    QApplication::processEvents();
    EXPECT_EQ(painted, change.repainted) << change.what;
  }
  view->areaPainted = nullptr;
}

TEST_F(LifeCycle, ScorePopupRisesOverThePlayerAndStopsItsTimer) {
  Open();
  StartAndLoad();
  const Game& game = form->Model();
  form->ShowScorePopup("100");
  form->TimerHighTimer();
  EXPECT_TRUE(Timer("TimerScore")->isActive());
  form->TimerScoreTimer();
  const ScorePopup& popup = form->Popup();
  EXPECT_TRUE(popup.visible);
  EXPECT_EQ(popup.left, game.f1.left);
  EXPECT_EQ(popup.top, game.f1.top);
  const QImage board = Find("PanelSpel")->grab().toImage();
  bool yellow = false;
  for (int y = popup.top; y < popup.top + 30 && !yellow; ++y) {
    for (int x = popup.left; x < popup.left + 40 && !yellow; ++x) {
      yellow = board.pixelColor(x, y) == QColor(255, 255, 0);
    }
  }
  EXPECT_TRUE(yellow);
  // Pausing does not stop it; it runs its course and turns its timer off.
  Key(Qt::Key_P);
  for (int step = 2; step <= 10; ++step) form->TimerScoreTimer();
  EXPECT_FALSE(popup.visible);
  EXPECT_FALSE(Timer("TimerScore")->isActive());
}

}  // namespace
}  // namespace zandrel::testing
