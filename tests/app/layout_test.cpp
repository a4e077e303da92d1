#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <functional>
#include <string>
#include <vector>

#include "assets/backdrop_painter.h"
#include "assets/picture_store.h"
#include "window/bar_gauge.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

using Layout = WindowTest;

QPoint TopLeft(const QWidget* widget) {
  return widget->geometry().topLeft();
}

struct SizeCase {
  int width;
  int height;
  QPoint background;
};

// Everything is placed from the same halves of the window size, so the whole arrangement keeps
// its shape relative to the background and only shifts.
TEST_F(Layout, ResizeCentresTheLayoutAtEverySize) {
  Open();
  for (const SizeCase& c : {SizeCase{1024, 768, {112, 64}}, SizeCase{1023, 768, {111, 64}},
                            SizeCase{800, 600, {0, -20}}, SizeCase{1920, 1080, {560, 220}}}) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    form->resize(c.width, c.height);
    QApplication::processEvents();
    ASSERT_EQ(form->size(), QSize(c.width, c.height));
    const QPoint b = c.background;
    EXPECT_EQ(TopLeft(Find("Imageback")), b);
    EXPECT_EQ(TopLeft(Find("PanelSpel")), b + QPoint(180, 40));
    EXPECT_EQ(TopLeft(Find("PanelFakta")), b + QPoint(620, 40));
    EXPECT_EQ(TopLeft(Find("PanelCredit")), b + QPoint(200, 130));
    EXPECT_EQ(TopLeft(Find("HighPanel")), b + QPoint(206, 128));
    EXPECT_EQ(TopLeft(Find("ImageStart")), b + QPoint(15, 55));
    EXPECT_EQ(TopLeft(Find("ImageHigh")), b + QPoint(44, 134));
    EXPECT_EQ(TopLeft(Find("ImageCredit")), b + QPoint(31, 290));
    EXPECT_EQ(TopLeft(Find("ImageQuit")), b + QPoint(13, 378));
    EXPECT_EQ(TopLeft(Find("Imagemusic")), b + QPoint(22, 481));
    EXPECT_EQ(TopLeft(Find("Labelpause")), b + QPoint(5, 5));
  }
}

TEST_F(Layout, EdgeSizesMatchTheWorkedExamples) {
  Open();
  form->resize(1024, 768);
  QApplication::processEvents();
  EXPECT_EQ(TopLeft(Find("PanelSpel")), QPoint(292, 104));
  EXPECT_EQ(TopLeft(Find("PanelFakta")), QPoint(732, 104));
  EXPECT_EQ(TopLeft(Find("PanelCredit")), QPoint(312, 194));
  EXPECT_EQ(TopLeft(Find("HighPanel")), QPoint(318, 192));
  EXPECT_EQ(TopLeft(Find("ImageStart")), QPoint(127, 119));
  EXPECT_EQ(TopLeft(Find("Labelpause")), QPoint(117, 69));

  form->resize(1023, 768);
  QApplication::processEvents();
  EXPECT_EQ(Find("PanelSpel")->x(), 291);

  // Smaller than the background: it is cut above and below, the play panel and the hot-spots
  // stay on screen, the pause label is mostly cut off.
  form->resize(800, 600);
  QApplication::processEvents();
  EXPECT_EQ(Find("PanelSpel")->y(), 20);
  EXPECT_EQ(Find("Labelpause")->y(), -15);
  for (const char* spot : {"ImageStart", "ImageHigh", "ImageCredit", "ImageQuit", "Imagemusic"}) {
    EXPECT_TRUE(form->rect().contains(Find(spot)->geometry())) << spot;
  }
}

TEST_F(Layout, WindowIsBorderlessBlackAndStartsAtItsInitialPlace) {
  sound.failing = {"load"};  // a failed activation leaves the window where it was made
  Open();
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->windowTitle(), "Zandrel");
  EXPECT_EQ(form->objectName(), "MainForm");
  EXPECT_EQ(form->geometry(), QRect(153, 207, 792, 574));
  EXPECT_EQ(form->palette().color(QPalette::Window), QColor(0, 0, 0));
  EXPECT_FALSE(form->windowIcon().isNull());
}

TEST_F(Layout, HighScorePanelLiesOverTheCreditsLeavingSixPixelStrips) {
  Open();
  form->resize(1024, 768);
  Key(Qt::Key_F3);
  Key(Qt::Key_F2);
  QApplication::processEvents();
  const QRect credit = Find("PanelCredit")->geometry();
  const QRect high = Find("HighPanel")->geometry();
  EXPECT_EQ(high.left() - credit.left(), 6);
  EXPECT_EQ(credit.right() - high.right(), 6);

  QWidget* highPanel = Find("HighPanel");
  QWidget* creditPanel = Find("PanelCredit");
  const QPoint inStrip(credit.left() + 3, high.top() + 100);
  const QPoint inHigh(high.left() + 3, high.top() + 100);
  EXPECT_TRUE(creditPanel->isAncestorOf(form->childAt(inStrip)));
  EXPECT_TRUE(highPanel->isAncestorOf(form->childAt(inHigh)));
  // The side panel lies above both.
  EXPECT_TRUE(Find("PanelFakta")
                  ->isAncestorOf(form->childAt(Find("Gauge")->mapTo(form.get(), QPoint(5, 5)))));

  // On screen the strip shows the credits plate, not the window's black.
  const QImage shot = form->grab().toImage();
  EXPECT_NE(shot.pixelColor(inStrip), QColor(0, 0, 0));
  EXPECT_EQ(
      shot.pixelColor(inStrip),
      Find<QLabel>("Imageinfo")->grab().toImage().pixelColor(3, high.top() + 100 - credit.top()));
}

TEST_F(Layout, CursorsFollowTheElementsBeneathThem) {
  Open();
  for (const char* name :
       {"Imageback", "Labelpause", "PanelSpel", "PanelFakta", "Gauge", "Point"}) {
    EXPECT_EQ(Find(name)->cursor().shape(), Qt::CrossCursor) << name;
  }
  for (const char* name : {"ImageStart", "ImageHigh", "ImageQuit", "ImageCredit", "Imagemusic",
                           "PanelCredit", "HighPanel", "Buttonok", "HighList"}) {
    EXPECT_EQ(Find(name)->cursor().shape(), Qt::ArrowCursor) << name;
  }
  EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Layout, OnlyTheNameBoxAndTheOkButtonsTakeTheFocus) {
  Open();
  // The window holds the focus for its key commands but takes none from a click.
  EXPECT_EQ(form->focusPolicy(), Qt::TabFocus);
  const std::set<QString> focusable = {"Hightext", "Button1", "Buttonok", "ButtonOptionsOk"};
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    const bool takesFocus = widget->focusPolicy() != Qt::NoFocus;
    EXPECT_EQ(takesFocus, focusable.contains(widget->objectName()))
        << widget->objectName().toStdString();
  }
}

TEST_F(Layout, GaugesShowPowerAndAmmunitionInTheirColours) {
  Open();
  form->Model().gauge.SetProgress(50);
  form->Model().gaugeAm.SetProgress(100);
  form->TimerHighTimer();  // any handler shows the model afterwards
  QImage power = Find("Gauge")->grab().toImage();
  EXPECT_EQ(power.pixelColor(0, 40), QColor(0, 0, 0));     // the frame
  EXPECT_EQ(power.pixelColor(17, 75), QColor(0, 128, 0));  // the lower half: power
  EXPECT_EQ(power.pixelColor(17, 5), QColor(255, 0, 0));   // the upper half: gone
  EXPECT_EQ(Find("GaugeAm")->grab().toImage().pixelColor(17, 5), QColor(128, 128, 0));

  form->Model().gaugeAmColor = GaugeColor::Yellow;
  form->TimerHighTimer();
  EXPECT_EQ(Find("GaugeAm")->grab().toImage().pixelColor(17, 5), QColor(255, 255, 0));
}

TEST_F(Layout, ShownCellsAndThePlayerAreDrawnAtTheirSquares) {
  Open();
  const PictureStore pictures;
  Game& game = form->Model();
  game.board.Show(24, Picture::b9);    // row 1, column 1
  game.board.Show(616, Picture::b21);  // the last cell
  game.board.Show(100, Picture::b10);
  game.f1 = PlayerSprite{LeftOf(100), TopOf(100), Picture::b42, true};  // above the cell
  form->TimerHighTimer();
  const QImage board = Find("PanelSpel")->grab().toImage().convertToFormat(QImage::Format_RGB32);
  auto square = [&](int i) { return board.copy(LeftOf(i), TopOf(i), 20, 20); };
  auto tile = [&](Picture p) {
    return pictures.Tile(p).toImage().convertToFormat(QImage::Format_RGB32);
  };
  EXPECT_EQ(square(24), tile(Picture::b9));
  EXPECT_EQ(square(616), tile(Picture::b21));
  EXPECT_EQ(square(100), tile(Picture::b42));
  EXPECT_EQ(board.pixelColor(LeftOf(25) + 10, TopOf(25) + 10), QColor(0, 0, 0));  // hidden: black
}

TEST_F(Layout, HighScoreRowsShowGreyOnBlackAndCannotBeSelected) {
  Open();
  auto* list = Find<QListWidget>("HighList");
  EXPECT_FALSE(list->isEnabled());
  ASSERT_EQ(list->count(), 9);
  EXPECT_EQ(list->item(0)->text().toStdString(), std::string(14, ' ') + ".");
  EXPECT_EQ(list->visualItemRect(list->item(1)).top() - list->visualItemRect(list->item(0)).top(),
            16);
  Key(Qt::Key_F2);
  const QImage rows = list->grab().toImage();
  int brightest = 0;
  bool onlyGrey = true;
  for (int y = 0; y < rows.height(); ++y) {
    for (int x = 0; x < rows.width(); ++x) {
      const QColor c = rows.pixelColor(x, y);
      onlyGrey = onlyGrey && c.red() == c.green() && c.green() == c.blue();
      brightest = std::max(brightest, c.red());
    }
  }
  EXPECT_TRUE(onlyGrey);
  EXPECT_LE(brightest, 128);  // grey at most; the small dots are smoothed a little below it
  EXPECT_GT(brightest, 96);
}

// Every widget of the window with its place among its siblings (the stacking order), with what a
// player could see of it (a list's rows too), and the focus chain's stops: what must not depend on
// when the hidden panels were built.
std::string Describe(QWidget* window) {
  std::string text;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
    text += widget->objectName().toStdString() + " " + widget->metaObject()->className() + " " +
            std::to_string(place.x()) + "," + std::to_string(place.y()) + " " +
            std::to_string(place.width()) + "x" + std::to_string(place.height()) + " " +
            (widget->isVisibleTo(window) ? "shown" : "hidden") + " " +
            std::to_string(widget->font().pixelSize()) + " " +
            std::to_string(widget->cursor().shape()) + " " +
            std::to_string(widget->parentWidget()
                               ->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)
                               .indexOf(widget));
    if (const auto* label = qobject_cast<QLabel*>(widget)) {
      text += " '" + label->text().toStdString() + "' " + (label->wordWrap() ? "wrap" : "") +
              (label->pixmap().isNull() ? "" : " picture");
    }
    if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
      text += " '" + button->text().toStdString() + "'";
    }
    if (const auto* list = qobject_cast<QListWidget*>(widget)) {
      for (int row = 0; row < list->count(); ++row) {
        text += " '" + list->item(row)->text().toStdString() + "'";
      }
    }
    text += "\n";
  }
  text += "focus:";
  for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
    if ((w->focusPolicy() & Qt::TabFocus) != 0) text += " " + w->objectName().toStdString();
  }
  return text;
}

// The program builds the credits, high-score and options panels and the window's icon after the
// first frame, or as the first key opens a panel or a game's end shows the high scores: every way
// the window ends up as one built whole.
TEST_F(Layout, PanelsBuiltAfterTheFirstFrameMatchThoseBuiltWithTheWindow) {
  struct Way {
    const char* name;
    PanelBuild build;
    std::function<void()> first;
  };
  const std::vector<Way> ways = {
      {"at once", PanelBuild::AtOnce, [] {}},
      {"after the first frame", PanelBuild::OnDemand, [this] { form->BuildHiddenPanels(); }},
      {"credits first", PanelBuild::OnDemand, [this] { Key(Qt::Key_F3); }},
      {"options first", PanelBuild::OnDemand, [this] { Key(Qt::Key_F5); }},
      {"high scores first", PanelBuild::OnDemand, [this] { Key(Qt::Key_F2); }},
      {"a game's end first", PanelBuild::OnDemand, [this] { LosePower(); }},
  };
  std::string expected;
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    form.reset();
    panelBuild = way.build;
    Open();
    for (const char* panel : {"PanelCredit", "HighPanel", "PanelOptions"}) {
      EXPECT_EQ(form->findChild<QWidget*>(panel) != nullptr, way.build == PanelBuild::AtOnce)
          << panel;
    }
    EXPECT_EQ(!form->windowIcon().isNull(), way.build == PanelBuild::AtOnce);
    way.first();
    EXPECT_EQ(form->windowIcon().availableSizes().size(), 4);
    if (!Shown("PanelCredit")) Key(Qt::Key_F3);
    if (!Shown("HighPanel")) Key(Qt::Key_F2);
    if (!Shown("PanelOptions")) Key(Qt::Key_F5);
    form->resize(1024, 768);
    QApplication::processEvents();
    const std::string seen = Describe(form.get());
    if (expected.empty()) expected = seen;
    EXPECT_EQ(seen, expected);
  }
  for (const char* panel : {"PanelCredit", "HighPanel", "PanelOptions"}) {
    EXPECT_NE(expected.find(panel), std::string::npos) << panel;
  }
}

// The panels' plate is painted once the player opens a panel that shows it: the menu alone holds
// none, and each panel shows the store's plate from its first showing on.
TEST_F(Layout, APanelGetsThePlateWhenItIsFirstShown) {
  Open();
  form->BuildHiddenPanels();
  const auto plateOn = [this](const char* view) { return Find<QLabel>(view)->pixmap().toImage(); };
  EXPECT_TRUE(plateOn("Imagehighscore").isNull());
  EXPECT_TRUE(plateOn("Imageinfo").isNull());
  const QImage plate = PaintPlate(1);
  Key(Qt::Key_F2);
  ASSERT_TRUE(Shown("HighPanel"));
  EXPECT_EQ(plateOn("Imagehighscore"), plate);
  EXPECT_TRUE(plateOn("Imageinfo").isNull());
  Key(Qt::Key_F3);
  ASSERT_TRUE(Shown("PanelCredit"));
  EXPECT_EQ(plateOn("Imageinfo"), plate);
}

}  // namespace
}  // namespace zandrel::testing
