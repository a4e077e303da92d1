#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

// The least a Qt program shows: one borderless full-screen window filled with one colour. The
// outside measurements start it beside the game, under the same display and sound server, so that
// the game's figures can be read against what Qt alone costs on the same machine in the same run.
// Its dark red is what they look for on the screen to tell that it has painted.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName("Bare Qt window");
  QWidget window;
  window.setWindowTitle("Bare Qt window");
  window.setWindowFlag(Qt::FramelessWindowHint);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(96, 16, 16));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  // Without a window manager a full-screen window keeps the size it was given: give it the
  // screen's.
  window.setGeometry(QGuiApplication::primaryScreen()->geometry());
  window.showFullScreen();
  return application.exec();
}
