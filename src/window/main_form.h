#pragma once

// The window room: TMainForm and its widgets, the board view, the side panel with its gauges,
// the high-score panel and the name box. It turns keys, clicks and timer events into calls on the
// model and shows the model's state; it decides no rule of the game. It may use display, desktop,
// assets, sound, input, highscore and game.

#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "assets/pad_glyphs.h"
#include "assets/picture_store.h"
#include "desktop/screen_saver_inhibit.h"
#include "desktop/settings_file.h"
#include "display/screen_scale_follower.h"
#include "game/game.h"
#include "game/score_popup.h"
#include "highscore/high_score_table.h"
#include "highscore/highlight_walk.h"
#include "input/held_keys.h"
#include "input/pad_target.h"
#include "replay/replay_player.h"
#include "replay/replay_recorder.h"
#include "sound/sound_player.h"
#include "window/model_messages.h"

class QKeyEvent;
class QLabel;
class QListWidget;
class QScreen;

namespace zandrel {

// The high-score highlight's step.
inline constexpr std::chrono::milliseconds kHighlightPeriod{500};

class BarGauge;
class BoardView;
class ClickLabel;
class NameBox;
class OkButton;
class OptionsPanel;

// When the panels the first frame never shows (the credits, the high scores and the
// controls-and-options panel), the window's cursors and its icon are built: with the window, or
// on the first use of any of them or when BuildHiddenPanels is called, whichever comes first.
enum class PanelBuild { AtOnce, OnDemand };

// The game's one window. It owns the widgets, turns keys, clicks and timer events into calls on
// the model, shows the model's state after every handler and reports every error in a box.
class TMainForm : public QWidget, public GameHost, public PadTarget {
  Q_OBJECT

 public:
  // Level files, the sound library and the high-score file live in dataDirectory. Without a
  // random source the window seeds its own from the clock.
  explicit TMainForm(SoundPlayer& sound, std::filesystem::path dataDirectory = ".",
                     std::unique_ptr<RandomSource> random = nullptr,
                     PanelBuild panels = PanelBuild::AtOnce);
  ~TMainForm() override;

  void FormActivate();
  // Whether the window has had its first activation, which gives it its place on the screen.
  bool StartedUp() const { return startedUp; }
  // Builds the credits, the high-score and the controls-and-options panels, if not yet built, in
  // their places in the stacking order and the focus chain, showing the table and the highlight as
  // they stand, and gives the window its cursors and icon; a panel opened before this builds them
  // first.
  void BuildHiddenPanels();
  void FormResize(int width, int height);
  void ResetGame();
  void ImageStartClick();
  void ImageHighClick();
  void ImageCreditClick();
  void ImageQuitClick();
  void Button1Click();
  void ButtonokClick();
  void ToggleMusicLabel();
  // F5 and the controller's Back button: the controls-and-options panel.
  void ToggleOptions();
  void OptionsOkClick();
  void HightextKeyDown(int key);
  void TimerSpelTimer();
  void TimerScoreTimer();
  void TimerHighTimer();
  void TimerCoolTimer();

  // Reads the remembered settings from this file and writes them back to it when they change.
  // Without one nothing is remembered.
  void UseSettingsFile(const QString& path);
  // Writes a replay of every game that ends into this directory. Without one nothing is recorded.
  void RecordReplaysIn(std::filesystem::path directory);
  // Shows this replay instead of a game: its keys and ticks drive the model from the first
  // activation on. Nothing is written while watching.
  void WatchReplay(Replay replay);
  bool Watching() const { return watched.has_value(); }
  int WatchSpeed() const { return watchSpeed; }
  // The program was told to stop (a signal): the game ends as if the window were closed.
  void CloseOnSignal();
  // F11: the full-screen window or an ordinary one with a frame.
  void ToggleWindowed() override;
  bool Windowed() const { return windowed; }
  // The layout's scale as the game started: an automatic one follows the screen the window is on.
  void FollowLayoutScale(LayoutScale start) { scaleFollower = ScreenScaleFollower(start); }

  void PlayOnce(SoundSlot slot) override;
  void ShowScorePopup(std::string_view text) override;
  void EndGame() override;
  void LevelFileError() override;

  void FormKeyDown(int key) override;
  PadScene Scene() const override;
  void PressPanelOk() override;
  void PressMessageOk() override;
  void NameEntry(NameAction action) override;
  void InputFromPad() override;
  // Whose hints the menu, the key hint and the pause label show: the keyboard's until a
  // controller is used, and again from the next key on.
  HintDevice Hints() const { return hints; }

  Game& Model() { return *game; }
  const ScorePopup& Popup() const { return popup; }
  const HighScoreTable& HighScores() const { return highScores; }

  // Shows a message box captioned "Zandrel"; every box of the window opens through it, so a test
  // can watch them instead.
  std::function<void(const QString& text)> messageBox;
  // Called at every game tick, before the tick runs; the tick-period benchmark listens here.
  std::function<void()> tickObserver;

  // The monotonic clock that times the high-score highlight's walk; the walk counts its periods
  // from the moment it is given one, going on from the rank it shows. Tests give their own.
  using MonotonicClock = std::function<HighlightWalk::Clock::time_point()>;
  void UseMonotonicClock(MonotonicClock clock);

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  template <typename Handler>
  void Guarded(Handler&& handler);
  void ReportError(const QString& text);
  void ShowMessageBox(const QString& text);
  void StartUp();
  void PaintHeldFrame();
  void ReportCreateErrorOnceFitted();
  bool FillsItsScreen() const;
  void ReportCreateError();
  void FormCreate();
  void RunMenuEntry(MenuEntry entry);
  void SubmitHighScore();
  void RestoreNameEntryControls();
  std::string ResultRow(const QString& name) const;
  bool RowFitsTheList(const std::string& row) const;
  void ShowHighScoreRows();
  void ShowHighlight();
  void TogglePanel(QWidget* panel);
  void HidePanel(QWidget* panel);
  // A panel not yet built counts as hidden.
  static bool Hidden(const QWidget* panel) { return panel == nullptr || panel->isHidden(); }
  // Whether a result waits for its name; never before the high-score panel is built.
  bool NameEntryOpen() const;

  void OpenGame();
  void StartWatching();
  void WatchTick();
  void WatchKey(int key);
  bool WatchSpeedKey(const QKeyEvent& event);
  void BeginRecording();
  void FinishRecording(ReplayEnd end);
  void SaveFinishedReplay(const Replay& replay);
  void ShowReplayMarks();
  int TableRowOf(const Replay& header) const;
  void NameAwaitingReplay(const std::string& name, int level, std::int32_t score);

  void SyncView();
  void SyncTimers();
  void SyncHighlightTimer();
  bool OnScreen() const;
  void SyncSidePanel();

  void BuildWindow(PanelBuild panels);
  void BuildMenu();
  void BuildCreditPanel();
  void BuildHighPanel();
  void BuildSidePanel();
  void BuildOptionsPanel();
  bool OptionsTakeKey(QKeyEvent* event);
  void ApplyVolumes();
  void BuildTimers();
  void SetCursorsAndIcon();
  void ShowCreditPicture();
  void ShowPlate(const QWidget* panel, QLabel* view);

  void ShowInWindowMode();
  void ShowFrame(bool framed);
  void EnterFullScreen();
  void LeaveFullScreen();
  void WatchScreen();
  void FollowScreen(QScreen* display);
  void RefitScreen();
  void ShowPictures();
  void ShowHints(HintDevice device);
  void TypeInNameBox(NameAction action);
  void PauseForAbsence();
  void SettleActivation();
  void MusicSwitchToSound();
  bool MusicSwitchedOn() const;
  void SaveSettings();

  SoundPlayer& sound;
  std::filesystem::path dataDirectory;
  std::unique_ptr<RandomSource> random;
  std::unique_ptr<Game> game;
  ScorePopup popup;
  HighScoreTable highScores;
  qreal picturesRatio = 1;  // the device pixel ratio the pictures are drawn at
  PictureStore pictures;
  ScreenScaleFollower scaleFollower;
  MonotonicClock monotonicClock = HighlightWalk::Clock::now;
  HighlightWalk highlight;
  bool idleAnimationEnded = false;  // by the first Start, for good
  HeldKeys heldKeys;                // the game's keys held down, wherever the keyboard is
  QString createError;
  bool waitingToReport = false;  // createError waits for the window to take the screen
  bool startedUp = false;
  bool errorBoxOpen = false;
  int handlerDepth = 0;
  bool activated = false;      // the window has been the active window at least once
  bool soundAttached = false;  // the sound library loaded and its voices built
  bool windowed = false;
  QString settingsFile;
  std::filesystem::path replayDirectory;
  ReplayRecorder recorder;
  bool gameOverInTick = false;               // EndGame ran inside the tick now running
  ReplayEnd leaving = ReplayEnd::Closed;     // why the window closes, for the replay
  std::optional<Replay> replayAwaitingName;  // a game over whose result is entering the table
  std::optional<Replay> watched;             // the replay on show instead of a game
  std::unique_ptr<ReplayCursor> watchCursor;
  int watchSpeed = 1;  // 1×, 2× or 4×
  bool watchPaused = false;
  Settings settings;  // the keys and the volumes; the music switch and the mode live above
  QMetaObject::Connection screenWatch;
  // While the window switches between full screen and a framed window, the window manager may
  // take the activation away for a moment: that is no player looking away.
  QDeadlineTimer modeSwitch;

  QLabel* imageBack = nullptr;
  ClickLabel* imageStart = nullptr;
  ClickLabel* imageHigh = nullptr;
  ClickLabel* imageQuit = nullptr;
  ClickLabel* imageCredit = nullptr;
  QLabel* labelPause = nullptr;
  ClickLabel* imageMusic = nullptr;
  ClickLabel* labelOnOff = nullptr;
  BoardView* panelSpel = nullptr;
  QWidget* panelBilder = nullptr;
  QWidget* panelCredit = nullptr;
  OkButton* button1 = nullptr;
  QWidget* highPanel = nullptr;
  QLabel* imageHighScore = nullptr;
  std::array<QLabel*, kHighScoreRanks> rankLabels{};
  std::array<QLabel*, kHighScoreRanks> replayMarks{};
  QListWidget* highList = nullptr;
  NameBox* hightext = nullptr;
  QWidget* panelOk = nullptr;
  OkButton* buttonOk = nullptr;
  QWidget* panelFakta = nullptr;
  OptionsPanel* panelOptions = nullptr;
  QLabel* point = nullptr;
  QLabel* levelText = nullptr;
  BarGauge* gauge = nullptr;
  BarGauge* gaugeAm = nullptr;
  std::optional<std::int32_t> shownScore;  // what point and levelText show
  std::optional<std::int32_t> shownLevel;

  ScreenSaverInhibit screenSaver;  // off while the game tick runs
  HintDevice hints = HintDevice::Keyboard;
  bool padTyping = false;  // the name box's keys come from the controller

  QTimer* timerSpel = nullptr;
  QTimer* timerScore = nullptr;
  QTimer* timerHigh = nullptr;
  QTimer* timerCool = nullptr;
};

// Runs one handler entry: an error it raises ends it and is shown in a box, and the window then
// shows the model's state. Handlers called from inside a handler run unguarded, so that one error
// ends the whole entry.
template <typename Handler>
void TMainForm::Guarded(Handler&& handler) {
  if (handlerDepth > 0) {
    handler();
    return;
  }
  ++handlerDepth;
  QString error;
  try {
    handler();
  } catch (const std::exception& e) {
    error = ErrorText(e);
  }
  --handlerDepth;
  if (!error.isNull()) ReportError(error);
  SyncView();
}

}  // namespace zandrel
