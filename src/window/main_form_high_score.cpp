#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QStyle>

#include "click_label.h"
#include "main_form.h"
#include "name_box.h"
#include "ok_button.h"

// The end of a game, the high-score panel and its name entry.

namespace zandrel {

namespace {

const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);

}  // namespace

void TMainForm::EndGame() {
  gameOverInTick = true;
  Guarded([this] {
    sound.PlayLooped(SoundSlot::Music);
    sound.SetGameRunning(false);
    game->StopGame();
    BuildHiddenPanels();
    highPanel->show();
    SyncSidePanel();
    // The result is read back from the labels rather than the model, as the game always has done:
    // the table stores what the player saw.
    const int score = point->text().toInt();
    const int level = levelText->text().toInt();
    game->state.level = level;
    if (watched || !Qualifies(highScores, level, score)) return;
    panelOk->hide();
    heldKeys.HoldBackKeysDown();  // the fire key, say, still held from the last moment of play
    hightext->ResetPick();
    hightext->setEnabled(true);
    hightext->setFocus();
    imageHigh->setEnabled(false);
    imageQuit->setEnabled(false);
  });
}

// The result's row with this name, as the table shows it and the file keeps it.
std::string TMainForm::ResultRow(const QString& name) const {
  return FormatHighScoreRow(game->state.level, point->text().toStdString(),
                            name.toUtf8().toStdString());
}

// The list draws a row's text between the item margins, in its fixed pitch.
bool TMainForm::RowFitsTheList(const std::string& row) const {
  const int margin =
      highList->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, highList) + 1;
  const int room = highList->contentsRect().width() - 2 * margin;
  return QFontMetrics(highList->font()).horizontalAdvance(QString::fromStdString(row)) <= room;
}

void TMainForm::HightextKeyDown(int key) {
  Guarded([this, key] {
    if (key == Key::Enter) SubmitHighScore();
  });
}

// A failed save leaves the new result in the table in memory; name entry closes all the same, so
// that a second Enter cannot place the result twice.
void TMainForm::SubmitHighScore() {
  highScores.entries[kHighScoreRanks - 1] = {game->state.level, point->text().toInt()};
  highScores.rows[kHighScoreRanks - 1] = ResultRow(hightext->text());
  OrderHighScores(highScores);
  ShowHighScoreRows();
  NameAwaitingReplay(hightext->text().toUtf8().toStdString(), game->state.level,
                     point->text().toInt());
  highPanel->repaint();
  try {
    SaveHighScores(highScores, dataDirectory);
  } catch (...) {
    RestoreNameEntryControls();
    throw;
  }
  RestoreNameEntryControls();
}

void TMainForm::RestoreNameEntryControls() {
  imageStart->setEnabled(true);
  hightext->clear();
  imageHigh->setEnabled(true);
  imageQuit->setEnabled(true);
  hightext->setEnabled(false);
  panelOk->show();
  buttonOk->setEnabled(true);
  buttonOk->setFocus();
}

// PanelOK is hidden exactly while a result waits for its name.
bool TMainForm::NameEntryOpen() const {
  return panelOk != nullptr && panelOk->isHidden();
}

void TMainForm::ImageHighClick() {
  Guarded([this] {
    BuildHiddenPanels();
    TogglePanel(highPanel);
  });
}

void TMainForm::ButtonokClick() {
  Guarded([this] { HidePanel(highPanel); });
}

// The rows, their marks and the highlight show on the panel once it is built; it shows them as
// they stand when it is.
void TMainForm::ShowHighlight() {
  if (highPanel == nullptr) return;
  for (int rank = 1; rank <= kHighScoreRanks; ++rank) {
    QLabel* label = rankLabels[rank - 1];
    const QColor color = rank == highlight.WhiteRank() ? kWhite : kGrey;
    if (label->palette().color(QPalette::WindowText) == color) continue;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
  }
}

void TMainForm::ShowHighScoreRows() {
  if (highPanel == nullptr) return;
  for (int row = 0; row < kHighScoreRanks; ++row) {
    const QString text = QString::fromStdString(highScores.rows[row]);
    QListWidgetItem* item = highList->item(row);
    if (item->text() != text) item->setText(text);
  }
  ShowReplayMarks();
}

}  // namespace zandrel
