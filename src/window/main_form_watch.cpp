#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include "main_form.h"
#include "replay/replay_player.h"

// Watching a replay: the recorded keys and ticks drive the model, the window shows and sounds it
// as in play, and the player's own keys only pause, restart, change the speed or quit. Nothing
// is written: no high score, no replay, no settings.

namespace zandrel {

namespace {

constexpr int kFastestWatch = 4;

}  // namespace

void TMainForm::WatchReplay(Replay replay) {
  watched = std::move(replay);
}

void TMainForm::StartWatching() {
  auto* seeded = dynamic_cast<SeededRandom*>(random.get());
  if (!watched || seeded == nullptr) return;
  OpenGame();
  watchPaused = false;
  *seeded = SeededRandom::FromState(watched->random);
  RestoreStart(*game, *watched);
  watchCursor = std::make_unique<ReplayCursor>(watched->input);
}

// The recorded end: the model ends a lost or cleared game itself; a game the player left stops
// where the input runs out. Either way the final score stays on show.
void TMainForm::WatchTick() {
  if (watchCursor && watchCursor->Step(*game, recorder)) return;
  if (!game->GameInProgress()) return;
  game->StopGame();
  sound.PlayLooped(SoundSlot::Music);
  sound.SetGameRunning(false);
}

void TMainForm::WatchKey(int key) {
  switch (key) {
    case Key::P:
      if (game->GameInProgress()) watchPaused = !watchPaused;
      break;
    case Key::F1:
      StartWatching();
      break;
    case Key::F4:
      close();
      break;
    default:
      break;
  }
}

bool TMainForm::WatchSpeedKey(const QKeyEvent& event) {
  if (!watched) return false;
  if (event.key() == Qt::Key_Plus || event.key() == Qt::Key_Equal) {
    Guarded([this] { watchSpeed = std::min(kFastestWatch, watchSpeed * 2); });
    return true;
  }
  if (event.key() == Qt::Key_Minus) {
    Guarded([this] { watchSpeed = std::max(1, watchSpeed / 2); });
    return true;
  }
  return false;
}

}  // namespace zandrel
