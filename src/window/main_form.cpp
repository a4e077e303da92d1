#include "main_form.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "bar_gauge.h"
#include "board_view.h"
#include "click_label.h"
#include "colours.h"
#include "desktop/settings_file.h"
#include "key_codes.h"
#include "message_text.h"
#include "model_messages.h"
#include "music_switch.h"
#include "name_box.h"
#include "options_panel.h"

namespace zandrel {

namespace {

// How long a box at start waits for the window to take the screen.
constexpr int kFitWaitMilliseconds = 3000;

}  // namespace

TMainForm::TMainForm(SoundPlayer& sound, std::filesystem::path dataDirectory,
                     std::unique_ptr<RandomSource> random, PanelBuild panels)
    : sound(sound),
      dataDirectory(std::move(dataDirectory)),
      random(std::move(random)),
      picturesRatio(QGuiApplication::primaryScreen() != nullptr
                        ? QGuiApplication::primaryScreen()->devicePixelRatio()
                        : 1.0),
      pictures(picturesRatio),
      highlight(kHighScoreRanks, monotonicClock(), kHighlightPeriod) {
  messageBox = [this](const QString& text) { ShowErrorBox(this, text); };
  BuildWindow(panels);
  BuildTimers();
  FormCreate();
  // Key presses and releases are seen whichever widget has the keys: a key pressed during play
  // is let go in the name box, and any key typed brings the keyboard's hints back.
  QApplication::instance()->installEventFilter(this);
}

// The name box outlives the form's own members by a moment (the widgets go with the QWidget
// base), and its rules call back into the form: they are cut first.
TMainForm::~TMainForm() {
  if (hightext == nullptr) return;  // never built
  hightext->fits = nullptr;
  hightext->onEnter = nullptr;
  hightext->heldKeys = nullptr;
}

// A broken high-score file is reported once the window is up; creation goes on regardless.
void TMainForm::FormCreate() {
  try {
    LoadHighScores(highScores, dataDirectory);
  } catch (const std::exception& e) {
    createError = ErrorText(e);
  }
  ShowHighScoreRows();
  if (!random) random = std::make_unique<SeededRandom>(SeededRandom::FromClock());
  game = std::make_unique<Game>(*this, *random, dataDirectory);
  popup.top = -40;
  panelSpel->Bind(*game, popup);
  ShowHighlight();
  SyncView();
}

// A player who turns to another window, or minimises this one, finds the game paused on coming
// back. Without a window manager no window is ever activated, and then nothing is ever
// deactivated either: only a deactivation that follows an activation counts.
bool TMainForm::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowActivate:
      activated = true;
      StartUp();
      break;
    case QEvent::WindowDeactivate:
      heldKeys.ReleaseAll();  // what is let go elsewhere is never heard of
      if (activated && modeSwitch.hasExpired()) PauseForAbsence();
      break;
    case QEvent::WindowStateChange:
      if (isMinimized()) PauseForAbsence();
      SyncTimers();
      break;
    case QEvent::Hide:
      SyncTimers();
      break;
    default:
      break;
  }
  return QWidget::event(event);
}

// Every event of the program passes here: the keys, the panels' showing (their plate is set
// then), and the native window's reports of its exposure (it is made anew when the window
// changes between full screen and a framed window).
bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Expose && watched == windowHandle()) {
    SyncTimers();
    // Without a window manager no window is ever activated, so the first exposure starts up
    // too. Not the show: a window manager or compositor still taking the new window over drops a
    // request for the full screen made before the window is on the screen. That exposure paints
    // nothing (PaintHeldFrame).
    if (!startedUp && windowHandle()->isExposed()) {
      setUpdatesEnabled(false);
      QTimer::singleShot(0, this, [this] { StartUp(); });
    }
  }
  if (event->type() == QEvent::Show && watched == highPanel) ShowPlate(highPanel, imageHighScore);
  if (event->type() == QEvent::Show && watched == panelCredit) ShowCreditPicture();
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->isAutoRepeat()) {
      const int code = GameKeyCode(key->key());
      event->type() == QEvent::KeyPress ? heldKeys.Press(code) : heldKeys.Release(code);
    }
    // The keys the controller sends to the name box do not count as the keyboard's.
    if (event->type() == QEvent::KeyPress && !padTyping) ShowHints(HintDevice::Keyboard);
  }
  return QWidget::eventFilter(watched, event);
}

void TMainForm::PauseForAbsence() {
  if (watched) return;
  Guarded([this] { recorder.PauseIfPlaying(*game); });
}

void TMainForm::StartUp() {
  if (startedUp) return;
  startedUp = true;
  FormActivate();
  PaintHeldFrame();
  WatchScreen();
  ReportCreateErrorOnceFitted();
}

// The first exposure paints nothing, so that the first frame is the one at the place the
// activation gives the window: that frame is painted here, at once.
void TMainForm::PaintHeldFrame() {
  if (updatesEnabled()) return;
  setUpdatesEnabled(true);
  repaint();
}

// A box about the high-score file waits until the window has taken the screen, so that it opens
// over the layout the player will see. A window that keeps its first place (no sound library, or
// the framed window) has it already; a window manager that never gives the screen has a while.
void TMainForm::ReportCreateErrorOnceFitted() {
  if (createError.isEmpty()) return;
  if (!soundAttached || windowed || FillsItsScreen()) {
    ReportCreateError();
    return;
  }
  waitingToReport = true;
  QTimer::singleShot(kFitWaitMilliseconds, this, [this] { ReportCreateError(); });
}

bool TMainForm::FillsItsScreen() const {
  return screen() != nullptr && geometry() == screen()->geometry();
}

void TMainForm::ReportCreateError() {
  waitingToReport = false;
  const QString text = std::exchange(createError, QString());
  if (!text.isEmpty()) Guarded([this, &text] { ReportError(text); });
}

void TMainForm::FormActivate() {
  Guarded([this] {
    // A name in the working directory is given as it stands, so that messages name "sndfx.sdl".
    sound.LoadSoundLibrary((dataDirectory / "sndfx.sdl").lexically_normal().string());
    sound.AttachSoundLibrary();
    soundAttached = true;
    if (!MusicSwitchedOn()) MusicSwitchToSound();  // switched off at the last run
    ShowInWindowMode();
    // Compositors hand the keys to a new window as it appears; X11 window managers, and X
    // servers without one, do so only when asked.
    raise();
    activateWindow();
    ResetGame();
    game->ResetGame();
    game->StopGame();
    StartWatching();
  });
}

void TMainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize(width(), height());
  // Queued: the box runs an event loop of its own, which is no place inside a resize.
  if (waitingToReport && FillsItsScreen()) {
    QTimer::singleShot(0, this, [this] { ReportCreateError(); });
  }
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
  if (OptionsTakeKey(event)) return;
  if (event->key() == Qt::Key_F11) {
    if (!event->isAutoRepeat()) ToggleWindowed();
    return;
  }
  if (event->key() == Qt::Key_F5) {
    ToggleOptions();
    return;
  }
  if (WatchSpeedKey(*event)) return;
  const int code = settings.keys.GameKeyCode(GameKeyCode(event->key()),
                                             static_cast<int>(event->nativeScanCode()));
  if (code == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  FormKeyDown(code);
}

void TMainForm::FormKeyDown(int key) {
  if (key == Key::F5) {
    ToggleOptions();
    return;
  }
  Guarded([this, key] {
    if (watched) {
      WatchKey(key);
      return;
    }
    RunMenuEntry(recorder.FormKeyDown(*game, key));
  });
}

// Tab walks among the name box and the OK buttons only. The window takes the keys back solely
// through setFocus, so Tab cannot hand them to the window's commands during a name entry.
bool TMainForm::focusNextPrevChild(bool next) {
  QWidget* const from = focusWidget() != nullptr ? focusWidget() : this;
  auto step = [next](QWidget* w) {
    return next ? w->nextInFocusChain() : w->previousInFocusChain();
  };
  for (QWidget* w = step(from); w != nullptr && w != from; w = step(w)) {
    if (w != this && (w->focusPolicy() & Qt::TabFocus) != 0 && w->isVisibleTo(this) &&
        w->isEnabled()) {
      w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
  }
  return false;
}

void TMainForm::RunMenuEntry(MenuEntry entry) {
  switch (entry) {
    case MenuEntry::None:
      break;
    case MenuEntry::ToggleMusic:
      ToggleMusicLabel();
      break;
    case MenuEntry::Start:
      ImageStartClick();
      break;
    case MenuEntry::HighScore:
      ImageHighClick();
      break;
    case MenuEntry::Credits:
      ImageCreditClick();
      break;
    case MenuEntry::Quit:
      ImageQuitClick();
      break;
  }
}

// The window's part of a new game or of the idle board: the pop-up at rest, the music, the keys.
void TMainForm::ResetGame() {
  Guarded([this] {
    popup.Rest();
    sound.PlayLooped(SoundSlot::Music);
    setFocus();
  });
}

// Start is refused while a result waits for its name.
void TMainForm::ImageStartClick() {
  Guarded([this] {
    if (NameEntryOpen()) return;
    if (watched) {
      StartWatching();
      return;
    }
    FinishRecording(ReplayEnd::Restarted);
    OpenGame();
    game->StartGame();
    BeginRecording();
  });
}

// The window's part of starting a game, played or watched: the idle board and the panels go, the
// music gives way to the start sound.
void TMainForm::OpenGame() {
  idleAnimationEnded = true;
  HidePanel(highPanel);
  HidePanel(panelCredit);
  HidePanel(panelOptions);
  ResetGame();
  sound.StopSound(SoundSlot::Music);
  sound.SetGameRunning(true);
  sound.PlayOnce(SoundSlot::Start);
  // A new game's first tick comes one full period after Start, also when a game was running.
  timerSpel->stop();
}

void TMainForm::ImageCreditClick() {
  Guarded([this] {
    BuildHiddenPanels();
    TogglePanel(panelCredit);
  });
}

void TMainForm::Button1Click() {
  Guarded([this] { HidePanel(panelCredit); });
}

void TMainForm::ImageQuitClick() {
  Guarded([this] {
    leaving = ReplayEnd::Quit;
    close();
  });
}

void TMainForm::TogglePanel(QWidget* panel) {
  if (panel->isHidden()) {
    panel->show();
  } else {
    HidePanel(panel);
  }
}

// A panel that closes under its focused OK button hands the keys back to the window. A panel
// not yet built is hidden already.
void TMainForm::HidePanel(QWidget* panel) {
  if (panel == nullptr) return;
  const bool heldFocus = panel->isAncestorOf(focusWidget());
  panel->hide();
  if (heldFocus) setFocus();
}

void TMainForm::ToggleMusicLabel() {
  Guarded([this] {
    labelOnOff->setText(MusicSwitchedOn() ? kMusicOff : kMusicOn);
    SaveSettings();
    MusicSwitchToSound();
  });
}

// Without a sound library there is no music to mute: the switch then only turns its caption.
void TMainForm::MusicSwitchToSound() {
  if (soundAttached) sound.SetMuted(SoundSlot::Music, !MusicSwitchedOn());
}

bool TMainForm::MusicSwitchedOn() const {
  return labelOnOff->text() != kMusicOff;
}

void TMainForm::UseSettingsFile(const QString& path) {
  settingsFile = path;
  settings = ReadSettings(path);
  labelOnOff->setText(settings.musicOn ? kMusicOn : kMusicOff);
  windowed = settings.windowed;
  ApplyVolumes();
  // The remembered window comes up with its frame, so that starting up need not change it.
  ShowFrame(windowed);
}

void TMainForm::SaveSettings() {
  settings.musicOn = MusicSwitchedOn();
  settings.windowed = windowed;
  WriteSettings(settingsFile, settings);
}

void TMainForm::TimerSpelTimer() {
  Guarded([this] {
    if (tickObserver) tickObserver();
    if (watched) {
      WatchTick();
      return;
    }
    recorder.TimerSpelTimer(*game);
    if (std::exchange(gameOverInTick, false)) {
      FinishRecording(game->state.level > kLastLevel ? ReplayEnd::Cleared : ReplayEnd::Lost);
    }
  });
}

void TMainForm::TimerScoreTimer() {
  Guarded([this] { popup.TimerScoreTimer(game->f1.left, game->f1.top); });
}

void TMainForm::TimerCoolTimer() {
  Guarded([this] { game->IdleAnimationStep(); });
}

void TMainForm::PlayOnce(SoundSlot slot) {
  sound.PlayOnce(slot);
}

void TMainForm::ShowScorePopup(std::string_view text) {
  popup.ShowScorePopup(text);
}

// The level-file box shows its text exactly as it stands, without the final period that the
// error guard adds.
void TMainForm::LevelFileError() {
  timerSpel->stop();
  // There is no setup file to run; the text is the game's own and players know it as it stands.
  ShowMessageBox(TranslatedText({MessageId::FileError, {}, nullptr}));
  close();
}

// While one error box is open, further errors are dropped rather than stacked over it.
void TMainForm::ReportError(const QString& text) {
  if (errorBoxOpen) return;
  ShowMessageBox(WithFinalPeriod(text));
}

// A box runs an event loop of its own. The handlers it dispatches are entries of their own, even
// when the box was opened inside a handler, so each gets its own guard and cannot break off the
// handler that opened the box.
void TMainForm::ShowMessageBox(const QString& text) {
  PaintHeldFrame();  // the box opens over the window as it stands
  const bool boxWasOpen = std::exchange(errorBoxOpen, true);
  const int depth = std::exchange(handlerDepth, 0);
  messageBox(text);
  handlerDepth = depth;
  errorBoxOpen = boxWasOpen;
}

void TMainForm::SyncView() {
  panelSpel->Sync();
  SyncSidePanel();
  SyncTimers();
}

void TMainForm::SyncSidePanel() {
  // Compared as numbers: the texts are only made when they change, not at every tick.
  if (shownScore != game->state.score) {
    shownScore = game->state.score;
    point->setText(QString::number(game->state.score));
  }
  if (shownLevel != game->state.level) {
    shownLevel = game->state.level;
    levelText->setText(QString::number(game->state.level));
  }
  gauge->SetValue(game->gauge.Progress());
  gaugeAm->SetValue(game->gaugeAm.Progress());
  gaugeAm->SetForeColor(game->gaugeAmColor == GaugeColor::Yellow ? kYellow : kOlive);
  const bool paused = game->paused || watchPaused;
  if (labelPause->isHidden() == paused) {
    labelPause->setVisible(paused);
    sound.SetGamePaused(paused);
  }
}

}  // namespace zandrel
