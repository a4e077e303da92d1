#include <QWindow>

#include "main_form.h"

// The window's four timers, and which of them run when: only those with work to do. The game
// tick keeps its period and precision whatever the window does; the others need no millisecond
// precision and let the system group their wake-ups with others.

namespace zandrel {

namespace {

QTimer* MakeTimer(QObject* parent, const char* name, int interval, Qt::TimerType type) {
  auto* timer = new QTimer(parent);
  timer->setObjectName(name);
  timer->setTimerType(type);
  timer->setInterval(interval);
  return timer;
}

int Milliseconds(HighlightWalk::Clock::duration span) {
  return static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(span).count());
}

}  // namespace

void TMainForm::BuildTimers() {
  timerSpel = MakeTimer(this, "TimerSpel", kNoGameInterval, Qt::PreciseTimer);
  timerScore = MakeTimer(this, "TimerScore", 100, Qt::CoarseTimer);
  timerHigh = MakeTimer(this, "TimerHigh", kHighlightPeriod.count(), Qt::CoarseTimer);
  timerCool = MakeTimer(this, "TimerCool", 100, Qt::CoarseTimer);
  connect(timerSpel, &QTimer::timeout, this, [this] { TimerSpelTimer(); });
  connect(timerScore, &QTimer::timeout, this, [this] { TimerScoreTimer(); });
  connect(timerHigh, &QTimer::timeout, this, [this] { TimerHighTimer(); });
  connect(timerCool, &QTimer::timeout, this, [this] { TimerCoolTimer(); });
}

void TMainForm::UseMonotonicClock(MonotonicClock clock) {
  monotonicClock = std::move(clock);
  highlight = HighlightWalk(highlight.WhiteRank(), monotonicClock(), kHighlightPeriod);
}

// A running timer is only started or stopped when its state changes: restarting it every tick
// would shift its phase. The pop-up runs to its end wherever the window is; the idle animation
// rests while nobody can see the board.
void TMainForm::SyncTimers() {
  if (game == nullptr) return;  // the window is still being made
  // A replay on show runs at its own speed and pauses without the model knowing.
  const int interval = game->timerSpel.interval / (watched ? watchSpeed : 1);
  const bool enabled = game->timerSpel.enabled && !watchPaused;
  if (timerSpel->interval() != interval) timerSpel->setInterval(interval);
  if (timerSpel->isActive() != enabled) {
    enabled ? timerSpel->start() : timerSpel->stop();
    screenSaver.Hold(enabled);
  }
  if (timerScore->isActive() != popup.timerEnabled) {
    popup.timerEnabled ? timerScore->start() : timerScore->stop();
  }
  const bool animating = !idleAnimationEnded && OnScreen();
  if (timerCool->isActive() != animating) animating ? timerCool->start() : timerCool->stop();
  SyncHighlightTimer();
}

// The highlight walks whether or not its panel is shown, but its timer sleeps while nobody can
// see the ranks. Woken, the walk first takes the steps it slept through, and the timer's next
// step keeps the beat the running timer would have kept.
void TMainForm::SyncHighlightTimer() {
  const bool watched = OnScreen() && !Hidden(highPanel);
  if (timerHigh->isActive() == watched) return;
  if (!watched) {
    timerHigh->stop();
    return;
  }
  const HighlightWalk::Clock::time_point now = monotonicClock();
  highlight.CatchUp(now);
  ShowHighlight();
  timerHigh->start(Milliseconds(highlight.UntilNextStep(now)));
}

// A timer woken in the middle of a period took the rest of it as its first interval.
void TMainForm::TimerHighTimer() {
  Guarded([this] {
    highlight.Step();
    ShowHighlight();
    if (timerHigh->interval() != kHighlightPeriod.count()) {
      timerHigh->setInterval(kHighlightPeriod.count());
    }
  });
}

// Shown, not minimised, and exposed: an unmapped window, or one the window system reports as
// covered, is not.
bool TMainForm::OnScreen() const {
  const QWindow* window = windowHandle();
  return isVisible() && !isMinimized() && window != nullptr && window->isExposed();
}

}  // namespace zandrel
