#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <filesystem>
#include <map>

#include "replay/replay_file.h"
#include "replay/replay_player.h"
#include "replay/replay_store.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

namespace fs = std::filesystem;

// The window as the program runs it: a generator seeded as at start-up, replays recorded into
// replays/ of the data directory.
class ReplayWindow : public WindowTest {
 protected:
  // A room with three enemies free to roam and shoot, and pickups by the start.
  void SetUp() override {
    WindowTest::SetUp();
    WriteFile("b1.qwe", LevelGrid('O')
                            .Walled()
                            .Set(5, 5, "S")
                            .Set(5, 6, "E")
                            .Set(6, 4, "KA")
                            .Set(12, 3, "FOOOFOOOF")
                            .Text("replay room", "\r\n"));
  }
  void OpenRecording() {
    form =
        std::make_unique<TMainForm>(sound, Dir(), std::make_unique<SeededRandom>(77), panelBuild);
    form->messageBox = [this](const QString& text) { messages.push_back(text); };
    form->FollowLayoutScale(layoutScale);
    form->RecordReplaysIn(Dir() / "replays");
    form->show();
    QApplication::processEvents();
    QApplication::processEvents();
  }
  // Some idle board, a start, and a few keys over the ticks.
  void PlaySomeTicks() {
    for (int step = 0; step < 40; ++step) form->TimerCoolTimer();
    Key(Qt::Key_F1);
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space,
                            Qt::Key_Left};
    for (int tick = 0; tick < 60; ++tick) {
      if (tick % 7 == 0) Key(keys[(tick / 7) % 5]);
      Tick();
    }
  }
  // A game started and won at once: the last level passed, the result goes to the table.
  void ClearTheLastLevel() {
    Key(Qt::Key_F1);
    Tick();
    form->Model().state.level = kLastLevel + 1;
    form->Model().state.loadPending = 1;
    Tick();
  }
  QString Row(int row) { return Find<QListWidget>("HighList")->item(row)->text(); }
  fs::path Dir() const { return dir.path().toStdString(); }
  std::vector<StoredReplay> Replays() const { return ListReplays(Dir() / "replays"); }
};

TEST_F(ReplayWindow, AQuitGameLeavesOneReplayThatReplaysToItsScore) {
  OpenRecording();
  PlaySomeTicks();
  Key(Qt::Key_P);  // paused when quit
  Click("ImageQuit");
  const auto replays = Replays();
  ASSERT_EQ(replays.size(), 1u);
  const Replay replay = ReadReplayFile(replays[0].path);
  EXPECT_EQ(replay.ended, ReplayEnd::Quit);
  EXPECT_EQ(replay.ticks, 60);
  EXPECT_GE(replay.score, 20) << "the energy beside the start";
  const ReplayCheck check = CheckReplay(replay, Dir());
  EXPECT_TRUE(check.Matches()) << check.difference;
}

TEST_F(ReplayWindow, EachWayOfLeavingAGameIsNamed) {
  OpenRecording();
  PlaySomeTicks();
  Key(Qt::Key_F1);  // a new game over the running one
  Tick();
  form->CloseOnSignal();
  const auto replays = Replays();
  ASSERT_EQ(replays.size(), 2u);
  std::map<ReplayEnd, int> ticksByEnd;
  for (const auto& stored : replays) ticksByEnd[stored.header.ended] = stored.header.ticks;
  EXPECT_EQ(ticksByEnd,
            (std::map<ReplayEnd, int>{{ReplayEnd::Restarted, 60}, {ReplayEnd::Signal, 1}}));
  for (const auto& stored : replays) {
    const ReplayCheck check = CheckReplay(ReadReplayFile(stored.path), Dir());
    EXPECT_TRUE(check.Matches()) << stored.path << ": " << check.difference;
  }
}

TEST_F(ReplayWindow, AResultEnteringTheTableIsWrittenWithItsNameAndRank) {
  OpenRecording();
  ClearTheLastLevel();
  EXPECT_TRUE(Replays().empty()) << "written once the name is known";
  QTest::keyClicks(Find<QLineEdit>("Hightext"), "Ann\\");
  Key(Qt::Key_Return);
  const auto replays = Replays();
  ASSERT_EQ(replays.size(), 1u);
  EXPECT_EQ(replays[0].header.ended, ReplayEnd::Cleared);
  EXPECT_EQ(replays[0].header.name, "Ann\\");
  EXPECT_EQ(replays[0].header.rank, 1);
  EXPECT_EQ(replays[0].header.score, form->Model().state.score);
  EXPECT_EQ(replays[0].header.level, kLastLevel + 1);
  // Its row is marked beside the row, and no other is.
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    EXPECT_EQ(Shown(QString("ReplayMark%1").arg(rank).toLatin1().constData()), rank == 1) << rank;
  }
  EXPECT_FALSE(Row(0).contains(QString::fromUtf8("\u25b6")))
      << "the mark is no part of the row's text";
}

// The program lists the replays before its window shows and builds the high-score panel later:
// built, the panel marks the rows whose game has a replay, also after replays written before.
TEST_F(ReplayWindow, AHighScorePanelBuiltLaterMarksTheRowsThatHaveAReplay) {
  OpenRecording();
  ClearTheLastLevel();
  QTest::keyClicks(Find<QLineEdit>("Hightext"), "Ann");
  Key(Qt::Key_Return);
  ASSERT_EQ(Replays().size(), 1u);

  panelBuild = PanelBuild::OnDemand;
  OpenRecording();
  ASSERT_EQ(form->findChild<QWidget*>("HighPanel"), nullptr);
  Key(Qt::Key_F1);  // a game left for a new one: its replay is written while the panel is not built
  Tick();
  Key(Qt::Key_F1);
  ASSERT_EQ(Replays().size(), 2u);
  ASSERT_EQ(form->findChild<QWidget*>("HighPanel"), nullptr);
  Key(Qt::Key_F2);
  ASSERT_TRUE(Shown("HighPanel"));
  EXPECT_TRUE(Row(0).endsWith("Ann")) << Row(0).toStdString();
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    EXPECT_EQ(Shown(QString("ReplayMark%1").arg(rank).toLatin1().constData()), rank == 1) << rank;
  }
}

TEST_F(ReplayWindow, AReplaysPathThatIsAFileCostsOneLineAndNotTheHighScore) {
  WriteFile("replays", "a file in the way");
  OpenRecording();
  ClearTheLastLevel();
  ::testing::internal::CaptureStderr();
  QTest::keyClicks(Find<QLineEdit>("Hightext"), "Bo");
  Key(Qt::Key_Return);
  const std::string errors = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(errors.find("replay was not saved"), std::string::npos) << errors;
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(ReadFile("highscr.qwe").find("Bo"), std::string::npos);
}

TEST_F(ReplayWindow, AWatchedReplayPlaysToItsRecordedEndAndWritesNothing) {
  OpenRecording();
  PlaySomeTicks();
  Click("ImageQuit");
  const fs::path recorded = Replays().at(0).path;
  const Replay replay = ReadReplayFile(recorded);
  fs::rename(recorded, Dir() / "watched.rpl");
  fs::remove(Dir() / "replays");
  form.reset();

  form = std::make_unique<TMainForm>(
      sound, Dir(), std::make_unique<SeededRandom>(SeededRandom::FromState(replay.random)));
  form->messageBox = [this](const QString& text) { messages.push_back(text); };
  form->WatchReplay(replay);
  form->show();
  QApplication::processEvents();
  QApplication::processEvents();
  for (int speed : {2, 4, 4}) {
    QTest::keyClick(form.get(), Qt::Key_Plus);
    EXPECT_EQ(form->WatchSpeed(), speed);
  }
  EXPECT_EQ(Timer("TimerSpel")->interval(), 25);
  Key(Qt::Key_Space);  // the player's keys do not play
  Key(Qt::Key_Left);
  for (int tick = 0; tick < replay.ticks + 5 && Timer("TimerSpel")->isActive(); ++tick) Tick();
  ASSERT_GE(replay.score, 20);
  EXPECT_EQ(form->Model().state.score, replay.score);
  EXPECT_EQ(form->Model().state.level, replay.level);
  EXPECT_EQ(Find<QLabel>("Point")->text().toInt(), replay.score);
  EXPECT_FALSE(Timer("TimerSpel")->isActive()) << "the end waits";
  Key(Qt::Key_F1);  // from the start again
  EXPECT_EQ(form->Model().state.score, 0);
  Tick();
  EXPECT_EQ(form->Model().state.level, 1);
  form->close();
  EXPECT_FALSE(fs::exists(Dir() / "replays"));
  EXPECT_FALSE(fs::exists(Dir() / "highscr.qwe"));
}

}  // namespace
}  // namespace zandrel::testing
