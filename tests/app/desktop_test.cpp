/*
 * Drives a real main window through its desktop life: focus changes, F11, settings carried from
 * one start to the next, start-up with damaged or absent files, and what is drawn. The fixture
 * builds the form over a temporary directory, with recorders for sound calls and message boxes, so
 * a test acts by key or event and then reads labels, files or the recorded calls. Two event
 * filters stand between Qt and the form, one swallowing activations and one counting withdrawals.
 * Anything that must catch the first appearance, whether settings, filter or message hook, has to
 * be in place before the form is shown.
 */
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <optional>

#include "assets/desktop_icon.h"
#include "assets/picture_store.h"
#include "desktop/settings_file.h"
#include "highscore/high_score_table.h"
#include "window/message_text.h"
#include "window_fixture.h"

// The window on a desktop: the pause when the player looks away, full screen and windowed, the
// remembered settings, and the details a player sees first.

namespace zandrel::testing {
namespace {

using Calls = std::vector<std::string>;

// Adds the settings file and synthetic window events to the common window fixture. The settings
// path lies inside the temporary directory, so a second form opened in the same test reads what
// the first one wrote.
class Desktop : public WindowTest {
 protected:
  // Delivers the event at once, without the window system, so the form has reacted when this
  // returns. The real activation does not change, which is why the F11 focus test activates
  // windows for real instead.
  void Send(QEvent::Type type) {
    QEvent event(type);
    QApplication::sendEvent(form.get(), &event);
  }
  bool Paused() { return Shown("Labelpause"); }
  QString SettingsPath() { return dir.filePath("config/zandrel/zandrel.conf"); }
  // The raw pointer to the scripted generator is taken before ownership moves into the form. The
  // hook and the settings path are set before the show, so start-up messages are recorded and the
  // first appearance already follows the file. The second round of events handles work queued by
  // the first.
  void OpenWithSettings() {
    auto scripted = std::make_unique<ScriptedRandom>(0);
    random = scripted.get();
    form = std::make_unique<TMainForm>(sound, dir.path().toStdString(), std::move(scripted));
    form->messageBox = [this](const QString& text) { messages.push_back(text); };
    form->UseSettingsFile(SettingsPath());
    form->show();
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // Replaces the file's whole content. An empty text leaves an empty file, which is not the same
  // as a missing one. The text is flushed when the file object goes out of scope, so a form built
  // after this call reads it.
  void WriteSettingsText(const QByteArray& text) {
    QDir().mkpath(QFileInfo(SettingsPath()).absolutePath());
    QFile file(SettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // The capitals mark the current state: "ON / off" while the music is on, "on / OFF" while it is
  // muted.
  QString MusicCaption() { return Find<QLabel>("LabelOnOff")->text(); }
};

TEST_F(Desktop, LookingAwayDuringPlayPausesAsPWouldAndComingBackDoesNot) {
  Open();
  // The activation comes first because a focus loss pauses only after the window has once been
  // active.
  Send(QEvent::WindowActivate);
  StartAndLoad();
  Send(QEvent::WindowDeactivate);
  EXPECT_TRUE(Paused());
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  Send(QEvent::WindowActivate);
  EXPECT_TRUE(Paused()) << "the game waits for P";
  Key(Qt::Key_P);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Timer("TimerSpel")->isActive());

  // The game is running again here, so the pause found below can come only from the minimising.
  form->showMinimized();
  QApplication::processEvents();
  EXPECT_TRUE(Paused()) << "minimising pauses too";
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
}

TEST_F(Desktop, LookingAwayChangesNothingWhileIdlePausedOrOver) {
  Open();
  Send(QEvent::WindowActivate);
  Send(QEvent::WindowDeactivate);  // idle
  EXPECT_FALSE(Paused());
  EXPECT_FALSE(Timer("TimerSpel")->isActive());

  StartAndLoad();
  Key(Qt::Key_P);
  Send(QEvent::WindowDeactivate);  // paused: it stays paused, it does not resume
  EXPECT_TRUE(Paused());

  // Resumes the game, so that the one ended next is over and not merely paused.
  Key(Qt::Key_P);
  form->Model().timerSpel.enabled = false;
  form->EndGame();  // over
  Send(QEvent::WindowDeactivate);
  form->showMinimized();
  QApplication::processEvents();
  EXPECT_FALSE(Paused());
  EXPECT_EQ(Timer("TimerSpel")->interval(), 1000);
}

// Drops the activation events, as a display without a window manager never sends them.
class NoActivation : public QObject {
 public:
  // Returning true keeps the event from the form; events of other types pass through.
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::WindowActivate;
  }
};

TEST_F(Desktop, ADeactivationWithoutAnActivationBeforeItDoesNotPause) {
  form = std::make_unique<TMainForm>(sound, dir.path().toStdString(),
                                     std::make_unique<ScriptedRandom>(0));
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  NoActivation filter;
  // Installed before the show, since showing the window can bring its first activation.
  form->installEventFilter(&filter);
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
  StartAndLoad();
  Send(QEvent::WindowDeactivate);
  EXPECT_FALSE(Paused());
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  form->removeEventFilter(&filter);
}

TEST_F(Desktop, F11SwitchesToAFramedWindowOfTheLayoutsSizeAndBack) {
  OpenWithSettings();
  ASSERT_TRUE(form->isFullScreen());
  EXPECT_EQ(form->geometry(), form->screen()->geometry());

  Key(Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_TRUE(form->Windowed());
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_FALSE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  const QRect area = form->screen()->availableGeometry();
  const QSize frameRoom(16, 48);
  // The window takes the layout's size unless the screen is too small for it with its frame. An
  // available area of 1920x1040 leaves 1904x992, so 1024x768 stands; one of 1024x768 leaves
  // 1008x720, and that becomes the size.
  EXPECT_EQ(form->size(), QSize(1024, 768).boundedTo(area.size() - frameRoom));
  // The centre of a rectangle is rounded to whole pixels, so one pixel of difference is allowed on
  // each axis.
  EXPECT_LE((form->geometry().center() - area.center()).manhattanLength(), 2) << "centred";
  // The layout is placed from the window's middle: at 1024x768 its corner is at 512 - 400 = 112
  // across and 384 - 320 = 64 down.
  EXPECT_EQ(Find("Imageback")->pos(), QPoint(form->width() / 2 - 400, form->height() / 2 - 320))
      << "the layout is centred in it";
  EXPECT_TRUE(ReadSettings(SettingsPath()).windowed) << "the choice is remembered";

  form->resize(900, 700);  // resizable, and centred at every size
  QApplication::processEvents();
  // 900 / 2 - 400 = 50 and 700 / 2 - 320 = 30.
  EXPECT_EQ(Find("Imageback")->pos(), QPoint(50, 30));

  Key(Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_TRUE(form->isFullScreen());
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->geometry(), form->screen()->geometry());
  EXPECT_FALSE(ReadSettings(SettingsPath()).windowed);
  EXPECT_TRUE(messages.empty());
}

// Once an F11 switch is over the window is the active one again, so a focus loss after it pauses
// as any other does.
TEST_F(Desktop, AfterF11AndBackAFocusLossStillPauses) {
  OpenWithSettings();
  form->activateWindow();
  // The window system grants activation some time after the request, so the test waits for it
  // before going on.
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->isActiveWindow(); }));
  StartAndLoad();
  Key(Qt::Key_F11);
  QApplication::processEvents();
  Key(Qt::Key_F11);
  QTest::qWait(1200);  // past the moment in which the switch itself may take the activation away
  ASSERT_TRUE(form->isActiveWindow());
  // A second top-level window takes the focus, which gives the form a genuine deactivation rather
  // than a sent one.
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isActiveWindow(); }));
  EXPECT_TRUE(Paused());
}

TEST_F(Desktop, TheRememberedSettingsApplyAtTheNextStart) {
  OpenWithSettings();
  Key(Qt::Key_F8);
  Key(Qt::Key_F11);
  // The first form is gone before the second is built, so the settings can reach the next start
  // only through the file.
  form.reset();
  // Drops the calls of the first run, leaving the list below with those of the second start alone.
  sound.TakeCalls();

  OpenWithSettings();
  EXPECT_EQ(MusicCaption(), "on / OFF");
  EXPECT_EQ(sound.TakeCalls(),
            (Calls{"volumes 100 100", "load", "attach", "mute music on", "looped music"}))
      << "the volumes are set and the music is muted before it starts";
  EXPECT_TRUE(form->Windowed());
  EXPECT_FALSE(form->isFullScreen());
  EXPECT_EQ(form->size(),
            QSize(1024, 768).boundedTo(form->screen()->availableGeometry().size() - QSize(16, 48)));
  EXPECT_TRUE(messages.empty());
}

// Watches the window on the desktop: whether it is ever withdrawn once shown, and whether it had
// its frame when it first appeared.
class ShowWatch : public QObject {
 public:
  int hides = 0;
  // Empty until the first show, so a window that never appeared differs from one that appeared
  // without a frame.
  std::optional<bool> framedAtFirstShow;
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The cast holds because the filter is installed on a widget; it must not be put on any other
    // kind of object.
    const auto* widget = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Hide) ++hides;
    // Later shows leave the first answer as it is.
    if (event->type() == QEvent::Show && !framedAtFirstShow) {
      framedAtFirstShow = !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
    }
    return false;
  }
};

// A window withdrawn and mapped again at once is lost, or put back where it was, by a window
// manager still busy with it: the window keeps its place on the desktop through every change of
// mode, and a remembered framed window appears with its frame.
TEST_F(Desktop, TheWindowIsNeverWithdrawnToChangeItsMode) {
  struct Case {
    const char* name;
    bool rememberedWindowed;
    int f11Presses;
  };
  const Case cases[] = {
      {"full screen at start", false, 0},   {"framed at start", true, 0},
      {"F11 to a framed window", false, 1}, {"F11 to full screen", true, 1},
      {"F11 there and back", false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one directory, and F11 in an earlier case has saved its choice there.
    // Writing even the empty text wipes that choice, so the case starts from the defaults.
    WriteSettingsText(c.rememberedWindowed ? "[window]\nwindowed=true\n" : "");
    // Built step by step rather than with OpenWithSettings, because the watch has to be installed
    // before the show.
    form = std::make_unique<TMainForm>(sound, dir.path().toStdString(),
                                       std::make_unique<ScriptedRandom>(0));
    form->messageBox = [this](const QString& text) { messages.push_back(text); };
    ShowWatch watch;
    form->installEventFilter(&watch);
    form->UseSettingsFile(SettingsPath());
    form->show();
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_EQ(form->Windowed(), c.rememberedWindowed);
    // An empty optional equals neither true nor false, so this also fails when no show was seen.
    EXPECT_EQ(watch.framedAtFirstShow, c.rememberedWindowed);
    // Taken once the window is up; a window recreated by a mode change would get another id.
    const WId native = form->winId();
    for (int i = 0; i < c.f11Presses; ++i) {
      Key(Qt::Key_F11);
      QApplication::processEvents();
    }
    // An odd number of presses flips the remembered mode and an even number restores it: framed
    // with one press gives full screen, full screen with two stays full screen.
    const bool windowed = c.rememberedWindowed != (c.f11Presses % 2 == 1);
    EXPECT_EQ(form->Windowed(), windowed);
    EXPECT_EQ(form->isFullScreen(), !windowed);
    EXPECT_EQ(form->windowFlags().testFlag(Qt::FramelessWindowHint), !windowed);
    // The widget's flags and those of its native window handle are held apart, so both are
    // compared.
    EXPECT_EQ(form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint), !windowed)
        << "the window system is told of the frame";
    EXPECT_EQ(watch.hides, 0) << "the window was withdrawn";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->winId(), native) << "the same window on the desktop";
    // Removed while the form still lives, so that tearing the form down sends nothing to the
    // watch.
    form->removeEventFilter(&watch);
    form.reset();
  }
  EXPECT_TRUE(messages.empty());
}

TEST_F(Desktop, ABadSettingsFileGivesTheDefaultsWithoutAWord) {
  struct Case {
    const char* name;
    QByteArray text;
  };
  // The binary text begins with a zero byte, so its length is passed explicitly; without it the
  // array would come out empty and the case would turn into the missing file.
  const Case cases[] = {
      {"missing", {}},
      {"not INI at all", QByteArray("\x00\xff[[[\n=\n\x01", 10)},
      {"unknown values", "[sound]\nmusic=loud\n[window]\nwindowed=2\n"},
      {"a directory", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left, be it a file or a directory of the file's name.
    QDir(dir.filePath("config")).removeRecursively();
    // This case has an empty text just like the missing file, so its name tells them apart. The
    // string view compares the characters, not the pointers.
    if (std::string_view(c.name) == "a directory") {
      // Makes a directory at the path of the settings file itself, so the path exists but cannot
      // be read as a file.
      QDir().mkpath(SettingsPath());
    } else if (!c.text.isEmpty()) {
      WriteSettingsText(c.text);
    }
    OpenWithSettings();
    EXPECT_EQ(MusicCaption(), "ON / off");
    EXPECT_TRUE(form->isFullScreen());
    EXPECT_TRUE(messages.empty());
    form.reset();
  }
}

// A plain file where the settings directory belongs: nothing can be written there, root or not.
TEST_F(Desktop, ASettingsFileThatCannotBeWrittenIsSkipped) {
  WriteFile("config", "not a directory");
  OpenWithSettings();
  Key(Qt::Key_F8);
  Key(Qt::Key_F11);
  QApplication::processEvents();
  EXPECT_EQ(MusicCaption(), "on / OFF");
  EXPECT_TRUE(form->Windowed());
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ReadFile("config"), "not a directory");
}

// In the working directory, as the launcher runs it, the messages name the files as they stand.
TEST_F(Desktop, WithoutASoundLibraryTheMessageNamesItAndTheMusicSwitchOnlyTurns) {
  RemoveFile("sndfx.sdl");
  const QString before = QDir::currentPath();
  // With "." as the game's directory the message holds the bare file name. The working directory
  // belongs to the whole process, so it is put back before the checks, and no assertion in between
  // can leave the test early.
  ASSERT_TRUE(QDir::setCurrent(dir.path()));
  form = std::make_unique<TMainForm>(sound, ".", std::make_unique<ScriptedRandom>(0));
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
  QDir::setCurrent(before);
  EXPECT_EQ(messages, (std::vector<QString>{"Cannot open file sndfx.sdl."}));
  sound.TakeCalls();
  Key(Qt::Key_F8);
  EXPECT_EQ(MusicCaption(), "on / OFF");
  Click("Imagemusic");
  EXPECT_EQ(MusicCaption(), "ON / off");
  EXPECT_EQ(messages.size(), 1u) << "no error box";
  // The caption turned twice, yet without a loaded library neither turn reached the sound player.
  EXPECT_TRUE(sound.TakeCalls().empty());
}

// The row of a ten-letter name on a two-digit level with a five-digit score, the widest the game
// writes, fits the list; the name box takes no more than the row can show.
TEST_F(Desktop, HighScoreNamesOfTenLettersShowWhole) {
  Open();
  auto* list = Find<QListWidget>("HighList");
  // QFontInfo tells of the font really in use, which can differ from the one asked for.
  EXPECT_TRUE(QFontInfo(list->font()).fixedPitch());
  const QFontMetrics metrics(list->font());
  // Qt's item views indent a row's text by the focus frame margin plus one pixel on either side,
  // so the room for text is the contents width less twice that.
  const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int room = list->contentsRect().width() - 2 * margin;
  const std::string widest = FormatHighScoreRow(51, "99999", "Newcomer10");
  EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(widest)), room) << widest;

  StartAndLoad();
  // Five digits of score and two of level give this row the same fixed columns as the widest one
  // above.
  form->Model().state.score = 12345;
  form->Model().state.level = 12;
  form->Model().timerSpel.enabled = false;
  form->EndGame();
  auto* box = Find<QLineEdit>("Hightext");
  ASSERT_TRUE(box->isEnabled());
  QTest::keyClicks(box, "Newcomer10 and more letters than fit");
  // The box cuts the typing off by itself, so the name is read back and not assumed to have a
  // certain length.
  const std::string typed = box->text().toStdString();
  EXPECT_GE(typed.size(), 10u);
  const std::string row = FormatHighScoreRow(12, "12345", typed);
  EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(row)), room) << row;
  // One more letter would overflow the list, so the limit is tight and not merely low enough.
  EXPECT_GT(metrics.horizontalAdvance(QString::fromStdString(row + "x")), room)
      << "the box takes all the room there is";
  Key(Qt::Key_Return);
  EXPECT_NE(ReadFile("highscr.qwe").find(row + "\r\n"), std::string::npos);
}

TEST_F(Desktop, TheOkButtonsShowWhereTheFocusIs) {
  Open();
  Key(Qt::Key_F3);
  QWidget* ok = Find("Button1");
  // The button is painted into an image, so the pixels do not depend on what covers it on the
  // screen. The second image differs from this one only by the focus.
  const QImage plain = ok->grab().toImage();
  ok->setFocus();
  const QImage focused = ok->grab().toImage();
  EXPECT_NE(plain.pixelColor(1, 12), focused.pixelColor(1, 12));
  EXPECT_EQ(focused.pixelColor(1, 12), QColor(255, 214, 64));
  EXPECT_NE(plain.pixelColor(60, 3), QColor(255, 255, 255)) << "not a flat white system button";
}

TEST_F(Desktop, TheCreditsLineUpAndNameTheLicence) {
  Open();
  const char* lines[] = {"Label7", "Label10", "Label8", "Label9", "LabelControls"};
  for (const char* name : lines) {
    auto* label = Find<QLabel>(name);
    EXPECT_EQ(label->x(), Find(lines[0])->x()) << name;
    // The size hint is the width the text asks for; a larger one than the label's means that its
    // end is cut off.
    EXPECT_LE(label->sizeHint().width(), label->width()) << name << " is cut";
    EXPECT_LE(label->geometry().right(), Find("PanelCredit")->width() - 20) << name;
  }
  EXPECT_TRUE(Find<QLabel>("Label7")->text().contains("GPL-3.0-or-later"));
  EXPECT_TRUE(Find<QLabel>("Label8")->text().contains("man zandrel"));
  EXPECT_TRUE(Find<QLabel>("Label9")->text().contains("README"));
}

// The 32-pixel member is the window's own emblem; the larger sizes an X11 desktop asks for are
// the desktop icon drawn at each size, not the emblem blown up.
TEST_F(Desktop, TheWindowIconHasTheEmblemAndLargerSizes) {
  Open();
  const QIcon icon = form->windowIcon();
  const QList<QSize> sizes = icon.availableSizes();
  for (const int size : {32, 48, 64, 128}) EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
  // Images of different formats do not compare equal, so both sides are converted first. RGB32
  // leaves transparency out of the comparison, while the ARGB32 used for the large size keeps it
  // in.
  EXPECT_EQ(icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_RGB32),
            PictureStore().Icon().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_EQ(icon.pixmap(QSize(128, 128)).toImage().convertToFormat(QImage::Format_ARGB32),
            PaintDesktopIcon(128).convertToFormat(QImage::Format_ARGB32));
}

TEST_F(Desktop, AnErrorBoxIsWideEnoughForItsWholeCaption) {
  int width = 0;
  QString caption;
  // Queued beforehand because the call that opens the box returns only once the box is closed. The
  // callback runs in the box's own event loop, reads the size and title, and accepts the box;
  // without that the test would hang. If no box were found, the width would stay 0 and the last
  // check would fail.
  QTimer::singleShot(0, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible()) {
        width = box->width();
        caption = box->windowTitle();
        box->accept();
      }
    }
  });
  ShowErrorBox(nullptr, "Stop Failed.");
  EXPECT_EQ(caption, "Zandrel");
  EXPECT_GE(width, 320);
}

}  // namespace
}  // namespace zandrel::testing
