#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <array>

#include "main_form.h"

// The window on the desktop: full screen or an ordinary framed window, and the screen it is on.

namespace zandrel {

namespace {

// The ordinary window shows the layout as a 1024 × 768 screen would, or as much of it as the
// screen holds beside a window manager's frame.
constexpr QSize kWindowedSize(1024, 768);
constexpr QSize kFrameRoom(16, 48);
constexpr int kModeSwitchMilliseconds = 1000;
// When a window still at the old size may be told of it after a change of scale.
constexpr std::array<int, 2> kLateReportMilliseconds = {250, 1000};

}  // namespace

void TMainForm::ShowInWindowMode() {
  if (windowed) {
    LeaveFullScreen();
  } else {
    EnterFullScreen();
  }
}

// A window on the desktop takes its frame in place. Changing a shown widget's flags would
// withdraw the window and map it again at once; a window manager still busy with the window (a
// slow desktop, or the moments after it first appears) then drops the new map, or puts back the
// place and the state the window had before.
void TMainForm::ShowFrame(bool framed) {
  Qt::WindowFlags flags = windowFlags();
  flags.setFlag(Qt::FramelessWindowHint, !framed);
  if (flags == windowFlags()) return;
  QWindow* window = windowHandle();
  if (window == nullptr) {
    setWindowFlags(flags);  // no window on the desktop yet: it appears with this frame
    return;
  }
  overrideWindowFlags(flags);
  window->setFlags(flags);
}

// The geometry comes first: on a bare X server, under a window manager and on Wayland alike the
// window then fills the screen.
void TMainForm::EnterFullScreen() {
  ShowFrame(false);
  if (QScreen* display = screen()) setGeometry(display->geometry());
  showFullScreen();
}

// The geometry comes first here too: a compositor undoes a size set after the normal state.
void TMainForm::LeaveFullScreen() {
  ShowFrame(true);
  if (const QScreen* display = screen()) {
    const QRect area = display->availableGeometry();
    QRect placed({0, 0}, kWindowedSize.boundedTo(area.size() - kFrameRoom));
    placed.moveCenter(area.center());
    setGeometry(placed);
  }
  showNormal();
}

void TMainForm::ToggleWindowed() {
  Guarded([this] {
    windowed = !windowed;
    SaveSettings();
    // Before the first activation the window keeps its first place; the choice applies then.
    if (!startedUp) return;
    modeSwitch.setRemainingTime(kModeSwitchMilliseconds);
    ShowInWindowMode();
    raise();
    activateWindow();
    QTimer::singleShot(kModeSwitchMilliseconds, this, [this] { SettleActivation(); });
  });
}

// A switch of mode can make the widgets drop their active window for a moment. The window
// system may hand the keys straight back without a word (openbox does), so the widgets would
// never hear of the next focus loss: they take the window back as active themselves.
void TMainForm::SettleActivation() {
  if (windowHandle() != nullptr && QGuiApplication::focusWindow() == windowHandle() &&
      QApplication::activeWindow() != this) {
    QApplication::setActiveWindow(this);
  }
}

void TMainForm::WatchScreen() {
  if (QWindow* window = windowHandle()) {
    // Queued: the window has taken its place on the new screen once the signal returns.
    connect(
        window, &QWindow::screenChanged, this, [this](QScreen* display) { FollowScreen(display); },
        Qt::QueuedConnection);
  }
  FollowScreen(screen());
}

void TMainForm::FollowScreen(QScreen* display) {
  disconnect(screenWatch);
  if (display == nullptr) return;
  // Queued: a change of size comes in several reports of the window system, all of which Qt
  // takes at the old scale before the refit changes it.
  screenWatch = connect(display, &QScreen::geometryChanged, this,
                        [this] { QTimer::singleShot(0, this, [this] { RefitScreen(); }); });
  RefitScreen();
}

// When the screen changes size or the window moves to another one, an automatic scale follows
// the screen first; the pictures are drawn anew whenever the window's device pixel ratio moved.
// Then a full-screen window refits its screen, and an ordinary one takes the layout's size at the
// new scale; the layout follows through the resize.
void TMainForm::RefitScreen() {
  QScreen* display = screen();
  if (display == nullptr) return;
  const bool rescaled = scaleFollower.Follow(*display);
  Guarded([this, display, rescaled] {
    if (!qFuzzyCompare(devicePixelRatioF(), picturesRatio)) {
      picturesRatio = devicePixelRatioF();
      pictures = PictureStore(picturesRatio);
      ShowPictures();
    }
    if (rescaled) {
      ShowInWindowMode();
      // The native window may have kept its device pixels while the widget kept its layout
      // pixels: the native window takes the widget's place at the new scale.
      if (QWindow* window = windowHandle()) window->setGeometry(geometry());
      // A report of the old size may still be on its way and resize the widget after this; the
      // window looks again once it is in.
      for (const int later : kLateReportMilliseconds) {
        QTimer::singleShot(later, this, [this] { RefitScreen(); });
      }
    } else if (!windowed && isFullScreen() && geometry() != display->geometry()) {
      EnterFullScreen();
    }
  });
}

}  // namespace zandrel
