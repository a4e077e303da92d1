#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "display/qt_screen_factor.h"
#include "window_fixture.h"

// The automatic scale follows the screen the window is on; a fixed one stays. The binary starts
// at the scale 1.5 a 1920 × 1080 screen gives, among four screens: that one, a 1280 × 720 one,
// and two whose desktop already doubles everything (3840 × 2160 and 2560 × 1440 pixels, 1920 ×
// 1080 and 1280 × 720 in the desktop's units). Moving the window between them is what a screen
// change does to it.

namespace zandrel::testing {

namespace {

// Before the application object exists: Qt takes its scale and its screens then.
const bool kScreensSetUp = [] {
  qputenv("QT_SCALE_FACTOR", "1.5");
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZANDREL_FOUR_SCREENS);
  return true;
}();

QScreen* Named(const QString& name) {
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == name) return screen;
  }
  ADD_FAILURE() << "no screen " << name.toStdString();
  return QGuiApplication::primaryScreen();
}

// What the player would notice if a scale change touched it.
struct PlayState {
  int level, score, playerCell, left, top, power, ammunition;
  bool paused, ticking;
  bool operator==(const PlayState&) const = default;
};

class ScreenScale : public WindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kScreensSetUp);
    WindowTest::SetUp();
  }
  // Every screen gets back the desktop's own share of Qt's factor.
  void TearDown() override {
    WindowTest::TearDown();
    for (QScreen* screen : QGuiApplication::screens()) {
      SetQtScreenFactor(*screen, screen->name().startsWith("DesktopTwice") ? 2.0 : 1.0);
    }
  }

  void OpenAt(LayoutScale start) {
    layoutScale = start;
    Open();
    ASSERT_EQ(form->screen(), Named("Large"));
  }
  void MoveTo(const QString& name) {
    form->windowHandle()->setScreen(Named(name));
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(form->screen()->name(), name);
  }
  // The device pixels of the background picture as shown, and where it lies in the window.
  QSize BackgroundPixels() const {
    const QPixmap& picture = Find<QLabel>("Imageback")->pixmap();
    EXPECT_EQ(picture.devicePixelRatio(), form->devicePixelRatioF()) << "drawn at the window's";
    EXPECT_EQ(Find<QLabel>("Image619")->pixmap().devicePixelRatio(), form->devicePixelRatioF());
    return picture.size();
  }
  QPoint BackgroundAt() const { return Find("Imageback")->pos(); }
  PlayState Play() const {
    Game& game = form->Model();
    return {game.state.level,  game.state.score,      game.state.playerCell,   game.f1.left,
            game.f1.top,       game.gauge.Progress(), game.gaugeAm.Progress(), game.paused,
            game.TickRunning()};
  }
};

TEST_F(ScreenScale, TheAutomaticScaleFollowsTheScreenAndTheGameGoesOn) {
  OpenAt({1.5, true});
  EXPECT_EQ(form->devicePixelRatioF(), 1.5);
  EXPECT_EQ(BackgroundPixels(), QSize(1200, 960));
  StartAndLoad();
  for (int i = 0; i < 5; ++i) Tick();
  const PlayState before = Play();
  ASSERT_TRUE(before.ticking);

  // At 1.5 the 1280 × 720 screen would hold 853 × 480 layout pixels: the board cut off.
  MoveTo("Small");
  EXPECT_EQ(form->devicePixelRatioF(), 1.0);
  EXPECT_EQ(form->geometry(), form->screen()->geometry());
  EXPECT_EQ(form->size(), QSize(1280, 720));
  EXPECT_EQ(BackgroundPixels(), QSize(800, 640));
  EXPECT_EQ(BackgroundAt(), QPoint(240, 40)) << "centred";
  EXPECT_EQ(Play(), before);
  Tick();
  EXPECT_TRUE(form->Model().TickRunning()) << "the game goes on";

  MoveTo("Large");
  EXPECT_EQ(form->devicePixelRatioF(), 1.5);
  EXPECT_EQ(form->size(), QSize(1280, 720));
  EXPECT_EQ(BackgroundPixels(), QSize(1200, 960));
  EXPECT_EQ(BackgroundAt(), QPoint(240, 40));
  EXPECT_TRUE(messages.empty());
}

TEST_F(ScreenScale, AFixedScaleStaysOnEveryScreen) {
  OpenAt({1.5, false});
  MoveTo("Small");
  EXPECT_EQ(form->devicePixelRatioF(), 1.5);
  EXPECT_EQ(form->size(), QSize(853, 480));
  EXPECT_EQ(BackgroundPixels(), QSize(1200, 960));
  MoveTo("DesktopTwiceSmall");
  EXPECT_EQ(form->devicePixelRatioF(), 3.0) << "the desktop's factor times the fixed scale";
  EXPECT_EQ(BackgroundPixels(), QSize(2400, 1920));
}

// The desktop's own factor is kept and the layout's comes on top of it, once.
TEST_F(ScreenScale, TheDesktopsOwnFactorIsKeptAndNeverDoubled) {
  OpenAt({1.5, true});
  MoveTo("DesktopTwiceLarge");
  EXPECT_EQ(form->devicePixelRatioF(), 3.0);
  EXPECT_EQ(form->size(), QSize(1280, 720));
  EXPECT_EQ(BackgroundPixels(), QSize(2400, 1920));
  MoveTo("DesktopTwiceSmall");
  EXPECT_EQ(form->devicePixelRatioF(), 2.0);
  EXPECT_EQ(form->size(), QSize(1280, 720));
  EXPECT_EQ(BackgroundPixels(), QSize(1600, 1280));
  MoveTo("Large");
  EXPECT_EQ(form->devicePixelRatioF(), 1.5);
}

TEST_F(ScreenScale, TheOrdinaryWindowTakesTheLayoutsSizeAtTheNewScale) {
  OpenAt({1.5, true});
  Key(Qt::Key_F11);
  QApplication::processEvents();
  ASSERT_TRUE(form->Windowed());
  // 1024 × 768 layout pixels, as much as a 1280 × 720 desktop holds beside a frame.
  const QSize framed(1024, 672);
  EXPECT_EQ(form->size(), framed);
  MoveTo("Small");
  EXPECT_EQ(form->devicePixelRatioF(), 1.0);
  EXPECT_EQ(form->size(), framed) << "1024 × 672 device pixels now, 1536 × 1008 before";
  EXPECT_TRUE(form->screen()->availableGeometry().contains(form->geometry()));
  EXPECT_EQ(BackgroundPixels(), QSize(800, 640));
  EXPECT_FALSE(form->isFullScreen());
}

}  // namespace

}  // namespace zandrel::testing
