#include <sys/resource.h>

#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTest>

#include <csignal>
#include <functional>
#include <string>
#include <utility>

#include "highscore/high_score_table.h"
#include "window/name_box.h"
#include "window_fixture.h"

namespace zandrel::testing {
namespace {

class HighScoreFlow : public WindowTest {
 protected:
  QString Row(int row) { return Find<QListWidget>("HighList")->item(row)->text(); }
  QLineEdit* NameBox() { return Find<QLineEdit>("Hightext"); }
  // The rank the highlight shows white, 0 when none does and -1 when more than one does.
  int WhiteRank() const {
    int found = 0;
    for (int rank = 1; rank <= 9; ++rank) {
      const QString name = QString("Label%1").arg(12 + rank);
      if (Find(name.toLatin1().constData())->palette().color(QPalette::WindowText) ==
          QColor(255, 255, 255))
        found = found == 0 ? rank : -1;
    }
    return found;
  }
};

// Where the highlight's walk from rank 9 stands after n steps: rank ((n - 1) mod 9) + 1.
int RankAfter(int steps) {
  return (steps - 1) % 9 + 1;
}

// The flows of a game's end, with the panels built with the window and with the high-score panel
// built by the game's end itself, as the program builds it when no frame came before.
using HighScoreFlowEitherWay = EitherPanelBuild<HighScoreFlow>;
INSTANTIATE_TEST_SUITE_P(Panels, HighScoreFlowEitherWay,
                         ::testing::Values(PanelBuild::AtOnce, PanelBuild::OnDemand),
                         PanelBuildName);

TEST_P(HighScoreFlowEitherWay, AQualifyingResultIsNamedPlacedSavedAndClosed) {
  Open();
  FinishLastLevel();
  EXPECT_EQ(sound.calls[sound.calls.size() - 2], "looped music");
  EXPECT_EQ(sound.calls.back(), "game off");
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_EQ(Timer("TimerSpel")->interval(), 1000);
  EXPECT_TRUE(Shown("HighPanel"));
  EXPECT_FALSE(Shown("PanelOK"));
  EXPECT_TRUE(NameBox()->isEnabled());
  EXPECT_EQ(form->focusWidget(), NameBox());
  EXPECT_FALSE(Find("ImageHigh")->isEnabled());
  EXPECT_FALSE(Find("ImageQuit")->isEnabled());

  // Name entry holds the keys: F1 is typing, and a click on Start is refused.
  Key(Qt::Key_F1);
  Click("ImageStart");
  EXPECT_EQ(form->focusWidget(), NameBox());  // a click on a hot-spot leaves the focus alone
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  EXPECT_TRUE(Shown("HighPanel"));

  QTest::keyClicks(NameBox(), "Ann");
  Key(Qt::Key_Return);
  const std::string row = "51  Level  1000 Points  Ann";
  EXPECT_EQ(Row(0).toStdString(), row);
  EXPECT_EQ(Row(1).toStdString(), std::string(14, ' ') + ".");
  EXPECT_EQ(form->HighScores().entries[0].level, 51);
  EXPECT_EQ(form->HighScores().entries[0].score, 1000);
  const std::string file = ReadFile("highscr.qwe");
  EXPECT_EQ(file.substr(0, 10), "51\r\n1000\r\n");
  EXPECT_NE(file.find("\r\n" + row + "\r\n"), std::string::npos);

  EXPECT_TRUE(Shown("PanelOK"));
  EXPECT_FALSE(NameBox()->isEnabled());
  EXPECT_TRUE(NameBox()->text().isEmpty());
  EXPECT_TRUE(Find("ImageHigh")->isEnabled());
  EXPECT_TRUE(Find("ImageQuit")->isEnabled());
  EXPECT_EQ(form->focusWidget(), Find("Buttonok"));

  Key(Qt::Key_F1);  // the focused OK button keeps the keys from the window
  EXPECT_FALSE(Timer("TimerSpel")->isActive());
  Key(Qt::Key_Space);
  EXPECT_FALSE(Shown("HighPanel"));
  EXPECT_EQ(form->focusWidget(), form.get());
  Key(Qt::Key_F1);
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
}

// Tab walks only among the name box and the OK buttons, so it cannot hand the keys to the
// window's commands in the middle of a name entry.
TEST_P(HighScoreFlowEitherWay, TabDoesNotCarryTheKeysOutOfNameEntry) {
  Open();
  FinishLastLevel();
  for (Qt::Key tab : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(NameBox(), tab);
    EXPECT_EQ(form->focusWidget(), NameBox());
    Key(Qt::Key_F2);
    Key(Qt::Key_F4);
    EXPECT_TRUE(Shown("HighPanel"));
    EXPECT_TRUE(form->isVisible());
  }

  // With the credits open their OK button is the next stop; it keeps the keys as well.
  Click("ImageCredit");
  QTest::keyClick(NameBox(), Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), Find("Button1"));
  QTest::keyClick(Find("Button1"), Qt::Key_Tab);
  EXPECT_EQ(form->focusWidget(), NameBox());
}

TEST_P(HighScoreFlowEitherWay, AResultThatDoesNotBeatRankNineOnlyShowsTheTable) {
  Open();
  LosePower();  // level 1, no points: equal to the default rank 9
  EXPECT_EQ(sound.calls,
            (std::vector<std::string>{"load", "attach", "looped music", "looped music",
                                      "stop music", "game on", "once start", "once player hit",
                                      "once game lost", "looped music", "game off"}));
  EXPECT_TRUE(Shown("HighPanel"));
  EXPECT_TRUE(Shown("PanelOK"));
  EXPECT_FALSE(NameBox()->isEnabled());
  EXPECT_TRUE(Find("ImageHigh")->isEnabled());
  Key(Qt::Key_P);  // over: no pause
  EXPECT_FALSE(Shown("Labelpause"));
  Key(Qt::Key_F2);
  EXPECT_FALSE(Shown("HighPanel"));
  Click("ImageHigh");
  EXPECT_TRUE(Shown("HighPanel"));
  Click("Buttonok");
  EXPECT_FALSE(Shown("HighPanel"));
}

TEST_F(HighScoreFlow, AFailedSaveIsReportedClosesNameEntryAndKeepsTheOldFile) {
  const std::string old = [] {
    std::string text;
    for (int k = 0; k < 9; ++k) text += "1\r\n0\r\n";
    for (int k = 0; k < 9; ++k) text += "old row\r\n";
    return text;
  }();
  WriteFile("highscr.qwe", old);
  Open();
  FinishLastLevel();
  QTest::keyClicks(NameBox(), "Bo");
  // A file size limit fails the write the way a full disk does, for root as well.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit unlimited{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &unlimited), 0);
  rlimit tiny = unlimited;
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  Key(Qt::Key_Return);
  setrlimit(RLIMIT_FSIZE, &unlimited);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].toStdString(),
            "I/O error 27. Your score was not kept; highscr.qwe is unchanged.");
  EXPECT_FALSE(NameBox()->isEnabled());
  EXPECT_TRUE(Shown("PanelOK"));
  EXPECT_EQ(form->focusWidget(), Find("Buttonok"));
  EXPECT_EQ(Row(0).toStdString(), "51  Level  1000 Points  Bo");  // kept in memory
  EXPECT_EQ(ReadFile("highscr.qwe"), old);
  Key(Qt::Key_Return);  // presses OK; the result is not placed twice
  EXPECT_EQ(Row(1).toStdString(), "old row");
}

// A table that is there but cannot be read (here a directory under its name) is reported at
// start; the player's result is shown and kept beside it, never saved over it, nor over a score
// an earlier game kept in highscr.$$$.
TEST_P(HighScoreFlowEitherWay, AnUnreadableTableIsReportedAndNeverSavedOver) {
  ASSERT_TRUE(QDir(dir.path()).mkpath("highscr.qwe/inside"));
  WriteFile("highscr.$$$", "an earlier game's score");
  Open();
  EXPECT_EQ(messages, (std::vector<QString>{"Cannot open file highscr.qwe."}));
  FinishLastLevel();
  QTest::keyClicks(NameBox(), "Cy");
  Key(Qt::Key_Return);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].toStdString(),
            "highscr.qwe could not be read when the game started, so it was not replaced. Your "
            "score is kept in highscr.1.$$$.");
  EXPECT_EQ(Row(0).toStdString(), "51  Level  1000 Points  Cy");
  EXPECT_EQ(form->focusWidget(), Find("Buttonok"));
  EXPECT_TRUE(QDir(dir.filePath("highscr.qwe/inside")).exists());
  EXPECT_NE(ReadFile("highscr.1.$$$").find("51  Level  1000 Points  Cy\r\n"), std::string::npos);
  EXPECT_EQ(ReadFile("highscr.$$$"), "an earlier game's score");
}

TEST_F(HighScoreFlow, TheNameBoxRefusesControlCharactersAndKeepsOtherText) {
  Open();
  FinishLastLevel();
  QApplication::clipboard()->setText(QString::fromUtf8("Å\tsa\n\x01!"));
  NameBox()->paste();
  EXPECT_EQ(NameBox()->text(), QString::fromUtf8("Åsa!"));
  QTest::keyClick(NameBox(), Qt::Key_Backspace);
  QKeyEvent control(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(0x07)));
  QApplication::sendEvent(NameBox(), &control);
  EXPECT_EQ(NameBox()->text(), QString::fromUtf8("Åsa"));
  Key(Qt::Key_Return);
  EXPECT_NE(ReadFile("highscr.qwe").find("Points  \xC3\x85sa\r\n"), std::string::npos);
}

// The fire key held down at the end of a game repeats into the name box: neither its repeats nor
// any blank typed at the front of the name reach the name. An arrow held from play moves nothing.
TEST_F(HighScoreFlow, KeysHeldSincePlayAndLeadingBlanksTypeNothing) {
  Open();
  StartAndLoad();
  QTest::keyPress(form.get(), Qt::Key_Space);
  QTest::keyPress(form.get(), Qt::Key_Left);
  form->Model().state.level = 51;
  form->Model().state.loadPending = 1;
  Tick();
  ASSERT_EQ(form->focusWidget(), NameBox());
  auto repeat = [this](Qt::Key key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text, true);
    QApplication::sendEvent(NameBox(), &press);
  };
  for (int k = 0; k < 3; ++k) repeat(Qt::Key_Space, " ");
  EXPECT_EQ(NameBox()->text(), "");
  QTest::keyRelease(NameBox(), Qt::Key_Space);
  QTest::keyClick(NameBox(), Qt::Key_Space);  // let go and pressed again: still a leading blank
  EXPECT_EQ(NameBox()->text(), "");
  QTest::keyClicks(NameBox(), "Ann B");
  repeat(Qt::Key_Left, "");
  EXPECT_EQ(NameBox()->cursorPosition(), 5) << "the held arrow moves nothing";
  QTest::keyRelease(NameBox(), Qt::Key_Left);
  QTest::keyClick(NameBox(), Qt::Key_Left);
  EXPECT_EQ(NameBox()->cursorPosition(), 4);
  NameBox()->setText("  Cy");  // pasted or set: the front blanks go all the same
  EXPECT_EQ(NameBox()->text(), "Cy");
  NameBox()->setText("Ann B");
  Key(Qt::Key_Return);
  EXPECT_EQ(Row(0).toStdString(), "51  Level  1000 Points  Ann B");
}

// What the player sees typed is what the row shows and the file keeps: the box stops taking
// characters once the name would no longer fit its row, wide characters and pastes included.
TEST_F(HighScoreFlow, TheNameBoxTakesNoMoreThanItsRowShows) {
  const QString names[] = {
      "Newcomer10 and more letters than fit", QString(40, QChar(0x6F22)),  // wide ideographs
      QString::fromUtf8("\xF0\x9F\x98\x80").repeated(30),  // beyond the 16-bit range
      QString(30, QChar(0xFDFA)),                          // one very wide ligature
  };
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    Open();
    FinishLastLevel();
    auto* list = Find<QListWidget>("HighList");
    const QFontMetrics metrics(list->font());
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    const int room = list->contentsRect().width() - 2 * margin;
    auto width = [&](const QString& typed) {
      return metrics.horizontalAdvance(
          QString::fromStdString(FormatHighScoreRow(51, "1000", typed.toStdString())));
    };
    const QList<uint> characters = name.toUcs4();
    QString longest;
    for (const uint c : characters) {
      QString more = longest;
      more.append(QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
      if (width(more) > room) break;
      longest = more;
    }
    ASSERT_FALSE(longest.isEmpty());
    ASSERT_LT(longest.size(), name.size()) << "the name is longer than its row";

    for (const uint c : characters) {  // typed one character at a time
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                      QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1));
      QApplication::sendEvent(NameBox(), &press);
    }
    EXPECT_EQ(NameBox()->text(), longest);
    NameBox()->clear();
    QApplication::clipboard()->setText(name);
    NameBox()->paste();
    EXPECT_EQ(NameBox()->text(), longest) << "a paste keeps as much as fits";
    Key(Qt::Key_Return);
    EXPECT_LE(metrics.horizontalAdvance(Row(0)), room);
    EXPECT_TRUE(Row(0).endsWith("Points  " + longest)) << Row(0).toStdString();
    RemoveFile("highscr.qwe");
  }
}

TEST_F(HighScoreFlow, TheHighlightWalksDownTheRanks) {
  Open();
  auto colour = [&](int rank) {
    const QString name = QString("Label%1").arg(12 + rank);
    return Find(name.toLatin1().constData())->palette().color(QPalette::WindowText);
  };
  EXPECT_EQ(colour(9), QColor(255, 255, 255));
  EXPECT_EQ(colour(1), QColor(128, 128, 128));
  for (int tick = 1; tick <= 10; ++tick) {
    form->TimerHighTimer();
    const int white = (tick - 1) % 9 + 1;
    for (int rank = 1; rank <= 9; ++rank) {
      EXPECT_EQ(colour(rank), rank == white ? QColor(255, 255, 255) : QColor(128, 128, 128))
          << "tick " << tick << " rank " << rank;
    }
  }
  EXPECT_EQ(Timer("TimerHigh")->interval(), 500);
}

// The highlight's timer sleeps while its panel is hidden; shown again, the walk stands at the rank
// the time since the start gives, as if the timer had run all along.
TEST_F(HighScoreFlow, TheHighlightSleepsWhileHiddenAndWakesWhereTheTimeSaysItWould) {
  using namespace std::chrono_literals;
  Open();
  HighlightWalk::Clock::time_point now{};
  form->UseMonotonicClock([&] { return now; });
  EXPECT_FALSE(Timer("TimerHigh")->isActive());
  EXPECT_EQ(WhiteRank(), 9);

  now += 7 * 500ms + 200ms;
  Key(Qt::Key_F2);
  EXPECT_EQ(WhiteRank(), RankAfter(7));
  ASSERT_TRUE(Timer("TimerHigh")->isActive());
  EXPECT_EQ(Timer("TimerHigh")->interval(), 300);  // the rest of the period it woke in
  now += 300ms;
  form->TimerHighTimer();
  EXPECT_EQ(WhiteRank(), RankAfter(8));
  EXPECT_EQ(Timer("TimerHigh")->interval(), 500);

  Key(Qt::Key_F2);
  EXPECT_FALSE(Timer("TimerHigh")->isActive());
  now += 20 * 500ms + 100ms;
  Key(Qt::Key_F2);
  EXPECT_EQ(WhiteRank(), RankAfter(28));
  EXPECT_EQ(Timer("TimerHigh")->interval(), 400);
}

// As the program builds it, after the first frame: until then, or until something needs it first,
// the panel counts as hidden and holds no name entry.
class HighScoresBuiltLater : public HighScoreFlow {
 protected:
  HighScoresBuiltLater() { panelBuild = PanelBuild::OnDemand; }
  bool Built() const { return form->findChild<QWidget*>("HighPanel") != nullptr; }
};

TEST_F(HighScoresBuiltLater, UntilBuiltThePanelIsHiddenAndStartPlays) {
  Open();
  ASSERT_FALSE(Built());
  EXPECT_FALSE(form->Scene().panelShown);
  EXPECT_FALSE(form->Scene().nameEntry);
  EXPECT_FALSE(Timer("TimerHigh")->isActive());
  StartAndLoad();
  EXPECT_TRUE(Timer("TimerSpel")->isActive());
  EXPECT_TRUE(form->Model().GameInProgress());
  EXPECT_FALSE(Built()) << "a game needs none of the hidden panels";
}

TEST_F(HighScoresBuiltLater, F2OrTheHotSpotBuildsThePanelWithTheTableReadAtStart) {
  std::string table;
  for (int rank = 1; rank <= 9; ++rank) table += std::to_string(10 - rank) + "\r\n0\r\n";
  for (int rank = 1; rank <= 9; ++rank) table += "row " + std::to_string(rank) + "\r\n";
  const std::pair<const char*, std::function<void()>> openers[] = {
      {"F2", [this] { Key(Qt::Key_F2); }},
      {"the hot-spot", [this] { Click("ImageHigh"); }},
  };
  for (const auto& [name, open] : openers) {
    SCOPED_TRACE(name);
    WriteFile("highscr.qwe", table);
    Open();
    RemoveFile("highscr.qwe");  // what shows is the table read at start
    ASSERT_FALSE(Built());
    open();
    ASSERT_TRUE(Shown("HighPanel"));
    for (int row = 0; row < 9; ++row) EXPECT_EQ(Row(row), QString("row %1").arg(row + 1));
    EXPECT_TRUE(Timer("TimerHigh")->isActive());
    EXPECT_TRUE(form->Scene().panelShown);
    EXPECT_FALSE(form->Scene().nameEntry);
    EXPECT_FALSE(Shown("PanelCredit"));
    EXPECT_EQ(form->focusWidget(), form.get());
    Key(Qt::Key_F2);
    EXPECT_FALSE(Shown("HighPanel"));
  }
  EXPECT_TRUE(messages.empty());
}

// Built while hidden, the panel shows the highlight where its clock has walked it, and the
// controller's pick in the name box when the controller was the last device used.
TEST_F(HighScoresBuiltLater, BuiltLateItShowsTheHighlightAndTheHintsAsTheyStand) {
  using namespace std::chrono_literals;
  Open();
  HighlightWalk::Clock::time_point now{};
  form->UseMonotonicClock([&] { return now; });
  now += 7 * 500ms + 200ms;
  form->InputFromPad();
  form->BuildHiddenPanels();
  EXPECT_FALSE(Shown("HighPanel"));
  EXPECT_FALSE(Timer("TimerHigh")->isActive());
  EXPECT_EQ(WhiteRank(), RankAfter(7));
  EXPECT_TRUE(Find<zandrel::NameBox>("Hightext")->PickShown());

  now += 500ms;
  Key(Qt::Key_F2);
  EXPECT_EQ(WhiteRank(), RankAfter(8));
  EXPECT_EQ(Timer("TimerHigh")->interval(), 300);
}

}  // namespace
}  // namespace zandrel::testing
