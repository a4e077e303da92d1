#include "desktop/screen_saver_inhibit.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <filesystem>

#include "desktop/quit_signals.h"
#include "replay/replay_file.h"
#include "replay/replay_store.h"

#include "window_fixture.h"

// The screensaver held off during play, on a private session bus of the test's own with a
// stand-in for the desktop's screensaver service.

namespace zandrel::testing {
namespace {

// A dbus-daemon of our own and the stand-in service on it, for as long as the object lives. The
// bus's address is in DBUS_SESSION_BUS_ADDRESS meanwhile.
class PrivateBus {
 public:
  explicit PrivateBus(const QStringList& standInArguments = {}) {
    daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
    if (!daemon.waitForReadyRead(10000)) return;
    address = QString::fromUtf8(daemon.readLine()).trimmed();
    saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    standIn.start(ZANDREL_SCREEN_SAVER_STANDIN, standInArguments);
    ready = WaitFor("ready");
  }
  ~PrivateBus() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", saved);
    for (QProcess* p : {&standIn, &daemon}) {
      p->kill();
      p->waitForFinished(5000);
    }
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Waits for the stand-in's next call; true when it was `call`.
  bool WaitFor(const char* call, int timeout = 5000) {
    if (!QTest::qWaitFor([this] { return standIn.canReadLine(); }, timeout)) return false;
    last = QString::fromUtf8(standIn.readLine()).trimmed();
    return last.startsWith(QLatin1String(call) + ' ');
  }
  // Nothing more was called within `quiet` milliseconds.
  bool Silent(int quiet = 300) {
    QTest::qWait(quiet);
    return !standIn.canReadLine();
  }

  bool ready = false;
  QString last;  // the stand-in's last line, such as "inhibit 1"

 private:
  QProcess daemon;
  QProcess standIn;
  QString address;
  QByteArray saved;
};

TEST(ScreenSaverInhibit, HoldsTheScreensaverOffAndGivesItBack) {
  PrivateBus bus;
  ASSERT_TRUE(bus.ready) << "no dbus-daemon or stand-in";
  ScreenSaverInhibit inhibit;
  inhibit.Hold(true);
  ASSERT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  EXPECT_TRUE(QTest::qWaitFor([&] { return inhibit.Cookie().has_value(); }, 5000));
  inhibit.Hold(true);  // a repeated wish asks nothing
  EXPECT_TRUE(bus.Silent());
  inhibit.Hold(false);
  ASSERT_TRUE(bus.WaitFor("uninhibit"));
  EXPECT_EQ(bus.last, "uninhibit 1");
  EXPECT_FALSE(inhibit.Cookie());
  // Held again and then dropped with the object, as at the game's end.
  {
    ScreenSaverInhibit again;
    again.Hold(true);
    ASSERT_TRUE(bus.WaitFor("inhibit"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.Cookie().has_value(); }, 5000));
  }
  EXPECT_TRUE(bus.WaitFor("uninhibit"));
  EXPECT_EQ(bus.last, "uninhibit 2");
}

// Without a bus nothing is asked and nothing fails; with a hung service play goes on at once and
// the call gives up after its timeout.
TEST(ScreenSaverInhibit, NoBusAndAHungServiceCostNothing) {
  const QByteArray saved = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
  QTemporaryDir empty;
  qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("XDG_RUNTIME_DIR", empty.path().toUtf8());
  {
    ScreenSaverInhibit inhibit;
    inhibit.Hold(true);
    inhibit.Hold(false);
    inhibit.Hold(true);
    EXPECT_FALSE(inhibit.Cookie());
  }
  qputenv("XDG_RUNTIME_DIR", savedRuntime);
  qputenv("DBUS_SESSION_BUS_ADDRESS", saved);

  PrivateBus bus({"--stuck"});
  ASSERT_TRUE(bus.ready);
  ScreenSaverInhibit inhibit;
  QElapsedTimer clock;
  clock.start();
  inhibit.Hold(true);
  EXPECT_LT(clock.elapsed(), ScreenSaverInhibit::kCallTimeoutMs);  // a hang guard, not a speed goal
  ASSERT_TRUE(bus.WaitFor("stuck"));
  QTest::qWait(ScreenSaverInhibit::kCallTimeoutMs + 500);
  EXPECT_FALSE(inhibit.Cookie());
}

// The window holds the screensaver off exactly while a game plays.
class ScreenSaverFlow : public WindowTest {};

TEST_F(ScreenSaverFlow, HeldDuringPlayReleasedAtPauseGameOverAndQuit) {
  PrivateBus bus;
  ASSERT_TRUE(bus.ready);
  Open();
  EXPECT_TRUE(bus.Silent()) << "nothing before the first game: " << bus.last.toStdString();
  StartAndLoad();
  EXPECT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  Key(Qt::Key_P);
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
  Key(Qt::Key_P);
  EXPECT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  form->Model().state.level = 51;  // past the last level: the game is over
  form->Model().state.loadPending = 1;
  Tick();
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
  QTest::keyClick(Find<QLineEdit>("Hightext"), Qt::Key_Return);  // the name entry ends
  Key(Qt::Key_Space);                                            // and OK closes the table
  EXPECT_TRUE(bus.Silent()) << bus.last.toStdString();
  StartAndLoad();
  ASSERT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  QTest::qWait(200);  // the cookie is home
  form.reset();       // quit
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
}

// A replay on show holds the screensaver off as a game does, paused or ended it lets it come.
TEST_F(ScreenSaverFlow, AReplayOnShowHoldsItOffUntilItEnds) {
  PrivateBus bus;
  ASSERT_TRUE(bus.ready);
  const std::filesystem::path data = dir.path().toStdString();
  form = std::make_unique<TMainForm>(sound, data, std::make_unique<SeededRandom>(77));
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  form->RecordReplaysIn(data / "replays");
  form->show();
  QApplication::processEvents();
  StartAndLoad();
  for (int tick = 0; tick < 20; ++tick) Tick();
  ASSERT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  QTest::qWait(200);  // the cookie is home
  Click("ImageQuit");
  form.reset();
  ASSERT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
  const auto replays = ListReplays(data / "replays");
  ASSERT_EQ(replays.size(), 1u);
  const Replay replay = ReadReplayFile(replays[0].path);

  form = std::make_unique<TMainForm>(
      sound, data, std::make_unique<SeededRandom>(SeededRandom::FromState(replay.random)));
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  form->WatchReplay(replay);
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  Key(Qt::Key_P);
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
  Key(Qt::Key_P);
  EXPECT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  for (int tick = 0; tick < replay.ticks + 5 && Timer("TimerSpel")->isActive(); ++tick) Tick();
  ASSERT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
}

// SIGTERM ends the game as Quit does, so the program's end gives the screensaver back.
TEST_F(ScreenSaverFlow, ASignalEndsTheGameAndReleases) {
  PrivateBus bus;
  ASSERT_TRUE(bus.ready);
  Open();
  StartAndLoad();
  ASSERT_TRUE(bus.WaitFor("inhibit")) << bus.last.toStdString();
  QTest::qWait(200);  // the cookie is home
  bool quitBySignal = false;
  {
    const QuitSignals quitSignals([&] {  // as the program's entry sets them up
      quitBySignal = true;
      form->CloseOnSignal();
      QApplication::quit();
    });
    QTimer::singleShot(0, [] { std::raise(SIGTERM); });
    QTimer::singleShot(10000, [] { QCoreApplication::exit(-1); });  // a hang guard
    EXPECT_EQ(QApplication::exec(), 0);
  }
  EXPECT_TRUE(quitBySignal);
  form.reset();  // what main() does once the event loop has returned
  EXPECT_TRUE(bus.WaitFor("uninhibit")) << bus.last.toStdString();
}

}  // namespace
}  // namespace zandrel::testing
