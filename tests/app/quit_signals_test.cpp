#include "desktop/quit_signals.h"

#include <QLineEdit>
#include <QTest>
#include <csignal>

#include "window_fixture.h"

namespace zandrel::testing {
namespace {

using QuitSignalsTest = WindowTest;

// Each signal that ends the game is taken on the event loop, not where the program stands.
TEST_F(QuitSignalsTest, EachSignalIsTakenOnTheEventLoop) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(number);
    int taken = 0;
    const QuitSignals watcher([&] { ++taken; });
    ASSERT_EQ(raise(number), 0);
    EXPECT_EQ(taken, 0) << "nothing runs before the event loop does";
    EXPECT_TRUE(QTest::qWaitFor([&] { return taken == 1; }));
  }
}

// A signal that comes while a handler runs, here the save of a name entry, ends the game once the
// handler has finished: the table is written whole first.
TEST_F(QuitSignalsTest, ASignalDuringASaveEndsTheGameOnceTheSaveIsWritten) {
  Open();
  StartAndLoad();
  form->Model().state.level = 51;
  form->Model().state.loadPending = 1;
  Tick();
  auto* name = Find<QLineEdit>("Hightext");
  ASSERT_EQ(form->focusWidget(), name);
  QTest::keyClicks(name, "Eve");
  bool ended = false;
  std::string savedWhenEnded;
  const QuitSignals watcher([&] {
    savedWhenEnded = ReadFile("highscr.qwe");
    form->ImageQuitClick();
    ended = true;
  });
  ASSERT_EQ(raise(SIGTERM), 0);  // as the save begins
  Key(Qt::Key_Return);
  EXPECT_FALSE(ended);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }));
  EXPECT_NE(savedWhenEnded.find("51  Level  1000 Points  Eve\r\n"), std::string::npos);
  EXPECT_FALSE(form->isVisible());
}

}  // namespace
}  // namespace zandrel::testing
