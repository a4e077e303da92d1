#include <QApplication>

#include "main_form.h"

// What a game controller sees of the window.

namespace zandrel {

// PanelOK is hidden exactly while a result waits for its name.
PadScene TMainForm::Scene() const {
  PadScene scene;
  scene.keysElsewhere = panelOk->isHidden() || QApplication::activeModalWidget() != nullptr;
  scene.playing = game->TickRunning();
  scene.gameInProgress = game->GameInProgress();
  scene.panelShown = !highPanel->isHidden() || !panelCredit->isHidden();
  return scene;
}

// The high-score panel lies over the credits panel, so its OK is the one in sight.
void TMainForm::PressPanelOk() {
  if (!highPanel->isHidden()) {
    ButtonokClick();
  } else if (!panelCredit->isHidden()) {
    Button1Click();
  }
}

}  // namespace zandrel
