#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "window_fixture.h"

namespace zandrel::testing {
namespace {

using Errors = WindowTest;

TEST_F(Errors, AMissingLevelFileIsReportedAndEndsTheProgram) {
  RemoveFile("b1.qwe");
  Open();
  StartAndLoad();
  EXPECT_EQ(messages, (std::vector<QString>{"File error. Run setup-file again"}));
  EXPECT_FALSE(form->isVisible());
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
}

TEST_F(Errors, ABrokenSoundLibraryIsReportedAndTheWindowStaysAsMade) {
  WriteFile("sndfx.sdl", "this is not a sound library");
  Open();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_FALSE(messages[0].isEmpty());
  EXPECT_TRUE(messages[0].back().isPunct()) << messages[0].toStdString();
  EXPECT_EQ(sound.calls, (std::vector<std::string>{"load"}));  // no voices, no music
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->geometry(), QRect(153, 207, 792, 574));
}

// A box at start opens over the window as the player will see it: filled to the screen once the
// sound library is in, at its first size and place when the library cannot be loaded.
TEST_F(Errors, AStartUpBoxOpensOverTheWindowAsItStays) {
  struct Case {
    const char* soundLibrary;
    bool fillsTheScreen;
  };
  const Case cases[] = {{nullptr, true}, {"this is not a sound library", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.soundLibrary != nullptr ? "broken sound library" : "sound library in place");
    if (c.soundLibrary != nullptr) WriteFile("sndfx.sdl", c.soundLibrary);
    WriteFile("highscr.qwe", "x\r\n");
    form = std::make_unique<TMainForm>(sound, dir.path().toStdString(),
                                       std::make_unique<ScriptedRandom>(0));
    std::vector<QRect> under;
    form->messageBox = [&](const QString& text) {
      messages.push_back(text);
      under.push_back(form->geometry());
    };
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] {
      return !under.empty() && under.size() == messages.size() &&
             messages.size() == (c.fillsTheScreen ? 1u : 2u);
    }));
    const QRect expected =
        c.fillsTheScreen ? form->screen()->geometry() : QRect(153, 207, 792, 574);
    for (const QRect& geometry : under) EXPECT_EQ(geometry, expected);
    EXPECT_TRUE(messages.back() == "'x' is not a valid integer value.")
        << messages.back().toStdString();
    messages.clear();
  }
}

TEST_F(Errors, AMalformedHighScoreFileIsReportedAndTheGameStillStarts) {
  WriteFile("highscr.qwe", "3\r\nabc\r\n");
  Open();
  EXPECT_EQ(messages, (std::vector<QString>{"'abc' is not a valid integer value."}));
  EXPECT_EQ(form->HighScores().entries[0].level, 3);
  EXPECT_EQ(Find<QListWidget>("HighList")->item(8)->text().toStdString(),
            std::string(6, ' ') + std::string(17, '.'));
  Key(Qt::Key_F1);
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
}

TEST_F(Errors, AHandlerErrorEndsOnlyThatHandler) {
  Open();
  sound.failing = {"stop music"};
  sound.failure = "Stop Failed";
  Key(Qt::Key_F1);
  EXPECT_EQ(messages, (std::vector<QString>{"Stop Failed."}));
  EXPECT_FALSE(Timer("TimerSpel")->isActive());  // the start ended before the tick was enabled
  // The window goes on: the next key works.
  sound.failing.clear();
  Key(Qt::Key_F1);
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
}

// A box runs an event loop of its own, so timers and other handlers go on while it is open. Each
// is an entry of its own: its error is caught (and dropped, since a box is open) instead of
// breaking off the handler that opened the box. The hook plays that event loop: under the first
// box it runs a handler that fails.
class ErrorsUnderABox : public WindowTest {
 protected:
  std::function<void(const QString&)> FailingHandlerUnderTheFirstBox() {
    return [this](const QString& text) {
      messages.push_back(text);
      if (messages.size() > 1) return;
      sound.failing = {"mute music on"};
      form->ToggleMusicLabel();
      sound.failing.clear();
    };
  }
};

TEST_F(ErrorsUnderABox, TheHighScoreBoxAtStartUpLeavesLaterErrorsShown) {
  WriteFile("highscr.qwe", "x\r\n");
  form = std::make_unique<TMainForm>(sound, dir.path().toStdString(),
                                     std::make_unique<ScriptedRandom>(0));
  form->messageBox = FailingHandlerUnderTheFirstBox();
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
  ASSERT_EQ(messages, (std::vector<QString>{"'x' is not a valid integer value."}));
  sound.failing = {"stop music"};
  sound.failure = "Stop Failed";
  Key(Qt::Key_F1);
  EXPECT_EQ(messages.back(), "Stop Failed.");
}

TEST_F(ErrorsUnderABox, TheLevelFileBoxStillEndsTheProgram) {
  RemoveFile("b1.qwe");
  Open();
  form->messageBox = FailingHandlerUnderTheFirstBox();
  StartAndLoad();
  EXPECT_EQ(messages, (std::vector<QString>{"File error. Run setup-file again"}));
  EXPECT_FALSE(form->isVisible());
}

// With the real boxes: while one error box is open, a second error does not stack another.
TEST_F(Errors, OneErrorBoxAtATime) {
  Open();
  form->messageBox = [this](const QString& text) {
    QMessageBox::critical(form.get(), "Zandrel", text);
  };
  sound.failing = {"stop music"};
  sound.failure = "Stop Failed";
  int boxesSeen = -1;
  QString caption;
  QString text;
  QTimer::singleShot(0, [&] {
    form->ImageStartClick();  // fails again while the first box is open
    QApplication::processEvents();
    const auto boxes = [] {
      QList<QMessageBox*> found;
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
          found.push_back(box);
        }
      }
      return found;
    }();
    boxesSeen = static_cast<int>(boxes.size());
    if (!boxes.isEmpty()) {
      caption = boxes.front()->windowTitle();
      text = boxes.front()->text();
      boxes.front()->accept();
    }
  });
  form->ImageStartClick();
  EXPECT_EQ(boxesSeen, 1);
  EXPECT_EQ(caption, "Zandrel");
  EXPECT_EQ(text, "Stop Failed.");
}

}  // namespace
}  // namespace zandrel::testing
