#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <algorithm>
#include <cstdio>
#include <ctime>

#include "main_form.h"
#include "replay/replay_store.h"

// The replay of every game that ends: begun at Start, written once at the end, one line on
// stderr when it cannot be written, never a box and never in the way of the high score.

namespace zandrel {

void TMainForm::RecordReplaysIn(std::filesystem::path directory) {
  replayDirectory = std::move(directory);
  ShowReplayMarks();
}

// The rows whose game has a replay; the newest replay of a row wins it.
void TMainForm::ShowReplayMarks() {
  if (replayDirectory.empty() || highPanel == nullptr) return;
  const auto replays = ListReplays(replayDirectory);
  const auto claims =
      ClaimTableRows(replays, [this](const Replay& header) { return TableRowOf(header); });
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    replayMarks[rank - 1]->setVisible(std::ranges::find(claims, rank) != claims.end());
  }
}

void TMainForm::BeginRecording() {
  auto* seeded = dynamic_cast<SeededRandom*>(random.get());
  if (replayDirectory.empty() || seeded == nullptr) return;
  recorder.Begin(*game, seeded->SavedState());
}

void TMainForm::FinishRecording(ReplayEnd end) {
  if (!recorder.Recording()) return;
  Replay replay = recorder.Finish(*game, end);
  // A result entering the table is written with its name and rank once they are known.
  if (GameOverEnd(end) && NameEntryOpen()) {
    replayAwaitingName = std::move(replay);
    return;
  }
  SaveFinishedReplay(replay);
}

// The rank the new result took: a result equal to one already there lands directly below it.
void TMainForm::NameAwaitingReplay(const std::string& name, int level, std::int32_t score) {
  if (!replayAwaitingName) return;
  const std::string row = FormatHighScoreRow(level, std::to_string(score), name);
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    const auto& entry = highScores.entries[rank - 1];
    if (entry.level == level && entry.score == score && highScores.rows[rank - 1] == row) {
      replayAwaitingName->name = name;
      replayAwaitingName->rank = rank;
    }
  }
  SaveFinishedReplay(*std::exchange(replayAwaitingName, std::nullopt));
}

int TMainForm::TableRowOf(const Replay& header) const {
  if (!header.name || header.rank < 1 || header.rank > kHighScoreRanks) return 0;
  const auto& entry = highScores.entries[header.rank - 1];
  const std::string row =
      FormatHighScoreRow(header.level, std::to_string(header.score), *header.name);
  const bool same = entry.level == header.level && entry.score == header.score &&
                    highScores.rows[header.rank - 1] == row;
  return same ? header.rank : 0;
}

void TMainForm::SaveFinishedReplay(const Replay& replay) {
  try {
    SaveReplay(replayDirectory, replay, std::time(nullptr));
    PruneReplays(replayDirectory, [this](const Replay& header) { return TableRowOf(header); });
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zandrel: the replay was not saved: %s\n", e.what());
  }
  ShowReplayMarks();
}

// Every event loop ends, also that of a message box open at the time.
void TMainForm::CloseOnSignal() {
  leaving = ReplayEnd::Signal;
  close();
  QCoreApplication::exit(0);
}

void TMainForm::closeEvent(QCloseEvent* event) {
  FinishRecording(leaving);
  if (replayAwaitingName) SaveFinishedReplay(*std::exchange(replayAwaitingName, std::nullopt));
  QWidget::closeEvent(event);
}

}  // namespace zandrel
