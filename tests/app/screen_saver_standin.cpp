// A stand-in for the desktop's screensaver service on a private session bus, for the tests:
// takes the name org.freedesktop.ScreenSaver, answers Inhibit with a new cookie and UnInhibit
// with nothing, and prints each call on a line of its own ("inhibit 1", "uninhibit 1"). With
// --stuck it never answers Inhibit, as a hung service would not.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <cstdio>

class StandIn : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")

 public:
  explicit StandIn(bool stuck) : stuck(stuck) {}

 public slots:
  uint Inhibit(const QString& application, const QString& reason) {
    (void)application;
    (void)reason;
    if (stuck) {
      setDelayedReply(true);  // and no reply ever follows
      Print("stuck");
      return 0;
    }
    Print("inhibit", ++last);
    return last;
  }
  void UnInhibit(uint cookie) { Print("uninhibit", cookie); }

 private:
  static void Print(const char* call, uint cookie = 0) {
    std::printf("%s %u\n", call, cookie);
    std::fflush(stdout);
  }
  bool stuck;
  uint last = 0;
};

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const bool stuck = application.arguments().contains("--stuck");
  QDBusConnection bus = QDBusConnection::sessionBus();
  StandIn standIn(stuck);
  if (!bus.registerObject("/org/freedesktop/ScreenSaver", &standIn,
                          QDBusConnection::ExportAllSlots) ||
      !bus.registerService("org.freedesktop.ScreenSaver")) {
    std::fprintf(stderr, "stand-in: no bus: %s\n", qPrintable(bus.lastError().message()));
    return 1;
  }
  std::printf("ready 0\n");
  std::fflush(stdout);
  return application.exec();
}

#include "screen_saver_standin.moc"
